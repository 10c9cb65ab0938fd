#include "ForecastPanelTests.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "ShellTestSupport.h"
#include "engine/base/Combinatorics.h"
#include "engine/base/Settings.h"
#include "engine/base/SilentHost.h"
#include "engine/forecast/FilterSet.h"
#include "engine/forecast/ForecastRun.h"
#include "engine/forecast/LotteryMenus.h"
#include "gui/panels/PanelControls.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/forecast/PanelForecast.h"
#include "gui/result/PanelShowResult.h"
#include "gui/work/BusyState.h"

using namespace Qt::StringLiterals;

namespace {

// The engine's view of the outside world with the window's decimal separator.
class TTestHost : public TSilentHost {
public:
  explicit TTestHost(QChar separator) : m_separator(separator) {}
  QChar DecimalSeparator() const override { return m_separator; }

private:
  QChar m_separator;
};

const TReportView& View(const TRunningApp& app) {
  return *app.form->PanelShowResult->RichEditShowResult;
}

QString PaneLine(const TRunningApp& app, int line) {
  return line < View(app).Pane().LineCount() ? View(app).Pane().Line(line) : QString();
}

// The first line of the pane that starts with `start` (empty when there is none).
QString LineStartingWith(const TRunningApp& app, const QString& start) {
  const TReportPane& pane = View(app).Pane();
  for (int i = 0; i < pane.LineCount(); ++i)
    if (pane.Line(i).startsWith(start)) return pane.Line(i);
  return {};
}

// The forecast the engine makes for the window's controls as they are now.
TReportPane ExpectedForecast(const TRunningApp& app) {
  TForecastParams params;
  app.form->PanelMain->FillForecastParams(params);
  params.Fields = app.form->Panel<TPanelPrognoz>()->Fields();
  TForecastState state;
  TReportPane pane;
  TTestHost host(app.host.DecimalSeparator());
  RunForecast(app.Controller().Lottery(), params, state, pane, host);
  return pane;
}

// Every ball of 5 of 36, largest first and separated by commas: not the field's own form.
QString AllBallsBackwards() {
  QStringList balls;
  for (int ball = 36; ball >= 1; --ball) balls.append(QString::number(ball));
  return balls.join(u',');
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The controls of the busy list that this window has.
QList<QWidget*> BusyControls(const TfrmMain& form) {
  QList<QWidget*> controls;
  for (const TControlTable table : TfrmMain::ControlTables())
    for (const TControlDef& def : table)
      if (auto* control = form.findChild<QWidget*>(QString::fromUtf16(def.Name));
          def.Busy && control != nullptr)
        controls.append(control);
  return controls;
}

}  // namespace

void TForecastPanelTest::init() {
  TSettings settings;
  settings.ClearAll();
  const QString file = CopyExample(m_dir, u"5x36 sample.txt"_s, u"5x36 forecast.txt"_s);
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]), file);
}

