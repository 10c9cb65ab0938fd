#include "ResultPaneTests.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>

#include "ShellTestSupport.h"
#include "engine/base/Settings.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kLines = 2'000;

// A report of numbered lines; line 1,500 holds a red marker.
void ShowListing(TRunningApp& app) {
  app.Trigger(u"menuRangeStat"_s);
  app.Controller().RunReport(
      [](THost&, TReportPane& pane) {
        for (int i = 0; i < kLines; ++i)
          pane.AddLine(IntPadLeft(6, i) + (i == 1500 ? u"  marker here"_s : u"  plain row"_s));
        pane.HighlightSpan(1500, 8, 6, clRed, clWhite, fsBold);
      },
      nullptr);
  app.Settle();
}

TReportView* View(const TRunningApp& app) { return app.form->PanelShowResult->RichEditShowResult; }

// The pixel columns of a line's band in the picture that hold ink (anything but white).
std::vector<bool> InkColumns(const QImage& image, int top, int height) {
  std::vector<bool> ink(static_cast<size_t>(image.width()), false);
  for (int x = 0; x < image.width(); ++x)
    for (int y = top; y < top + height && y < image.height(); ++y)
      if (image.pixelColor(x, y) != Qt::white) ink[static_cast<size_t>(x)] = true;
  return ink;
}

}  // namespace

void TResultPaneTest::init() { TSettings().ClearAll(); }

void TResultPaneTest::theKeysScrollSelectAndCopy() {
  TRunningApp app;
  ShowListing(app);
  TReportView* view = View(app);
  QCOMPARE(view->Pane().LineCount(), kLines);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  QVERIFY(view->hasFocus());
  const int page = view->viewport()->height() / view->LineHeight();

  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(view->Caret().Line, kLines - 1);
  QCOMPARE(view->PaintedLines().back().Line, kLines - 1);
  QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(view->TopLine(), 0);
  QTest::keyClick(view, Qt::Key_PageDown);
  QCOMPARE(view->TopLine(), page);
  const std::vector<TPaintedLine> painted = view->PaintedLines();
  QCOMPARE(painted.front().Line, page);
  QCOMPARE(painted.front().Top, 0);

  // Shift+arrows select across lines; the copy is the text and its HTML.
  QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Right);
  QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  QCOMPARE(copied->text(), u"    0  plain row\n     1  plain row\n "_s);  // from column 1
  QVERIFY(copied->html().contains(u"<pre"_s));

  // The selection crossing the red marker keeps its colour in the HTML.
  view->Select({1499, 3}, {1500, 12});
  view->Copy();
  QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), u"499  plain row\n  1500  mark"_s);
  QVERIFY(QGuiApplication::clipboard()->mimeData()->html().contains(u"#ff0000"_s));
  QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(view->SelectedText(), view->Pane().Text());
}

void TResultPaneTest::findMarksGoesOnAndSaysWhenNothingIsFound() {
  TRunningApp app;
  ShowListing(app);
  TReportView* view = View(app);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
  TPanelShowResult* pane = app.form->PanelShowResult;
  QVERIFY(pane->FindBar->isVisible());
  // Under the pane, as the manual says.
  QVERIFY(pane->FindBar->geometry().top() > view->geometry().bottom());
  QVERIFY(pane->editFindShowResult->hasFocus());
  QTest::keyClicks(pane->editFindShowResult, u"MARKER"_s);
  QTest::keyClick(pane->editFindShowResult, Qt::Key_Return);
  QCOMPARE(view->Anchor(), (TPanePosition{1500, 8}));
  QCOMPARE(view->Caret(), (TPanePosition{1500, 14}));
  QVERIFY(view->TopLine() <= 1500 && 1500 < view->PaintedLines().back().Line);
  // F3 goes on round the report to the only match again; a text not there is said.
  QTest::keyClick(view, Qt::Key_F3);
  QCOMPARE(view->Anchor(), (TPanePosition{1500, 8}));
  pane->editFindShowResult->setText(u"absent"_s);
  QTest::keyClick(pane->editFindShowResult, Qt::Key_Return);
  QCOMPARE(app.form->statusBar()->currentMessage(), u"«absent» в отчёте не найдено"_s);
  QCOMPARE(view->Anchor(), (TPanePosition{1500, 8}));  // the last match stays selected
  QTest::keyClick(pane->editFindShowResult, Qt::Key_Escape);
}

void TResultPaneTest::everyCharacterSitsInItsColumn() {
  // The same text three times: plain, with bold, red and underlined values early in the line,
  // and with every value bold; then bars at known columns after a bold value.
  QString text;
  for (int i = 0; i < 30; ++i) text += IntPadLeft(4, i * 7 % 50);
  TReportPane pane;
  for (int i = 0; i < 3; ++i) pane.AddLine(text);
  pane.HighlightSpan(1, 4, 4, clRed, clWhite, fsBold);
  pane.HighlightSpan(1, 12, 8, clLeave, clWhite, static_cast<TFontStyles>(fsBold | fsUnderline));
  pane.HighlightSpan(1, 24, 4, clBlue, clWhite, TFontStyles{});
  pane.HighlightSpan(2, 0, static_cast<int>(text.size()), clLeave, clWhite, fsBold);
  QString bars(120, u' ');
  for (const int column : {10, 60, 119}) bars[column] = u'|';
  pane.AddLine(bars);
  pane.HighlightSpan(3, 2, 3, clRed, clWhite, fsBold);

  TReportView view(nullptr);
  view.resize(1100, 200);
  view.SetPane(std::make_shared<const TReportPane>(std::move(pane)));
  QPalette white = view.palette();
  white.setColor(QPalette::Base, Qt::white);
  view.setPalette(white);
  const QImage image = view.viewport()->grab().toImage();
  const int cw = view.CharWidth(), lh = view.LineHeight();
  const std::vector<bool> plain = InkColumns(image, 0, lh);
  // After the highlighted values the plain characters are where the plain line has them.
  const std::vector<bool> marked = InkColumns(image, lh, lh);
  const int after = 29 * cw;
  QVERIFY(std::equal(plain.begin() + after, plain.end(), marked.begin() + after));
  // Bold characters take no more room than plain ones: the line ends where the plain one does.
  const std::vector<bool> bold = InkColumns(image, 2 * lh, lh);
  const auto lastInk = [](const std::vector<bool>& ink) {
    return static_cast<int>(std::find(ink.rbegin(), ink.rend(), true).base() - ink.begin());
  };
  QVERIFY(std::abs(lastInk(bold) - lastInk(plain)) <= 1);
  QVERIFY(lastInk(plain) <= 120 * cw && lastInk(plain) > 119 * cw);
  // A bar is drawn within its own column's cell, however far along the line.
  const std::vector<bool> barInk = InkColumns(image, 3 * lh, lh);
  for (int x = 5 * cw; x < static_cast<int>(barInk.size()); ++x) {
    const int column = x / cw;
    if (barInk[static_cast<size_t>(x)])
      QVERIFY2(column == 10 || column == 60 || column == 119,
               qPrintable(u"ink at x %1, column %2"_s.arg(x).arg(column)));
  }
}
