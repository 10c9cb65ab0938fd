#include "WindowLayoutTests.h"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

#include "ShellTestSupport.h"
#include "engine/base/Settings.h"
#include "engine/forecast/LotteryMenus.h"
#include "gui/app/CommandTable.h"
#include "gui/app/Layout.h"
#include "gui/panels/AnalysisPanel.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/analysis/PanelDrawsMap.h"
#include "gui/panels/forecast/PanelForecast.h"
#include "gui/result/ChartView.h"
#include "gui/result/PaneDocument.h"
#include "gui/result/PanelShowResult.h"
#include "gui/result/ReportView.h"

using namespace Qt::StringLiterals;

namespace {

// The scroll area whose page holds the widget, if any.
const QScrollArea* ScrollAreaOf(const QWidget* widget) {
  for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
    if (const auto* scroll = qobject_cast<const QScrollArea*>(up))
      if (scroll->widget() != nullptr && scroll->widget()->isAncestorOf(widget)) return scroll;
  return nullptr;
}

// Why the user cannot see the whole of this control without scrolling; empty when it shows.
// A panel whose controls would leave the result pane less than its share (`mayScroll`)
// scrolls up and down, never sideways.
QString Fault(const QWidget& widget, const QWidget& client, bool mayScroll) {
  if (qobject_cast<const TTiraMapView*>(&widget) != nullptr) return {};  // a picture that scrolls
  const QScrollArea* scroll = ScrollAreaOf(&widget);
  if (mayScroll && scroll != nullptr) {
    const QRect inPage(widget.mapTo(scroll->widget(), QPoint(0, 0)), widget.size());
    if (inPage.left() < 0 || inPage.right() >= scroll->viewport()->width())
      return u"beyond the panel's right edge"_s;
  } else {
    const QRect inClient(widget.mapTo(&client, QPoint(0, 0)), widget.size());
    if (!client.rect().contains(inClient)) return u"outside the window"_s;
    if (scroll != nullptr) {
      const QRect inView(widget.mapTo(scroll->viewport(), QPoint(0, 0)), widget.size());
      if (!scroll->viewport()->rect().contains(inView)) return u"scrolled out of view"_s;
    }
  }
  const int width = widget.width();
  if (const auto* spin = qobject_cast<const QSpinBox*>(&widget)) {
    if (width < spin->sizeHint().width()) return u"number cut"_s;
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
    if (width < combo->sizeHint().width()) return u"choice cut"_s;
  } else if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
    if (width < 10 * field->fontMetrics().averageCharWidth()) return u"field squeezed"_s;
  } else if (qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
             qobject_cast<const QLabel*>(&widget) != nullptr) {
    if (width < widget.sizeHint().width()) return u"text cut"_s;
  } else if (const auto* area = qobject_cast<const QScrollArea*>(&widget)) {
    // A page of controls fits its room; only a picture (the draws map) may scroll, and a
    // panel up and down where the pane keeps its share.
    if (area->widget()->findChild<TTiraMapView*>() == nullptr &&
        (area->horizontalScrollBar()->maximum() > 0 ||
         (!mayScroll && area->verticalScrollBar()->maximum() > 0)))
      return u"scrolls"_s;
  }
  return {};
}

// The named, shown controls of a panel that do not show whole, each with its fault.
QStringList CutControls(const QWidget& panel, const QWidget& client, bool mayScroll) {
  QStringList cut;
  for (const QWidget* widget : panel.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    // Qt's own parts (a scroll area's bars, a spin box's field), a scroll area's page.
    if (name.isEmpty() || name.startsWith(u"qt_"_s) || name.endsWith(u"Body"_s) ||
        !widget->isVisibleTo(&panel))
      continue;
    if (const QString fault = Fault(*widget, client, mayScroll); !fault.isEmpty())
      cut.append(name + u" ("_s + fault + u')');
  }
  return cut;
}

// The lowest edge of the panel's shown controls, in the panel's coordinates.
int LowestControl(const QWidget& panel) {
  int lowest = 0;
  for (const QWidget* widget : panel.findChildren<QWidget*>())
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"_s) &&
        !widget->objectName().endsWith(u"Body"_s) &&
        qobject_cast<const QScrollArea*>(widget) == nullptr && widget->isVisibleTo(&panel))
      lowest = std::max(lowest, widget->mapTo(&panel, QPoint(0, widget->height())).y());
  return lowest;
}

// A copy of the 6 of 49 example as the open lottery, with the research menu shown.
void OpenExample(const QTemporaryDir& dir, const QString& language) {
  TSettings settings;
  settings.ClearAll();
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]),
                        CopyExample(dir, u"6x49 canada lotto.txt"_s, u"6x49 layout.txt"_s));
  settings.WriteSetting(QString::fromUtf16(kSettingProf), QString::fromUtf16(kResearchAccessCode));
  settings.WriteSetting(QString::fromUtf16(kSettingLanguage), language);
}

void ShowAt(TRunningApp& app, QSize size) {
  app.form->showNormal();
  app.form->resize(size);
  QCoreApplication::processEvents();
}

}  // namespace