void TForecastPanelTest::controlsCarryTheirCaptionsDefaultsAndLimits() {
  TScriptedHost host;
  TfrmMain form;  // as created, before any lottery is opened
  const TController controller(form, host);
  TPanelPrognoz* panel = form.Panel<TPanelPrognoz>();
  QVERIFY(panel != nullptr);
  QCOMPARE(form.AnalysisPanel(u"PanelPrognoz"_s), panel);
  QCOMPARE(panel->Caption(), u"Forecast"_s);  // the code's English until a language is chosen

  // Their names and places: ControlInventoryTests.
  const struct {
    QCheckBox* Box;
    const char16_t* Caption;
    QLineEdit* Field;
    const char16_t* Text;
  } filters[] = {
      {panel->checkFilterChetnie, u"Even", panel->poleFilterChetnie, u" 1 .. 4"},
      {panel->checkFilterSleepy, u"Consecutive", panel->poleFilterSleepy, u" 0 1"},
      {panel->checkFilterSumBalls, u"Sum", panel->poleFilterSumBalls, u" 72 .. 107 120 .. 124"},
      {panel->checkFilterFirstBall, u"First / Last ball", panel->poleFilterFirstBall,
       u" 1 .. 10 / 25 .. 36"},
      {panel->checkFilterHotCold, u"Hot / Cold", panel->poleFilterHotCold, u"212  122  0XX "},
      {panel->checkFilterDifferences, u"Differences", panel->poleFilterDifferences,
       u"211  121  0XX"},
  };
  for (const auto& row : filters) {
    QCOMPARE(row.Box->text(), QString::fromUtf16(row.Caption));
    QVERIFY(!row.Box->isChecked());
    QCOMPARE(row.Field->text(), QString::fromUtf16(row.Text));
  }
  QCOMPARE(panel->lbFilterChetnie->objectName(), u"lbFilterChetnie"_s);
  QCOMPARE(panel->lbFilterChetnie->text(), u"(Even)"_s);
  QCOMPARE(panel->lbFilterSleepy->objectName(), u"lbFilterSleepy"_s);
  QCOMPARE(panel->lbFilterSleepy->text(), u"(Consecutive)"_s);
  // The labels stand beside their check boxes: the next column of the filters' grid.
  auto* grid = qobject_cast<QGridLayout*>(panel->checkFilterChetnie->parentWidget()->layout());
  QVERIFY(grid != nullptr);
  auto cell = [grid](QWidget* widget) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
    return QPoint(column, row);
  };
  QCOMPARE(cell(panel->lbFilterChetnie), cell(panel->checkFilterChetnie) + QPoint(1, 0));
  QCOMPARE(cell(panel->lbFilterSleepy), cell(panel->checkFilterSleepy) + QPoint(1, 0));

  const auto boxes = panel->AnyRangeBoxes();
  const auto ranges = panel->AnyRangeFields();
  const auto wins = panel->AnyRangeWinFields();
  QCOMPARE(panel->checkFilterAnyRange7, boxes[7]);
  QCOMPARE(panel->poleFilterAnyRange7, ranges[7]);
  QCOMPARE(panel->poleFilterAnyRange7Win, wins[7]);
  for (size_t i = 0; i < 10; ++i) {
    const QString n = QString::number(i);
    QCOMPARE(boxes[i]->text(), u"Any range "_s + n);
    QVERIFY(!boxes[i]->isChecked());
    QVERIFY(ranges[i]->text().isEmpty());
    QVERIFY(wins[i]->text().isEmpty());
    auto* label = panel->findChild<QLabel*>(u"lbFilterAnyRange"_s + n + u"Win"_s);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), u"Win"_s);
  }
  // The panel reads as the engine's fields record with its defaults.
  const TPrognozFields defaults;
  const TPrognozFields read = panel->Fields();
  QCOMPARE(read.Chetnie.Text, defaults.Chetnie.Text);
  QCOMPARE(read.FirstBall.Text, defaults.FirstBall.Text);
  QCOMPARE(read.HotCold.Text, defaults.HotCold.Text);
  QVERIFY(!read.Chetnie.Checked && !read.AnyRange[9].Checked);
  panel->checkFilterAnyRange4->setChecked(true);
  panel->poleFilterAnyRange4->setText(u"1 .. 9"_s);
  panel->poleFilterAnyRange4Win->setText(u" 0 1"_s);
  QVERIFY(panel->Fields().AnyRange[4].Checked);
  QCOMPARE(panel->Fields().AnyRange[4].Text, u"1 .. 9"_s);
  QCOMPARE(panel->Fields().AnyRangeWin[4], u" 0 1"_s);

  // The forecast controls of PanelMain.
  TPanelMain* main = form.PanelMain;
  const struct {
    QWidget* Control;
    const char16_t* Name;
    const char16_t* Text;
  } captions[] = {
      {main->Label98, u"Label98", u"FORECAST:"},
      {main->Label99, u"Label99", u"Новый"},
      {main->btnPrognozNew, u"btnPrognozNew", u"New"},
      {main->Label103, u"Label103", u"Показать"},
      {main->btnPrognozShow, u"btnPrognozShow", u"Show"},
      {main->Label239, u"Label239", u"Forecasts number"},
      {main->Label240, u"Label240", u"Forecasts number"},
      {main->Label241, u"Label241", u"Auto choise"},
  };
  for (const auto& row : captions) {
    QCOMPARE(row.Control->objectName(), QString::fromUtf16(row.Name));
    const auto* label = qobject_cast<QLabel*>(row.Control);
    const auto* button = qobject_cast<QPushButton*>(row.Control);
    QCOMPARE(label != nullptr ? label->text() : button->text(), QString::fromUtf16(row.Text));
  }
  QCOMPARE(main->cbPrognozAuto->objectName(), u"cbPrognozAuto"_s);
  QVERIFY(!main->cbPrognozAuto->isChecked());
  QCOMPARE(main->Bevel83->objectName(), u"Bevel83"_s);
  QSpinBox* numCombi = main->sePrognozNumCombiShow;
  QCOMPARE(numCombi->objectName(), u"sePrognozNumCombiShow"_s);
  QCOMPARE(numCombi->value(), 20);
  QCOMPARE(numCombi->minimum(), 1);
  QCOMPARE(numCombi->maximum(), 500);
  QCOMPARE(SpinEditMaxLength(numCombi), 3);
  numCombi->setValue(501);
  QCOMPARE(numCombi->value(), 500);
  numCombi->setValue(0);
  QCOMPARE(numCombi->value(), 1);
  // Hidden until the forecast command shows them.
  for (QWidget* control : main->ForecastControls()) QVERIFY(control->isHidden());
}

