#include "pdf/DocumentPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QFont PageNumberFont(const QTextDocument& document) {
  QFont font = document.defaultFont();
  font.setPointSizeF(8);
  return font;
}

QFont ReportFont(double points) {
  QFont font(u"Courier New"_s);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

// How many characters of the report font at `points` fit across the device's page.
int ColumnsAt(QPagedPaintDevice& device, double points) {
  const qreal advance = QFontMetricsF(ReportFont(points), &device).horizontalAdvance(u'0');
  return static_cast<int>(device.width() / advance - 0.01);
}

// The report's lines: each block's text cut at its line separators.
template <class F>
void ForEachLine(const QString& blockText, F&& each) {
  qsizetype start = 0;
  for (;;) {
    const qsizetype end = blockText.indexOf(QChar::LineSeparator, start);
    each(start, QStringView(blockText).sliced(start, (end < 0 ? blockText.size() : end) - start));
    if (end < 0) return;
    start = end + 1;
  }
}

qsizetype LongestLine(const QTextDocument& document) {
  qsizetype longest = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    ForEachLine(block.text(),
                [&](qsizetype, QStringView line) { longest = std::max(longest, line.size()); });
  return longest;
}

// The size and orientation (set on the device) the report is set in, and its columns there.
struct TReportFit {
  double Points;
  int Columns;
};

TReportFit FitReport(QPagedPaintDevice& device, qsizetype longest) {
  for (QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    device.setPageOrientation(orientation);
    // Half points from the largest size down to the smallest.
    for (int half = static_cast<int>(2 * kReportLargestPoints);
         half >= static_cast<int>(2 * kReportSmallestPoints); --half)
      if (const int columns = ColumnsAt(device, half / 2.0); columns >= longest)
        return {half / 2.0, columns};
  }
  return {kReportSmallestPoints, ColumnsAt(device, kReportSmallestPoints)};
}

// Where the continuations of a line start: after the last space that lets the piece fit, or at
// the edge when the piece has none.
std::vector<qsizetype> BreaksOf(QStringView line, int columns) {
  const qsizetype mark = QStringView(kContinuationMark).size();
  std::vector<qsizetype> breaks;
  qsizetype start = 0, width = columns;
  while (line.size() - start > width) {
    qsizetype cut = start + width;
    const qsizetype space = line.lastIndexOf(u' ', cut - 1);
    if (space > start) cut = space + 1;
    breaks.push_back(cut);
    start = cut;
    width = std::max<qsizetype>(columns - mark, 1);
  }
  return breaks;
}

void WrapLines(QTextDocument& document, int columns) {
  QTextCursor cursor(&document);
  const QString continuation = QChar(QChar::LineSeparator) + QString::fromUtf16(kContinuationMark);
  const QTextCharFormat plain;
  for (int number = 0; number < document.blockCount(); ++number) {
    const QTextBlock block = document.findBlockByNumber(number);
    std::vector<qsizetype> breaks;
    ForEachLine(block.text(), [&](qsizetype offset, QStringView line) {
      for (qsizetype cut : BreaksOf(line, columns)) breaks.push_back(offset + cut);
    });
    for (auto cut = breaks.rbegin(); cut != breaks.rend(); ++cut) {   // the last first: the
      cursor.setPosition(block.position() + static_cast<int>(*cut));  // earlier stay in place
      cursor.insertText(continuation, plain);
    }
  }
}

void SetReportFont(QTextDocument& document, double points) {
  const QFont font = ReportFont(points);
  document.setDefaultFont(font);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::NoWrap);  // the lines are broken already
  document.setDefaultTextOption(option);
  QTextCursor all(&document);
  all.select(QTextCursor::Document);
  QTextCharFormat format;
  format.setFontFamilies(font.families());
  format.setFontStyleHint(QFont::TypeWriter);
  format.setFontFixedPitch(true);
  format.setFontPointSize(points);
  all.mergeCharFormat(format);
}

}  // namespace

void LayOutPages(QTextDocument& document, QPagedPaintDevice& device) {
  document.documentLayout()->setPaintDevice(&device);
  document.setDocumentMargin(0);
  const qreal footer = 2 * QFontMetricsF(PageNumberFont(document), &device).height();
  document.setPageSize(QSizeF(device.width(), device.height() - footer));
  document.pageCount();  // lays the whole document out now: the layout is otherwise lazy
}

int PageOfBlock(const QTextDocument& document, const QTextBlock& block) {
  const qreal top = document.documentLayout()->blockBoundingRect(block).top();
  return static_cast<int>(top / document.pageSize().height()) + 1;
}

void PrintPages(QTextDocument& document, QPagedPaintDevice& device) {
  LayOutPages(document, device);
  const QSizeF page = document.pageSize();
  const int pages = document.pageCount();
  QPainter painter(&device);
  for (int i = 0; i < pages; ++i) {
    if (i > 0) device.newPage();
    const QRectF view(0, i * page.height(), page.width(), page.height());
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.setFont(PageNumberFont(document));
    painter.drawText(QRectF(0, page.height(), page.width(), device.height() - page.height()),
                     Qt::AlignCenter, QString::number(i + 1));
  }
}

void PrintReport(const QTextDocument& report, QPagedPaintDevice& device) {
  const std::unique_ptr<QTextDocument> copy(report.clone());
  const TReportFit fit = FitReport(device, LongestLine(*copy));
  WrapLines(*copy, fit.Columns);
  SetReportFont(*copy, fit.Points);
  PrintPages(*copy, device);
}

QByteArray ReportPdf(const QTextDocument& report, const QString& title) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(u"Lotrix"_s);
    PrintReport(report, writer);
  }  // the writer finishes the file as it goes
  return pdf.data();
}