void TWindowLayoutTest::everyPanelShowsWhole() {
  OpenExample(m_dir, u"rus"_s);
  TRunningApp app;
  QWidget* client = app.form->centralWidget();
  QStringList faults;
  // Russian, English and German at 800 x 600, English at 1280 x 800.
  for (const auto& [language, size] : {std::pair{u"rus"_s, QSize(800, 600)},
                                       {u"eng"_s, QSize(800, 600)},
                                       {u"deu"_s, QSize(800, 600)},
                                       {u"eng"_s, QSize(1280, 800)}}) {
    ShowAt(app, size);
    app.SwitchLanguage(language);
    int panels = 0;
    for (const TMenuItemDef& item : MenuItems()) {
      QAction* action = app.form->Menu.*(item.Member);
      if (item.Command.Panel == nullptr || !action->isEnabled()) continue;
      // Each panel opened from the draws, as at start: the lower row it had there does not
      // stay in it (no scroll bar left over).
      app.Trigger(u"menuTirazhi"_s);
      action->trigger();
      app.Settle();
      QCoreApplication::processEvents();
      ++panels;
      const QString where = u"%1 %2x%3 %4: "_s.arg(language)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(action->objectName());
      // The pane at its least height: the panel beside PanelMain was too tall, and scrolls.
      const bool mayScroll =
          app.form->PanelShowResult->height() <= MinimumPaneHeight(client->height());
      for (QWidget* shown : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!shown->isVisible()) continue;
        if (const QStringList cut =
                CutControls(*shown, *client, mayScroll && shown != app.form->PanelMain);
            !cut.isEmpty())
          faults.append(where + cut.join(u", "_s));
      }
    }
    QVERIFY(panels > 25);  // every analysis panel, the forecast, the tools and the research ones
  }
  for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
  QVERIFY2(faults.isEmpty(), "controls cut, listed above");
}

void TWindowLayoutTest::resultPaneTakesTheRoomLeft() {
  OpenExample(m_dir, u"eng"_s);
  TRunningApp app;
  ShowAt(app, QSize(800, 600));
  const TfrmMain& form = *app.form;
  const QRect client = form.centralWidget()->rect();
  for (const QString& command : {u"menuEven"_s, u"menuHotCold"_s, u"menuSkips"_s,
                                 u"menuPrognozCombi"_s, u"menuKarusel"_s, u"menuBasesUpload"_s}) {
    app.Trigger(command);
    app.Settle();
    QCoreApplication::processEvents();
    const QWidget* panel = nullptr;
    for (const TAnalysisPanel* shown : form.AnalysisPanelList())
      if (shown->isVisible()) panel = shown;
    QVERIFY2(panel != nullptr, qPrintable(command));
    // PanelMain and the panel share a row as tall as the taller one's controls need.
    const QRect main = form.PanelMain->geometry();
    QCOMPARE(panel->geometry().top(), main.top());
    QCOMPARE(panel->height(), main.height());
    const int freeBelow = std::min(main.height() - LowestControl(*form.PanelMain),
                                   panel->height() - LowestControl(*panel));
    QVERIFY2(freeBelow <= 12, qPrintable(command + u": "_s + QString::number(freeBelow)));
    // The pane has the rest: from 8 pixels below the row to 8 from the window's bottom.
    const QRect pane = form.PanelShowResult->geometry();
    QCOMPARE(pane.top(), main.bottom() + 1 + 8);
    QCOMPARE(pane.bottom(), client.bottom() - 8);
    QCOMPARE(pane.width(), client.width() - 16);
  }
}

void TWindowLayoutTest::everyReportHasRoomAt800x600() {
  OpenExample(m_dir, u"eng"_s);
  TRunningApp app;
  ShowAt(app, QSize(800, 600));
  TPanelShowResult* pane = app.form->PanelShowResult;
  const int line = QFontMetrics(ResultPaneFont()).lineSpacing();
  QStringList cramped;
  for (const QString& language : {u"eng"_s, u"rus"_s, u"deu"_s}) {
    app.SwitchLanguage(language);
    for (const TMenuItemDef& item : MenuItems()) {
      QAction* action = app.form->Menu.*(item.Member);
      if (item.Command.Panel == nullptr || !action->isEnabled()) continue;
      app.Trigger(u"menuTirazhi"_s);
      action->trigger();
      app.Settle();
      QCoreApplication::processEvents();
      // The draws map takes the pane's place. The import panel (of the imports and the update)
      // places its fields by a rule of its own, not yet bound by the pane's share.
      if (!pane->isVisible() || action->objectName().startsWith(u"menuImport"_s) ||
          action->objectName() == u"menuUpdateResults")
        continue;
      // Ten lines of the report, whatever the panel above it.
      if (const int lines = pane->RichEditShowResult->viewport()->height() / line; lines < 10)
        cramped.append(language + u' ' + action->objectName() + u": "_s + QString::number(lines) +
                       u" lines"_s);
    }
  }
  for (const QString& one : cramped) qWarning("%s", qPrintable(one));
  QVERIFY2(cramped.isEmpty(), "reports without room, listed above");

  // The backtest under the forecast's tall panel: its chart is a plot beside the report, not
  // a title alone.
  app.form->Panel<TPanelPrognoz>()->seBacktestFrom->setValue(app.Controller().Lottery().NewTira -
                                                             30);
  app.Trigger(u"menuBacktest"_s);
  app.Settle();
  pane->cbShowChart->setChecked(true);
  QCoreApplication::processEvents();
  QVERIFY(pane->ChartShowResult->SeriesView->isVisible());
  const QRectF plot = pane->ChartShowResult->SeriesView->chart()->plotArea();
  QVERIFY2(plot.height() >= 100, qPrintable(QString::number(plot.height())));
}