void TForecastPanelTest::menuShowsThePanelAndTheForecastControls() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  app.Trigger(u"menuHotCold"_s);
  app.Settle();
  QCOMPARE(app.Controller().ActiveAnalysis(), int(aaHotCold));
  form.PanelMain->seNextTira->setMaximum(300);
  app.Settle();  // the Hot/Warm/Cold report of draw 300

  app.Trigger(u"menuPrognozCombi"_s);
  QVERIFY(!app.Controller().Work().IsRunning());  // nothing runs until "New"
  QCOMPARE(app.Controller().ActiveAnalysis(), int(aaNone));
  QVERIFY(form.Panel<TPanelPrognoz>()->isVisible());
  QCOMPARE(form.Panel<TPanelPrognoz>()->geometry(), form.PanelEmpty->geometry());
  QVERIFY(form.PanelMain->isVisible());
  QVERIFY(form.PanelShowResult->isVisible());
  QVERIFY(form.PanelShowResult->Text().isEmpty());
  for (QWidget* control : form.PanelMain->ForecastControls())
    QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
  QCOMPARE(form.PanelMain->seNextTira->maximum(), 401);  // the range reaches NewTira again

  // A change of the draw does not run anything: only "New" reads the controls.
  form.PanelMain->seNextTira->setValue(390);
  QVERIFY(!app.Controller().Work().IsRunning());
  QVERIFY(form.PanelShowResult->Text().isEmpty());

  app.Trigger(u"menuEven"_s);
  app.Settle();
  QVERIFY(!form.Panel<TPanelPrognoz>()->isVisible());
  for (QWidget* control : form.PanelMain->ForecastControls())
    QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
}

void TForecastPanelTest::newShowsTheForecastAndRewritesTheFields() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  TPanelPrognoz* panel = form.Panel<TPanelPrognoz>();
  app.Trigger(u"menuPrognozCombi"_s);
  panel->checkFilterChetnie->setChecked(true);
  panel->poleFilterAnyRange2Win->setText(u" 0 .. 2"_s);  // "Win" fields are always read
  const QString allBalls = form.PanelMain->poleSharyEnable->text();
  form.PanelMain->poleSharyEnable->setText(AllBallsBackwards());
  const TReportPane expected = ExpectedForecast(app);

  Click(form.PanelMain->btnPrognozNew);
  QVERIFY(app.Controller().Work().IsRunning());
  // While it runs: the title in the pane, the progress bar and Cancel, the busy list off.
  QCOMPARE(PaneLine(app, 0), u"Прогноз Шаров для тиража №: 401"_s);
  QCOMPARE(PaneLine(app, 1), u"The Draw # 401 lotto prediction:"_s);
  QVERIFY(form.ProgressBusy->isVisible());
  QVERIFY(form.btnBusyCancel->isVisible());
  const QList<QWidget*> busy = BusyControls(form);
  // (The survivors' wheel follows the forecast's result instead.)
  for (QWidget* control : form.PanelMain->ForecastControls())
    if (qobject_cast<QLabel*>(control) == nullptr && control != form.PanelMain->Bevel83 &&
        control != form.PanelMain->btnWheelSurvivors)
      QVERIFY2(busy.contains(control), qPrintable(control->objectName()));
  // Every check box and field of the filter panel, and its two filter set buttons.
  QCOMPARE(std::count_if(busy.begin(), busy.end(),
                         [panel](QWidget* control) { return panel->isAncestorOf(control); }),
           6 * 2 + 10 * 3 + 2);
  for (QWidget* control : busy) QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
  // The window keeps handling events while the forecast is computed.
  QCoreApplication::processEvents();

  app.Settle();
  for (QWidget* control : busy) QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
  QVERIFY(!form.ProgressBusy->isVisible());
  QVERIFY(!form.btnBusyCancel->isVisible());

  // The pane shows the engine's forecast, line by line with its highlights.
  VerifyViewShowsPane(View(app), expected);
  QCOMPARE(PaneLine(app, 0), u"Прогноз Шаров для тиража № 401"_s);
  QCOMPARE(LineStartingWith(app, u"Всего комбинаций:"_s),
           u"Всего комбинаций:                                              376.992"_s);
  // 8,568 combinations of odd balls only and as many of even balls only are denied.
  const QString percent = u"-4"_s + app.host.DecimalSeparator() + u"5 %"_s;
  QCOMPARE(LineStartingWith(app, u"Статистика фильтра 01"_s),
           u"Статистика фильтра 01 (Четные):                  Принято=      359.856"
           "    Отклонено=      17.136      "_s +
               percent);
  const TMainPrognoz& prognoz = app.Controller().Forecast().MainPrognoz;
  QCOMPARE(prognoz.NumCombFiltered, int64_t{359'856});
  QCOMPARE(prognoz.PrognozTable.RowCount(), int64_t{359'856});
  QCOMPARE(prognoz.ExportTable.RowCount(), int64_t{359'856});

  // The fields that were read come back in their normal form; the others stay.
  QCOMPARE(panel->poleFilterChetnie->text(), u" 1 ... 4"_s);
  QCOMPARE(panel->poleFilterAnyRange2Win->text(), u" 0 ... 2"_s);
  QCOMPARE(panel->poleFilterSumBalls->text(), u" 72 .. 107 120 .. 124"_s);
  QCOMPARE(panel->poleFilterHotCold->text(), u"212  122  0XX "_s);
  QCOMPARE(form.PanelMain->poleSharyEnable->text(), allBalls);
  QVERIFY(panel->checkFilterChetnie->isChecked());
  QVERIFY(app.host.Messages.isEmpty());

  // Every ticked field is rewritten, codes with two spaces after each.
  panel->checkFilterHotCold->setChecked(true);
  panel->checkFilterFirstBall->setChecked(true);
  Click(form.PanelMain->btnPrognozNew);
  app.Settle();
  QCOMPARE(panel->poleFilterHotCold->text(), u"212  122  0XX  "_s);
  QCOMPARE(panel->poleFilterFirstBall->text(), u" 1 ... 10 /  25 ... 36"_s);
  QVERIFY(app.Controller().Forecast().MainPrognoz.NumCombFiltered < 359'856);
}

void TForecastPanelTest::showRepeatsTheShowing() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  TPanelMain* main = form.PanelMain;
  app.Trigger(u"menuPrognozCombi"_s);

  // Before any run: the no-forecast message and an empty pane.
  Click(main->btnPrognozShow);
  app.Settle();
  QCOMPARE(app.host.Messages, QStringList{NoForecastMessage()});
  QVERIFY(form.PanelShowResult->Text().isEmpty());
  app.host.Messages.clear();

  form.Panel<TPanelPrognoz>()->checkFilterSumBalls->setChecked(true);
  form.Panel<TPanelPrognoz>()->poleFilterSumBalls->setText(u"60 .. 62"_s);
  Click(main->btnPrognozNew);
  app.Settle();
  const QString shownByNew = form.PanelShowResult->Text();
  const int64_t rows = app.Controller().Forecast().MainPrognoz.PrognozTable.RowCount();
  QVERIFY(rows > 20 && rows <= kMaxDirectListRows);

  // "Show" lists the same forecast again.
  form.PanelShowResult->Clear();
  Click(main->btnPrognozShow);
  QVERIFY(app.Controller().Work().IsRunning());
  app.Settle();
  QCOMPARE(form.PanelShowResult->Text(), shownByNew);

  // The automatic selection of M rows, with its own statistics, at every press anew.
  main->cbPrognozAuto->setChecked(true);
  main->sePrognozNumCombiShow->setValue(5);
  Click(main->btnPrognozShow);
  app.Settle();
  const TMainPrognoz& prognoz = app.Controller().Forecast().MainPrognoz;
  QCOMPARE(prognoz.AutoTable.RowCount(), int64_t{5});
  QCOMPARE(prognoz.ExportTable.RowCount(), int64_t{5});
  QCOMPARE(prognoz.PrognozTable.RowCount(), rows);  // the forecast itself stays
  QCOMPARE(PaneLine(app, 0), u"Прогноз Шаров для тиража № 401"_s);
  QVERIFY(!LineStartingWith(app, u"Статистика выигрышей Пула \"Прогноз Авто\":"_s).isEmpty());
  QCOMPARE(LineStartingWith(app, u"       5   "_s).size(), 11 + 3 + 4 * 5 + 9);
  QVERIFY(LineStartingWith(app, u"       6   "_s).isEmpty());
  QVERIFY(app.host.Messages.isEmpty());
}

void TForecastPanelTest::cancelLeavesNoResult() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  TPanelPrognoz* panel = form.Panel<TPanelPrognoz>();
  app.Trigger(u"menuPrognozCombi"_s);
  Click(form.PanelMain->btnPrognozNew);
  app.Settle();
  QCOMPARE(app.Controller().Forecast().MainPrognoz.PrognozTable.RowCount(), int64_t{376'992});

  panel->checkFilterChetnie->setChecked(true);
  form.PanelMain->poleSharyEnable->setText(AllBallsBackwards());
  Click(form.PanelMain->btnPrognozNew);
  QVERIFY(form.btnBusyCancel->isVisible());
  Click(form.btnBusyCancel);
  app.Settle();

  // No forecast, no showing, the fields as the user left them, every control usable again.
  const TMainPrognoz& prognoz = app.Controller().Forecast().MainPrognoz;
  QCOMPARE(prognoz.PrognozTable.RowCount(), int64_t{0});
  QCOMPARE(prognoz.NumCombFiltered, int64_t{0});
  QCOMPARE(prognoz.FiltersStatistics[1], TFilterCount{});
  QVERIFY(app.Controller().Forecast().FiltersStatistic.IsEmpty());
  QCOMPARE(form.PanelShowResult->Text(), u"Расчет прогноза отменен."_s);  // said, not a blank pane
  QCOMPARE(form.statusBar()->currentMessage(), u"Отменено."_s);
  QCOMPARE(panel->poleFilterChetnie->text(), u" 1 .. 4"_s);
  QCOMPARE(form.PanelMain->poleSharyEnable->text(), AllBallsBackwards());
  for (QWidget* control : BusyControls(form))
    QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
  QVERIFY(!form.ProgressBusy->isVisible());
  QVERIFY(app.host.Messages.isEmpty());
  Click(form.PanelMain->btnPrognozShow);
  app.Settle();
  QCOMPARE(app.host.Messages, QStringList{NoForecastMessage()});

  // A cancelled "Show" leaves the forecast but lists nothing.
  app.host.Messages.clear();
  Click(form.PanelMain->btnPrognozNew);
  app.Settle();
  Click(form.PanelMain->btnPrognozShow);
  app.Controller().Work().Cancel();
  app.Settle();
  QVERIFY(form.PanelShowResult->Text().isEmpty());
  const TMainPrognoz& kept = app.Controller().Forecast().MainPrognoz;  // made by the last "New"
  QCOMPARE(kept.ExportTable.RowCount(), int64_t{0});
  QCOMPARE(kept.NumCombFiltered, int64_t{359'856});
}

void TForecastPanelTest::nothingPassingStillShowsTheFilterStatistics() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  app.Trigger(u"menuPrognozCombi"_s);
  form.Panel<TPanelPrognoz>()->checkFilterChetnie->setChecked(true);
  form.Panel<TPanelPrognoz>()->poleFilterChetnie->setText(
      u"9"_s);  // no 5-ball draw has 9 even balls
  Click(form.PanelMain->btnPrognozNew);
  app.Settle();
  QCOMPARE(app.host.Messages, QStringList{NoForecastMessage()});
  QCOMPARE(app.Controller().Forecast().MainPrognoz.PrognozTable.RowCount(), int64_t{0});
  // The pane says which filter denied everything.
  const QString even = LineStartingWith(app, u"Статистика фильтра 01 (Четные):"_s);
  QVERIFY2(even.contains(u"376.992"_s), qPrintable(even));
  QVERIFY(!LineStartingWith(app, u"Статистика фильтра 02 (Слипы):"_s).isEmpty());
}

void TForecastPanelTest::newWhileWorkRunsIsRefused() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  TPanelPrognoz* panel = form.Panel<TPanelPrognoz>();
  app.Trigger(u"menuPrognozCombi"_s);
  panel->checkFilterChetnie->setChecked(true);
  Click(form.PanelMain->btnPrognozNew);
  QVERIFY(app.Controller().Work().IsRunning());

  // Another "New" or "Show" meanwhile is refused; so is a menu command.
  panel->checkFilterChetnie->setChecked(false);
  app.form->PanelMain->btnPrognozNew->click();
  app.form->PanelMain->btnPrognozShow->click();
  app.Trigger(u"menuHotCold"_s);
  QVERIFY(panel->isVisible());
  app.Settle();
  QCOMPARE(app.Controller().Forecast().MainPrognoz.NumCombFiltered, int64_t{359'856});
  QCOMPARE(LineStartingWith(app, u"Статистика фильтра 01"_s).mid(46, 24),
           u"   Принято=      359.856"_s);
  QCOMPARE(app.Controller().ActiveAnalysis(), int(aaNone));
}

void TForecastPanelTest::languageSwitchChangesTheAnyRangeCaptions() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  const auto boxes = form.Panel<TPanelPrognoz>()->AnyRangeBoxes();
  for (size_t i = 0; i < 10; ++i)
    QCOMPARE(boxes[i]->text(), u"Произвольный ряд "_s + QString::number(i));

  app.SwitchLanguage();
  QCOMPARE(app.Controller().Language(), u"eng"_s);
  for (size_t i = 0; i < 10; ++i) QCOMPARE(boxes[i]->text(), u"Any range "_s + QString::number(i));
  // The Russian captions with them; their glosses (the Russian words over the buttons, the
  // English beside a filter) are gone, and stay gone when the forecast shows its controls.
  TPanelMain* main = form.PanelMain;
  TPanelPrognoz* panel = form.Panel<TPanelPrognoz>();
  const QList<const QWidget*> glosses = {main->Label99,          main->Label103,
                                         main->Label240,         main->lbNextTiraEng,
                                         panel->lbFilterChetnie, panel->lbFilterSleepy};
  QCOMPARE(panel->checkFilterChetnie->text(), u"Even"_s);
  QCOMPARE(main->Label241->text(), u"Auto choise"_s);
  app.Trigger(u"menuPrognozCombi"_s);
  QCOMPARE(main->Label98->text(), u"FORECAST:"_s);
  QCOMPARE(main->Label239->text(), u"Forecasts number"_s);
  QVERIFY(main->Label98->isVisible() && main->Label239->isVisible());
  for (const QWidget* gloss : glosses)
    QVERIFY2(!gloss->isVisible(), qPrintable(gloss->objectName()));

  // The run speaks the language too.
  app.Trigger(u"menuPrognozCombi"_s);
  Click(form.PanelMain->btnPrognozShow);
  app.Settle();
  QCOMPARE(app.host.Messages, QStringList{NoForecastMessage()});
  form.Panel<TPanelPrognoz>()->checkFilterAnyRange0->setChecked(true);
  form.Panel<TPanelPrognoz>()->poleFilterAnyRange0->setText(u"1 .. 9"_s);
  form.Panel<TPanelPrognoz>()->poleFilterAnyRange0Win->setText(u" 0 1"_s);
  Click(form.PanelMain->btnPrognozNew);
  app.Settle();
  QCOMPARE(LineStartingWith(app, u"Total combinations:"_s),
           u"Total combinations:                                    376,992"_s);
  QVERIFY(LineStartingWith(app, u"Filter statistic 10 (Any range 0):            "_s)
              .contains(u"Denied="_s));
  QCOMPARE(form.Panel<TPanelPrognoz>()->poleFilterAnyRange0->text(), u" 1 ... 9"_s);

  app.SwitchLanguage();
  for (size_t i = 0; i < 10; ++i)
    QCOMPARE(boxes[i]->text(), u"Произвольный ряд "_s + QString::number(i));
  QCOMPARE(panel->checkFilterChetnie->text(), u"Четные"_s);
  QCOMPARE(main->Label241->text(), u"Автовыбор (Auto choise)"_s);
  for (const QWidget* gloss : glosses)
    QVERIFY2(gloss->isVisible(), qPrintable(gloss->objectName()));
  app.Settle();
  app.Trigger(u"menuEven"_s);  // the forecast's own glosses go with its controls
  QVERIFY(main->isVisible() && main->Label99->isHidden() && main->Label240->isHidden());
}

void TForecastPanelTest::everyCombinationOf5Of36IsShown() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  app.Trigger(u"menuPrognozCombi"_s);

  // The GUI thread's longest stall while the forecast is computed and shown: a 1 ms timer
  // notes the largest gap between its ticks.
  QElapsedTimer sinceTick;
  qint64 longestStall = 0;
  QTimer ticker;
  ticker.setInterval(1);
  connect(&ticker, &QTimer::timeout, &ticker,
          [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
  sinceTick.start();
  ticker.start();

  QElapsedTimer shown;
  shown.start();
  Click(form.PanelMain->btnPrognozNew);
  QTRY_VERIFY_WITH_TIMEOUT(!app.Controller().Work().IsRunning(), 120'000);
  form.PanelShowResult->RichEditShowResult->repaint();
  const qint64 elapsed = shown.elapsed();
  ticker.stop();
  qInfo(
      "every combination of 5 of 36 (376,992 rows) shown after %lld ms; longest GUI stall "
      "%lld ms",
      static_cast<long long>(elapsed), static_cast<long long>(longestStall));

  // Title, empty line, the win statistics, the list (empty line, header, rows), the report.
  const TReportPane& listed = View(app).Pane();
  const int header = [&] {
    for (int i = 0; i < listed.LineCount(); ++i)
      if (listed.Line(i).startsWith(u"    # п/п"_s)) return i;
    return -1;
  }();
  QVERIFY(header > 2);
  QCOMPARE(PaneLine(app, header), u"    # п/п        Шары                    Win"_s);
  QCOMPARE(PaneLine(app, header + 1), u"       1         1   2   3   4   5        ."_s);
  QCOMPARE(PaneLine(app, header + 376'992), u"  376992        32  33  34  35  36        ."_s);
  QVERIFY(PaneLine(app, header + 376'993).isEmpty());  // the filter statistics follow
  QCOMPARE(PaneLine(app, header + 376'994), u"Статистика фильтров:"_s);
  QCOMPARE(LineStartingWith(app, u"Общая статистика:"_s),
           u"Общая статистика:                                Принято=      376.992"
           "    Отклонено=           0"_s);
  QVERIFY(app.host.Messages.isEmpty());
}

void TForecastPanelTest::filterSetsSaveAndLoadThePanel() {
  TRunningApp app;
  app.Trigger(u"menuPrognozCombi"_s);
  auto* panel = app.form->Panel<TPanelPrognoz>();
  QLineEdit* balls = app.form->PanelMain->poleSharyEnable;
  const auto bytes = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  // Every field away from its default.
  TPrognozFields chain;
  int i = 0;
  for (TFilterField* field : {&chain.Chetnie, &chain.Sleepy, &chain.SumBalls, &chain.FirstBall,
                              &chain.HotCold, &chain.Differences}) {
    *field = {i % 2 == 0, u" %1 .. %2"_s.arg(i + 1).arg(i + 4)};
    ++i;
  }
  for (size_t r = 0; r < 10; ++r) {
    chain.AnyRange[r] = {r % 3 == 0, u"%1 .. 30"_s.arg(r + 1)};
    chain.AnyRangeWin[r] = u"0 %1"_s.arg(r);
  }
  panel->SetFields(chain);
  QVERIFY(panel->Fields() == chain);
  balls->setText(u"1 2 3 4 5 6 7 8 9 10"_s);

  // Saved under the file's name, with the available balls.
  const QString path = m_dir.filePath(u"my chain.json"_s);
  app.host.SaveAnswers = {path};
  Click(panel->btnFilterSetSave);
  QCOMPARE(app.host.SaveFilters.constLast(), u"Наборы фильтров (*.json)"_s);
  QCOMPARE(bytes(path), FilterSetJson({u"my chain"_s, u"1 2 3 4 5 6 7 8 9 10"_s, chain}));

  // Another chain on the panel; the set loaded brings every field and the balls back.
  panel->SetFields(TPrognozFields{});
  balls->clear();
  app.host.OpenAnswers = {path};
  Click(panel->btnFilterSetLoad);
  QVERIFY(panel->Fields() == chain);
  QCOMPARE(balls->text(), u"1 2 3 4 5 6 7 8 9 10"_s);
  // Saved again elsewhere: the same file, its name kept.
  const QString again = m_dir.filePath(u"again.json"_s);
  app.host.SaveAnswers = {again};
  Click(panel->btnFilterSetSave);
  QCOMPARE(app.host.SaveProposals.constLast(), path);
  QCOMPARE(bytes(again), bytes(path));

  // A refused file is said and changes nothing; a cancelled dialog does nothing.
  const QString newer = m_dir.filePath(u"newer.json"_s);
  QFile file(newer);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(R"({"version": 2, "sum": {"checked": true, "text": " 1"}})");
  file.close();
  panel->SetFields(TPrognozFields{});
  app.host.OpenAnswers = {newer};
  const qsizetype said = app.host.Messages.size();
  Click(panel->btnFilterSetLoad);
  QCOMPARE(app.host.Messages.size(), said + 1);
  QCOMPARE(app.host.Messages.constLast(), ReadFilterSetFile(newer).Fault);
  QVERIFY(app.host.Messages.constLast().contains(u"2"_s));
  QVERIFY(panel->Fields() == TPrognozFields{});
  QCOMPARE(balls->text(), u"1 2 3 4 5 6 7 8 9 10"_s);
  Click(panel->btnFilterSetLoad);
  QVERIFY(panel->Fields() == TPrognozFields{});
  QCOMPARE(app.host.Messages.size(), said + 1);
}

void TForecastPanelTest::wheelOfTheSurvivorsHoldsThreeOfEach() {
  TRunningApp app;
  TfrmMain& form = *app.form;
  TPanelMain* panel = form.PanelMain;
  app.Trigger(u"menuPrognozCombi"_s);
  QVERIFY(!panel->btnWheelSurvivors->isEnabled());  // no forecast yet
  QCOMPARE(panel->seSurvivorGuarantee->value(), 3);
  QCOMPARE(panel->seSurvivorSeconds->value(), 60);
  form.PanelMain->poleSharyEnable->setText(u"1 2 3 4 5 6 7 8 9 10 11 12"_s);  // 792 survivors
  Click(form.PanelMain->btnPrognozNew);
  app.Settle();
  QVERIFY(panel->btnWheelSurvivors->isEnabled());

  panel->seSurvivorSeconds->setValue(1);
  Click(panel->btnWheelSurvivors);
  QVERIFY(app.Controller().Work().IsRunning());
  QVERIFY(form.btnBusyCancel->isVisible());
  app.Settle();
  // The tickets, numbered under the verdict, hold three balls of every survivor.
  const QStringList lines = form.PanelShowResult->Text().split(u'\n');
  iArray2D tickets;
  for (const QString& line : lines) {
    const QStringList numbers = line.split(u' ', Qt::SkipEmptyParts);
    if (numbers.size() != 6 || numbers.front() != QString::number(tickets.size() + 1)) continue;
    iArray& ticket = tickets.emplace_back();
    for (const QString& number : numbers.mid(1)) ticket.push_back(number.toInt());
  }
  QVERIFY(!tickets.empty());
  QVERIFY(tickets.size() < 792);
  const QString verdict = lines.at(2);
  QVERIFY2(verdict.contains(u"792"_s), qPrintable(verdict));
  iArray survivor = {1, 2, 3, 4, 5};
  int64_t survivors = 0;
  do {
    ++survivors;
    QVERIFY(std::any_of(tickets.begin(), tickets.end(), [&](const iArray& ticket) {
      return std::count_if(ticket.begin(), ticket.end(), [&](int ball) {
               return std::find(survivor.begin(), survivor.end(), ball) != survivor.end();
             }) >= 3;
    }));
  } while (NextIndexCombination(survivor, 12));
  QCOMPARE(survivors, int64_t{792});

  // A new forecast takes the button away until it has a result.
  form.PanelMain->poleSharyEnable->setText(QString());
  Click(form.PanelMain->btnPrognozNew);
  QVERIFY(!panel->btnWheelSurvivors->isEnabled());
  app.Settle();
  QVERIFY(panel->btnWheelSurvivors->isEnabled());
}

void TForecastPanelTest::backtestIsCancelledAndRefusedForKeno() {
  {
    // The whole history of 5 of 36 with a filter on: Cancel ends it, no report, no message.
    TRunningApp app;
    TfrmMain& form = *app.form;
    TPanelPrognoz* panel = form.Panel<TPanelPrognoz>();
    app.Trigger(u"menuPrognozCombi"_s);
    panel->checkFilterChetnie->setChecked(true);
    panel->seBacktestFrom->setValue(1);
    app.Trigger(u"menuBacktest"_s);
    QVERIFY(app.Controller().Work().IsRunning());
    Click(form.btnBusyCancel);
    app.Settle();
    QCOMPARE(form.statusBar()->currentMessage(), u"Отменено."_s);
    QVERIFY(View(app).Pane().Charts == nullptr);
    QVERIFY(app.host.Messages.isEmpty());
    QVERIFY(!form.ProgressBusy->isVisible());
    // Available balls that are no balls of the game: refused with the reason, no chain counted.
    const QString tried = panel->lbBacktestTriesCount->text();
    form.PanelMain->poleSharyEnable->setText(u"1 .. 30"_s);
    panel->btnBacktest->click();
    QVERIFY(!app.Controller().Work().IsRunning());
    QCOMPARE(app.host.Messages,
             QStringList{u"Доступные шары: \"..\": перечислите шары по одному (\"1 2 3\"), а не "
                         u"диапазоном."_s});
    QCOMPARE(panel->lbBacktestTriesCount->text(), tried);
  }
  // 20 of 80, with the default filters: refused with the forecast's message, nothing run, no
  // chain counted; the menu item is off.
  const QString keno = CopyExample(m_dir, u"20x80 hungary keno.txt"_s, u"20x80 keno.txt"_s);
  TSettings().WriteSetting(QString::fromUtf16(kSettingReopen[0]), keno);
  TRunningApp app;
  TPanelPrognoz* panel = app.form->Panel<TPanelPrognoz>();
  QCOMPARE(app.Controller().Lottery().BallsInDraw, 20);
  QVERIFY(!app.Item(u"menuBacktest"_s)->isEnabled());
  panel->btnBacktest->click();
  QVERIFY(!app.Controller().Work().IsRunning());
  QCOMPARE(app.host.Messages, QStringList{*ForecastRefusal(app.Controller().Lottery())});
  QVERIFY(app.host.Messages.constFirst().startsWith(
      u"у лотереи 20 из 80 — 3\u00A0535\u00A0316\u00A0142\u00A0212\u00A0174\u00A0320 "
      "комбинаций"_s));
  QCOMPARE(panel->lbBacktestTriesCount->text(), u"0"_s);
  QVERIFY(View(app).Pane().Charts == nullptr);
}
