/*
 * Tests the analysis panels of the main form by running the application on a copy of the 5x36
 * example, which has 400 draws. Each test triggers menu commands or changes panel controls, waits
 * with Settle for the background report to end, and then compares the result pane with the report
 * the engine writes for the current controls. Some tests also check known lines and coloured runs.
 * Qt Test calls init before every test, so each TRunningApp starts from cleared settings that
 * reopen the same copied file. The helpers read the pane through its styled runs. kCommands ties
 * each menu command to its panel, its analysis code and one known report line.
 */
#include "AnalysisPanelsTests.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <algorithm>

#include "ShellTestSupport.h"
#include "engine/analyses/Differences.h"
#include "engine/analyses/EvenSleepy.h"
#include "engine/analyses/FirstLastSum.h"
#include "engine/analyses/HotColdReport.h"
#include "engine/analyses/Repeats.h"
#include "engine/base/Language.h"
#include "engine/base/Settings.h"
#include "engine/forecast/LotteryMenus.h"
#include "gui/panels/AnalysisPanel.h"
#include "gui/panels/PanelControls.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/analysis/PanelBias.h"
#include "gui/panels/analysis/PanelDifferences.h"
#include "gui/panels/analysis/PanelEvenConsecutive.h"
#include "gui/panels/analysis/PanelFirstLastSum.h"
#include "gui/panels/analysis/PanelHotCold.h"
#include "gui/panels/analysis/PanelRandomness.h"
#include "gui/panels/analysis/PanelRepeats.h"
#include "gui/panels/draws/PanelImport.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

namespace {

// ColouredRuns compares run colours with these values exactly, so a report that marks balls in any
// other shade finds no runs.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The value of the main panel's next-draw spin box is the T passed to each panel's Params. It is
// 401 right after the 400-draw example opens.
int NextTira(const TRunningApp& app) { return app.form->PanelMain->seNextTira->value(); }

// The report of the active analysis as the engine writes it for its panel's controls.
TReportPane Expected(const TRunningApp& app) {
  auto* panel = qobject_cast<TReportPanel*>(app.Controller().ActivePanel());
  // When the active panel is not a report panel, the pane stays empty, so the comparison then
  // expects an empty view.
  TReportPane pane;
  if (panel != nullptr)
    WriteReport(&app.Controller().Lottery(),
                panel->Params(NextTira(app), app.host.DecimalSeparator()), pane);
  return pane;
}

// Every helper reads the report through this editor's Pane, not through the widget's plain text,
// so styles can be checked too.
const TReportView& View(const TRunningApp& app) {
  return *app.form->PanelShowResult->RichEditShowResult;
}

// Asking past the end gives an empty string, so a check of a missing line fails as a mismatch
// instead of reading out of range. For example, on a 10-line pane, PaneLine(app, 14) returns "".
QString PaneLine(const TRunningApp& app, int line) {
  return line < View(app).Pane().LineCount() ? View(app).Pane().Line(line) : QString();
}

// After the running report (and a re-run it queued) ended, the pane holds exactly the
// engine's report for the controls as they are now: every line and every styled run.
void VerifyPaneShows(const TRunningApp& app, int code) {
  // Settle must come first. Until the running report and any re-run it queued have ended, the pane
  // may still hold an earlier report.
  app.Settle();
  QVERIFY(!app.Controller().Work().IsRunning());
  QCOMPARE(app.Controller().ActiveAnalysis(), code);
  // The expected report is built fresh from the controls as they are now, so a re-run that read
  // stale control values fails here.
  VerifyViewShowsPane(View(app), Expected(app));
}

// The texts of the runs of the line drawn in this colour (and bold, when asked).
QStringList ColouredRuns(const TRunningApp& app, int line, const QColor& color,
                         bool boldOnly = false) {
  QStringList texts;
  const TReportPane& pane = View(app).Pane();
  if (line >= pane.LineCount()) return texts;
  // Runs with no colour are skipped. Bold is tested as the fsBold bit of Style, and a missing
  // Style counts as 0, which means not bold.
  for (const TStyledRun& run : ResolveRuns(pane.LineAt(line))) {
    if (!run.Color || ToColor(*run.Color) != color) continue;
    if (boldOnly && (run.Style.value_or(0) & fsBold) == 0) continue;
    // The text is cut from the line by the run's Start and Length, so it keeps any padding inside
    // the run, such as the leading space of a one-digit ball.
    texts.append(pane.Line(line).mid(run.Start, run.Length));
  }
  return texts;
}

// Returns true at the first line with a run of the colour. An empty pane gives false.
bool AnyLineHasColour(const TRunningApp& app, const QColor& color) {
  for (int line = 0; line < View(app).Pane().LineCount(); ++line)
    if (!ColouredRuns(app, line, color).isEmpty()) return true;
  return false;
}

// The numbers in the texts (marked runs of neighbouring one-digit balls may join).
iArray NumbersOf(const QStringList& texts) {
  iArray numbers;
  // Splitting on spaces separates balls joined in one run. For example, the texts {" 7", "12 30"}
  // give the sorted list {7, 12, 30}.
  for (const QString& text : texts)
    for (const QString& number : text.split(u' ', Qt::SkipEmptyParts))
      numbers.push_back(number.toInt());
  // Sorting makes the result comparable element by element with SortedBalls, whatever order the
  // pane lists the balls in.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

iArray SortedBalls(const TRunningApp& app, int draw) {
  // The balls are sorted so they can be compared directly with NumbersOf.
  iArray balls = app.Controller().Lottery().DrawBalls(draw);
  std::sort(balls.begin(), balls.end());
  return balls;
}

// The commands with a known line of their report at T = 401 (the next draw of the
// 400-draw example) and at T = 395.
struct TCommandRow {
  // Object name of the menu action passed to Trigger.
  const char16_t* Item;
  // Object name looked up with AnalysisPanel.
  const char16_t* Panel;
  // The value ActiveAnalysis must report after the command.
  int Code;
  // Index of the pane line compared with AtNext and At395.
  int Line;
  const char16_t* AtNext;  // the line at T = 401
  const char16_t* At395;   // the line at T = 395
};

// The ranges shift with T. Even lists draws 381-400 at T = 401 and 375-394 at T = 395, always the
// 20 draws ending at T - 1. The Difference line holds no draw number, so it reads the same at both
// T.
constexpr TCommandRow kCommands[] = {
    {u"menuHotCold", u"PanelHotCold", aaHotCold, 2,
     u"                         Win.Total     Шары для тиража #401",
     u"                         Win.Total     Шары для тиража #395"},
    {u"menuEven", u"PanelEven", aaEven, 0,
     u"Статистика выпадения \"Четных\" Шаров. Тиражи # 381-400",
     u"Статистика выпадения \"Четных\" Шаров. Тиражи # 375-394"},
    {u"menuSleepy", u"PanelSleepy", aaSleepy, 0,
     u"Статистика выпадения \"Слипов\". Тиражи # 381-400",
     u"Статистика выпадения \"Слипов\". Тиражи # 375-394"},
    {u"menuFirstBall", u"PanelFirstBall", aaFirstBall, 6,
     u"                             <-- <-- # 400 - 301. История (History)",
     u"                             <-- <-- # 394 - 295. История (History)"},
    {u"menuSummaBalls", u"PanelSummaBalls", aaSum, 0, u"Сумма Шаров тиража # 381-400",
     u"Сумма Шаров тиража # 375-394"},
    {u"menuSumForBets", u"PanelSumForBets", aaSumForBets, 0,
     u"The \"Sum For Bets\" analisys and statistic for the draws # 301-400",
     u"The \"Sum For Bets\" analisys and statistic for the draws # 295-394"},
    {u"menuDifference", u"PanelDifference", aaDifferences, 0, u"Разницы (Difference):",
     u"Разницы (Difference):"},
    {u"menuRandomness", u"PanelRandomness", aaRandomness, 1,
     u"Тиражи 1 - 400 до тиража 401 (всего 400), 5 из 36.",
     u"Тиражи 1 - 394 до тиража 395 (всего 394), 5 из 36."},
    {u"menuBias", u"PanelBias", aaBias, 1, u"Тиражи 1 - 400 до тиража 401 (всего 400), 5 из 36.",
     u"Тиражи 1 - 394 до тиража 395 (всего 394), 5 из 36."},
    {u"menuRepeats", u"PanelLastTira", aaRepeats, 2,
     u"                         Win.Total     Шары для тиража #401",
     u"                         Win.Total     Шары для тиража #395"},
};

}  // namespace

// Clearing all settings and then filling only the first reopen slot makes every TRunningApp open
// the same fresh copy. The research access code written under kSettingProf makes the Sum for Bets
// command available.
void TAnalysisPanelsTest::init() {
  TSettings settings;
  settings.ClearAll();
  const QString file = CopyExample(m_dir, u"5x36 sample.txt"_s, u"5x36 panels.txt"_s);
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]), file);
  // Sum for Bets lives in the research menu.
  settings.WriteSetting(QString::fromUtf16(kSettingProf), QString::fromUtf16(kResearchAccessCode));
}

// Builds a bare form and controller with no lottery open, then checks each panel's controls. It
// checks the default values and ranges of the spin edits, the Russian captions of labels, switches
// and panels, and that the typed accessors return the named widgets.
void TAnalysisPanelsTest::panelsCarryTheirControls() {
  TScriptedHost host;
  TfrmMain form;  // as created, before any lottery is opened
  const TController controller(form, host);
  // In Russian: its captions over their English glosses (English: ControlInventoryTests).
  const TLanguageScope russian(TLanguage::Russian);
  // Retranslate is called after the Russian scope is set, so the captions checked below come out
  // in Russian.
  form.Retranslate();

  // Where each one sits: ControlInventoryTests.
  const struct {
    const char16_t* Name;
    int Value, Min, Max, MaxLength;
  } spinEdits[] = {
      {u"seHotColdHistory", 100, 1, 9999, 4},
      {u"seHotColdOkno", 21, 1, 9999, 4},
      {u"seEvenHistory", 100, 1, 9999, 4},
      {u"seSleepyHistory", 100, 1, 9999, 4},
      {u"seFirstBallHistory", 100, 1, 9999, 4},
      {u"seSummaBallsHistory", 100, 1, 9999, 4},
      {u"seSumForBetsHistory", 100, 1, 9999, 4},
      {u"seSumForBetsLevel", 82, 5, 300, 3},
      {u"seDifferenceHistory", 100, 1, 2000, 4},
      {u"seRepeatsHistory", 100, 1, 9999, 4},
      {u"seRepeatsCount", 1, 1, 99, 2},
      {u"seRepeatsOtstup", 1, 1, 999, 3},
      {u"seRandomnessHistory", 1000, 1, 99999, 5},
      {u"seBiasHistory", 1000, 1, 99999, 5},
  };
  // For each spin edit the test checks the initial value, the range and the digit limit, and then
  // that out-of-range values are clamped. For seSumForBetsLevel, 301 becomes 300 and 4 becomes 5.
  for (const auto& row : spinEdits) {
    const QString name = QString::fromUtf16(row.Name);
    auto* spinEdit = form.findChild<QSpinBox*>(name);
    QVERIFY2(spinEdit != nullptr, qPrintable(name));
    QCOMPARE(spinEdit->value(), row.Value);
    QCOMPARE(spinEdit->minimum(), row.Min);
    QCOMPARE(spinEdit->maximum(), row.Max);
    // In every row, MaxLength equals the number of digits in Max: 9999 gives 4, 300 gives 3, 99999
    // gives 5.
    QCOMPARE(SpinEditMaxLength(spinEdit), row.MaxLength);
    // Values beyond the range are taken as the nearest bound.
    spinEdit->setValue(row.Max + 1);
    QCOMPARE(spinEdit->value(), row.Max);
    spinEdit->setValue(row.Min - 1);
    QCOMPARE(spinEdit->value(), row.Min);
  }
  // The members are the named widgets.
  QCOMPARE(form.Panel<TPanelHotCold>()->seHotColdOkno->objectName(), u"seHotColdOkno"_s);
  QCOMPARE(form.Panel<TPanelLastTira>()->seRepeatsOtstup->objectName(), u"seRepeatsOtstup"_s);
  QCOMPARE(form.Panel<TPanelSumForBets>()->seSumForBetsLevel->objectName(), u"seSumForBetsLevel"_s);

  const struct {
    const char16_t* Name;
    const char16_t* Text;
  } labels[] = {
      {u"lbHotColdHistory", u"История"},     {u"lbHotColdHistoryEng", u"History"},
      {u"lbHotColdOkno", u"Окно"},           {u"lbHotColdOknoEng", u"Okno"},
      {u"lbEvenHistory", u"История"},        {u"lbEvenHistoryEng", u"History"},
      {u"lbSleepyHistory", u"История"},      {u"lbSleepyHistoryEng", u"History"},
      {u"lbFirstBallHistory", u"История"},   {u"lbFirstBallHistoryEng", u"History"},
      {u"lbSummaBallsHistory", u"История"},  {u"lbSummaBallsHistoryEng", u"History"},
      {u"lbSumForBetsHistory", u"History"},  {u"lbSumForBetsLevel", u"Win Level"},
      {u"lbDifferenceHistory", u"История"},  {u"lbDifferenceHistoryEng", u"History"},
      {u"lbRepeatsHistory", u"История"},     {u"lbRepeatsHistoryEng", u"History"},
      {u"lbRepeatsCount", u"Число тиражей"}, {u"lbRepeatsCountEng", u"Number of the Draws"},
      {u"lbRepeatsOtstup", u"Отступ"},       {u"lbRepeatsOtstupEng", u"Indent"},
      {u"lbRandomnessHistory", u"История"},  {u"lbRandomnessHistoryEng", u"History"},
      {u"lbBiasHistory", u"История"},        {u"lbBiasHistoryEng", u"History"},
  };
  // Most labels come as a Russian caption with an English gloss in a separate "Eng" label. The Sum
  // for Bets labels exist only in English.
  for (const auto& row : labels) {
    auto* label = form.findChild<QLabel*>(QString::fromUtf16(row.Name));
    QVERIFY2(label != nullptr, qPrintable(QString::fromUtf16(row.Name)));
    QCOMPARE(label->text(), QString::fromUtf16(row.Text));
  }

  const struct {
    const char16_t* Name;
    const char16_t* Text;
    bool Checked;
  } switches[] = {
      {u"checkHotColdMarkov", u"Цепи Маркова", false},
      {u"checkHotColdWinCode", u"ВинКод (WinCode)", false},
      {u"checkHotColdFrequencyTable", u"Частота (Frequency)", false},
      {u"checkHotColdSort", u"Sort", false},
      {u"checkFirstBallSort", u"Сортировка (Sort)", false},
      {u"checkFirstBallSeriesShow", u"Серия (Series)", false},
      {u"checkSummaBallsSort", u"Сортировка (Sort)", true},
      {u"checkDifferenceWinCode", u"ВинКод (WinCode)", false},
      {u"checkDifferenceSource", u"Зоны (Zone)", false},
      {u"rbSumForBetsLowLevel", u"<= (Low)", true},
      {u"rbSumForBetsHighLevel", u">= (High)", false},
  };
  // QAbstractButton matches both the check boxes and the radio buttons. The defaults have only the
  // Sum sort and the low level checked.
  for (const auto& row : switches) {
    auto* button = form.findChild<QAbstractButton*>(QString::fromUtf16(row.Name));
    QVERIFY2(button != nullptr, qPrintable(QString::fromUtf16(row.Name)));
    QCOMPARE(button->text(), QString::fromUtf16(row.Text));
    QCOMPARE(button->isChecked(), row.Checked);
  }
  // The high level must be a radio button. sumForBetsLevelIsReadAtTheNextRun relies on checking it
  // to clear the low button.
  QVERIFY(qobject_cast<QRadioButton*>(form.Panel<TPanelSumForBets>()->rbSumForBetsHighLevel) !=
          nullptr);

  QCOMPARE(form.Panel<TPanelHotCold>()->Caption(),
           u"Горячие. Теплые. Холодные. (Hot. Warm. Cold)"_s);
  QCOMPARE(form.Panel<TPanelEven>()->Caption(), u"Четные (Even)"_s);
  QCOMPARE(form.Panel<TPanelSleepy>()->Caption(), u"Слипы (Consecutive numbers)"_s);
  QCOMPARE(form.Panel<TPanelFirstBall>()->Caption(),
           u"Первый Шар (First ball) / Последний Шар (Last ball)"_s);
  QCOMPARE(form.Panel<TPanelSummaBalls>()->Caption(), u"Сумма Шаров (Sum)"_s);
  QCOMPARE(form.Panel<TPanelSumForBets>()->Caption(), u"Sum for Bets"_s);
  QCOMPARE(form.Panel<TPanelDifference>()->Caption(), u"Разницы (Difference)"_s);
  QCOMPARE(form.Panel<TPanelLastTira>()->Caption(), u"Повторы (Repeats)"_s);
  QCOMPARE(form.Panel<TPanelRandomness>()->Caption(), u"Случайность (Randomness)"_s);
  QCOMPARE(form.Panel<TPanelBias>()->Caption(), u"Смещение каждого шара (Bias of each ball)"_s);
  // Looking a panel up by object name must yield the same object as the typed accessor.
  QCOMPARE(form.AnalysisPanel(u"PanelLastTira"_s), form.Panel<TPanelLastTira>());
}

// The hot/cold window is set from the open lottery. It is 72 for the 5x36 example, 75 for the 6x45
// file, and the spin box minimum 1 when no lottery is open.
void TAnalysisPanelsTest::hotColdWindowIsTheHotWindowOfTheOpenLottery() {
  {
    TRunningApp app;
    QCOMPARE(app.Controller().Lottery().MaxBall, 36);
    QCOMPARE(app.form->Panel<TPanelHotCold>()->seHotColdOkno->value(), 72);
    // Opening sets it quietly: no report runs.
    QVERIFY(!app.Controller().Work().IsRunning());
    app.form->Panel<TPanelHotCold>()->seHotColdOkno->setValue(30);
    // Reopening from the first recent-file slot overwrites the user's 30.
    app.Trigger(u"menuReopen01"_s);  // every opening sets it again
    QCOMPARE(app.form->Panel<TPanelHotCold>()->seHotColdOkno->value(), 72);
  }
  const QString korea = CopyExample(m_dir, u"6x45 korea lotto.txt"_s, u"6x45 okno.txt"_s);
  TSettings().WriteSetting(QString::fromUtf16(kSettingReopen[0]), korea);
  {
    TRunningApp app;
    QCOMPARE(app.form->Panel<TPanelHotCold>()->seHotColdOkno->value(), 75);
  }
  // No lottery at all (the first start's dialog cancelled): P = 0, raised to the minimum.
  TSettings().ClearAll();
  {
    TRunningApp app;
    // With cleared settings no file is reopened and MaxBall is 0. The derived window of 0 is
    // clamped to the spin box minimum of 1.
    QCOMPARE(app.Controller().Lottery().MaxBall, 0);
    QCOMPARE(app.form->Panel<TPanelHotCold>()->seHotColdOkno->value(), 1);
  }
}

// Each command must start its report in the background, so IsRunning is true right after Trigger.
// After Settle, the command's panel takes the place of PanelEmpty, the pane matches the engine's
// report, the known line matches, and the caret is reset.
void TAnalysisPanelsTest::menuCommandsShowTheirPanelsAndRunTheirReports() {
  TRunningApp app;
  QCOMPARE(NextTira(app), 401);
  for (const TCommandRow& row : kCommands) {
    const QString item = QString::fromUtf16(row.Item);
    app.Trigger(item);
    QVERIFY2(app.Controller().Work().IsRunning(), qPrintable(item));  // in the background
    app.Settle();
    TAnalysisPanel* panel = app.form->AnalysisPanel(QString::fromUtf16(row.Panel));
    QVERIFY2(panel->isVisible(), qPrintable(item));
    // The analysis panel occupies exactly the slot that PanelEmpty defines.
    QCOMPARE(panel->geometry(), app.form->PanelEmpty->geometry());
    QVERIFY(app.form->PanelMain->isVisible());
    QVERIFY(app.form->PanelShowResult->isVisible());
    VerifyPaneShows(app, row.Code);
    QCOMPARE(PaneLine(app, row.Line), QString::fromUtf16(row.AtNext));
    // After each report, the caret must equal a default-constructed TPanePosition.
    QCOMPARE(View(app).Caret(), TPanePosition{});
  }
  // Known lines of the next draw, which has no balls yet.
  app.Trigger(u"menuFirstBall"_s);
  app.Settle();
  QCOMPARE(PaneLine(app, 1), QString(79, u'='));
  QCOMPARE(PaneLine(app, 3), u"Первый шар тиража #401 : ???"_s);
  app.Trigger(u"menuDifference"_s);
  app.Settle();
  QCOMPARE(PaneLine(app, 14), u"ВинКод Разниц для тиража #401: ???"_s);
  app.Trigger(u"menuRepeats"_s);
  app.Settle();
  // The repeat count defaults to 1. With no balls in draw 401, the repeats line counts 0 and marks
  // nothing red.
  QCOMPARE(PaneLine(app, 0), u"Повторы предыдущих 1 тиражей."_s);
  QVERIFY(PaneLine(app, 3).startsWith(u"Повторы:    0."_s));
  QVERIFY(ColouredRuns(app, 3, kRed).isEmpty());
}

// Sets T = 400 so that the draw being forecast exists in the file and each report can mark its
// balls.
void TAnalysisPanelsTest::reportsMarkTheirBallsInThePane() {
  TRunningApp app;
  const TLottery& lottery = app.Controller().Lottery();
  // With no analysis chosen yet, changing T has nothing to re-run.
  app.form->PanelMain->seNextTira->setValue(400);  // no analysis chosen yet: nothing runs
  QVERIFY(!app.Controller().Work().IsRunning());

  // Hot/Warm/Cold: every ball of draw 400 is red in the list of its class.
  app.Trigger(u"menuHotCold"_s);
  VerifyPaneShows(app, aaHotCold);
  QStringList red;
  for (int line = 3; line <= 5; ++line) red += ColouredRuns(app, line, kRed);
  QCOMPARE(NumbersOf(red), SortedBalls(app, 400));

  // Repeats: the balls of draw 400 that draw 399 had are red in the source list.
  app.Trigger(u"menuRepeats"_s);
  VerifyPaneShows(app, aaRepeats);
  const iArray repeated = NumbersOf(ColouredRuns(app, 3, kRed));
  // The red count must equal Win from RepeatsOf with count 1 and indent 1, the panel defaults, and
  // every red ball must occur in draw 399.
  QCOMPARE(static_cast<int>(repeated.size()), RepeatsOf(lottery, 400, 1, 1).Win);
  for (const int ball : repeated) {
    const iArray before = lottery.DrawBalls(399);
    QVERIFY(std::find(before.begin(), before.end(), ball) != before.end());
  }

  // Even: the even balls of the listed draws are bold blue (two characters from the digit).
  app.Trigger(u"menuEven"_s);
  VerifyPaneShows(app, aaEven);
  const QStringList blue = ColouredRuns(app, 3, kBlue, true);  // draw 380
  QCOMPARE(blue.size(), EvenCount(lottery, 380));
  for (const QString& run : blue) {
    // Each bold blue run is the ball padded to two characters, for example " 4", so it is trimmed
    // before parsing.
    QCOMPARE(run.size(), 2);
    QCOMPARE(run.trimmed().toInt() % 2, 0);
  }

  // Consecutive: the balls of the pairs are bold blue.
  app.Trigger(u"menuSleepy"_s);
  VerifyPaneShows(app, aaSleepy);
  int line = 3;
  while (line < 23 && SleepyCount(lottery, 377 + line) == 0) ++line;
  QVERIFY(line < 23);  // some draw of 380 ... 399 has neighbours
  QVERIFY(!ColouredRuns(app, line, kBlue, true).isEmpty());

  // First / Last ball and Sum: the value of draw 400 is red in the frequency tables.
  app.Trigger(u"menuFirstBall"_s);
  VerifyPaneShows(app, aaFirstBall);
  QCOMPARE(PaneLine(app, 3),
           u"Первый шар тиража #400 : "_s + QString::number(FirstBall(lottery, 400)));
  QVERIFY(AnyLineHasColour(app, kRed));
  app.Trigger(u"menuSummaBalls"_s);
  VerifyPaneShows(app, aaSum);
  QVERIFY(AnyLineHasColour(app, kRed));
}

// Every control change re-runs the shown report. The line widths grow by a fixed step per draw of
// history: 7 characters for Hot/Cold and 3 for Even, Sleepy, First Ball and Difference.
void TAnalysisPanelsTest::parameterChangesRerunTheShownReport() {
  TRunningApp app;
  TfrmMain& form = *app.form;

  app.Trigger(u"menuHotCold"_s);
  app.Settle();
  // A history of 3 covers draws 400, 399 and 398, as the header line shows.
  form.Panel<TPanelHotCold>()->seHotColdHistory->setValue(3);
  VerifyPaneShows(app, aaHotCold);
  QCOMPARE(PaneLine(app, 9),
           u"                             <-- <-- # 400 - 398. История (History) Win.Total"_s);
  // 28 + 3 * 7 = 49 characters: a 28-character label plus 7 columns for each of the three draws.
  QCOMPARE(PaneLine(app, 10).size(), 28 + 3 * 7);
  // The line count of the plain report is kept so the test can show that Markov chains add lines.
  const int plainLines = View(app).Pane().LineCount();
  form.Panel<TPanelHotCold>()->checkHotColdMarkov->setChecked(true);
  VerifyPaneShows(app, aaHotCold);
  QVERIFY(View(app).Pane().LineCount() > plainLines);
  QVERIFY(app.form->PanelShowResult->Text().contains(u"Цепи Маркова. Горячие Шары."_s));
  // Four changes are made in a row. Only the final combination must be shown once everything
  // settles.
  form.Panel<TPanelHotCold>()->seHotColdOkno->setValue(10);
  form.Panel<TPanelHotCold>()->checkHotColdFrequencyTable->setChecked(true);
  form.Panel<TPanelHotCold>()->checkHotColdSort->setChecked(true);
  form.Panel<TPanelHotCold>()->checkHotColdWinCode->setChecked(true);
  VerifyPaneShows(app, aaHotCold);

  app.Trigger(u"menuEven"_s);
  form.Panel<TPanelEven>()->seEvenHistory->setValue(5);
  VerifyPaneShows(app, aaEven);
  QVERIFY(PaneLine(app, 29).startsWith(u"Четные (Even):             "_s));
  // 27 + 5 * 3 = 42: a 27-character label and 3 columns for each of the 5 draws.
  QCOMPARE(PaneLine(app, 29).size(), 27 + 5 * 3);

  app.Trigger(u"menuSleepy"_s);
  form.Panel<TPanelSleepy>()->seSleepyHistory->setValue(7);
  VerifyPaneShows(app, aaSleepy);
  QVERIFY(PaneLine(app, 29).startsWith(u"Слипы (Consecutive):       "_s));
  QCOMPARE(PaneLine(app, 29).size(), 27 + 7 * 3);

  app.Trigger(u"menuFirstBall"_s);
  form.Panel<TPanelFirstBall>()->seFirstBallHistory->setValue(10);
  VerifyPaneShows(app, aaFirstBall);
  QCOMPARE(PaneLine(app, 7).size(), 27 + 10 * 3);
  form.Panel<TPanelFirstBall>()->checkFirstBallSort->setChecked(true);
  VerifyPaneShows(app, aaFirstBall);
  form.Panel<TPanelFirstBall>()->checkFirstBallSeriesShow->setChecked(true);
  VerifyPaneShows(app, aaFirstBall);

  app.Trigger(u"menuSummaBalls"_s);
  app.Settle();
  // Sort is on by default, so the sorted report is captured before it is turned off.
  const QString sorted = form.PanelShowResult->Text();
  form.Panel<TPanelSummaBalls>()->checkSummaBallsSort->setChecked(false);
  VerifyPaneShows(app, aaSum);
  QVERIFY(form.PanelShowResult->Text() != sorted);
  form.Panel<TPanelSummaBalls>()->seSummaBallsHistory->setValue(4);
  VerifyPaneShows(app, aaSum);
  // A history of 4 shows the range 400 - 397.
  QCOMPARE(PaneLine(app, 27),
           u"                             <-- <-- # 400 - 397. История (History)"_s);

  app.Trigger(u"menuSumForBets"_s);
  form.Panel<TPanelSumForBets>()->seSumForBetsHistory->setValue(10);
  VerifyPaneShows(app, aaSumForBets);
  // A history of 10 moves the range to draws 391-400.
  QCOMPARE(PaneLine(app, 0),
           u"The \"Sum For Bets\" analisys and statistic for the draws # 391-400"_s);

  app.Trigger(u"menuDifference"_s);
  form.Panel<TPanelDifference>()->checkDifferenceWinCode->setChecked(true);
  VerifyPaneShows(app, aaDifferences);
  // The default Difference history of 100 gives the range 400 - 301.
  QCOMPARE(PaneLine(app, 18),
           u"                             <-- <-- # 400 - 301. История (History) WinCode"_s);
  form.Panel<TPanelDifference>()->seDifferenceHistory->setValue(20);
  VerifyPaneShows(app, aaDifferences);
  QVERIFY(PaneLine(app, 19).startsWith(u"ВинКод (Win in Zone1):     "_s));
  // 27 + 20 * 3 = 87 characters for a history of 20.
  QCOMPARE(PaneLine(app, 19).size(), 27 + 20 * 3);
  form.Panel<TPanelDifference>()->checkDifferenceSource->setChecked(true);
  VerifyPaneShows(app, aaDifferences);
  QVERIFY(form.PanelShowResult->Text().contains(u"Разницы по Зонам:"_s));

  app.Trigger(u"menuRepeats"_s);
  form.Panel<TPanelLastTira>()->seRepeatsCount->setValue(3);
  VerifyPaneShows(app, aaRepeats);
  QCOMPARE(PaneLine(app, 0), u"Повторы предыдущих 3 тиражей."_s);
  form.Panel<TPanelLastTira>()->seRepeatsOtstup->setValue(2);
  VerifyPaneShows(app, aaRepeats);
  QVERIFY(PaneLine(app, 9).endsWith(u"Отступ (Indent) = 2"_s));
  form.Panel<TPanelLastTira>()->seRepeatsHistory->setValue(6);
  VerifyPaneShows(app, aaRepeats);
  // 12 + 6 * 3 = 30 characters: a 12-character label and 3 columns for each of the 6 draws.
  QCOMPARE(PaneLine(app, 10).size(), 12 + 6 * 3);

  // Every bound control re-runs the active analysis, not its own panel's report.
  const QString repeats = form.PanelShowResult->Text();
  form.Panel<TPanelEven>()->seEvenHistory->setValue(50);
  form.Panel<TPanelHotCold>()->checkHotColdMarkov->setChecked(false);
  VerifyPaneShows(app, aaRepeats);
  QCOMPARE(form.PanelShowResult->Text(), repeats);
}

// Changing the level and the high/low choice starts no run. They are read only when the next run
// starts, here one triggered by the history edit.
void TAnalysisPanelsTest::sumForBetsLevelIsReadAtTheNextRun() {
  TRunningApp app;
  TPanelSumForBets* panel = app.form->Panel<TPanelSumForBets>();
  app.Trigger(u"menuSumForBets"_s);
  VerifyPaneShows(app, aaSumForBets);
  const QString low82 = app.form->PanelShowResult->Text();

  panel->seSumForBetsLevel->setValue(60);
  panel->rbSumForBetsHighLevel->setChecked(true);
  QVERIFY(!panel->rbSumForBetsLowLevel->isChecked());
  // Nothing runs, and the pane still holds the report for the low level of 82.
  QVERIFY(!app.Controller().Work().IsRunning());
  QCOMPARE(app.form->PanelShowResult->Text(), low82);

  panel->seSumForBetsHistory->setValue(50);
  VerifyPaneShows(app, aaSumForBets);
  QString hits = u"Win/Lost Seria: "_s;
  for (int draw = 400; draw > 350; --draw)
    hits += QString::number(SumForBetsHit(SumOfBalls(app.Controller().Lottery(), draw), 60, true)) +
            u' ';
  QCOMPARE(PaneLine(app, 8), hits);
}

// For each command, moving T to 395 and back to 401 must re-run its report, and the known line
// must follow T.
void TAnalysisPanelsTest::nextDrawChangesRerunTheShownReport() {
  TRunningApp app;
  QSpinBox* seNextTira = app.form->PanelMain->seNextTira;
  for (const TCommandRow& row : kCommands) {
    app.Trigger(QString::fromUtf16(row.Item));
    app.Settle();
    seNextTira->setValue(395);
    VerifyPaneShows(app, row.Code);
    QCOMPARE(PaneLine(app, row.Line), QString::fromUtf16(row.At395));
    seNextTira->setValue(401);
    VerifyPaneShows(app, row.Code);
    QCOMPARE(PaneLine(app, row.Line), QString::fromUtf16(row.AtNext));
  }
  // A command that leaves the analysis unchanged: the draw still re-runs the last analysis.
  app.Trigger(u"menuCalculator"_s);
  QVERIFY(app.form->PanelShowResult->Text().isEmpty());
  seNextTira->setValue(398);
  VerifyPaneShows(app, aaRepeats);
  QCOMPARE(PaneLine(app, 2), u"                         Win.Total     Шары для тиража #398"_s);
  QVERIFY(app.form->AnalysisPanel(u"PanelCalculator"_s)->isVisible());
}

// A first change with history 9999 starts a long run. The changes made during it are queued, and
// only one re-run follows, using the last values: history 12 with WinCode.
void TAnalysisPanelsTest::changesDuringAReportGiveOneRerunWithTheLastValues() {
  TRunningApp app;
  TPanelHotCold* panel = app.form->Panel<TPanelHotCold>();
  app.Trigger(u"menuHotCold"_s);
  app.Settle();
  // Typing into the history edit: each value starts or queues a run; the last one shows.
  panel->seHotColdHistory->setValue(9999);
  QVERIFY(app.Controller().Work().IsRunning());
  panel->seHotColdHistory->setValue(1);
  panel->seHotColdHistory->setValue(12);
  panel->checkHotColdWinCode->setChecked(true);
  VerifyPaneShows(app, aaHotCold);
  // 28 + 12 * 7 = 112 characters, which shows the final history of 12 was used.
  QCOMPARE(PaneLine(app, 10).size(), 28 + 12 * 7);
  QCOMPARE(app.form->statusBar()->currentMessage(), QString());  // superseded, not cancelled
  // Menu commands are refused while a report runs (the pane has one writer).
  panel->seHotColdHistory->setValue(9999);
  app.Trigger(u"menuEven"_s);
  QVERIFY(panel->isVisible());
  VerifyPaneShows(app, aaHotCold);
}

void TAnalysisPanelsTest::longReportsRunInTheBackground() {
  TRunningApp app;
  app.Trigger(u"menuDifference"_s);
  QVERIFY(app.Controller().Work().IsRunning());
  // The next-draw spin box is disabled while the report runs and enabled again after it.
  QVERIFY(!app.form->PanelMain->seNextTira->isEnabled());  // busy while it runs
  app.Settle();
  QVERIFY(app.form->PanelMain->seNextTira->isEnabled());
  app.form->Panel<TPanelDifference>()->checkDifferenceWinCode->setChecked(true);
  app.Settle();
  app.form->Panel<TPanelDifference>()->seDifferenceHistory->setValue(2000);
  QVERIFY(app.Controller().Work().IsRunning());
  VerifyPaneShows(app, aaDifferences);
  QCOMPARE(PaneLine(app, 18),
           u"                             <-- <-- # 400 - -1599. История (History) WinCode"_s);

  app.Trigger(u"menuHotCold"_s);
  app.form->Panel<TPanelHotCold>()->seHotColdHistory->setValue(9999);
  VerifyPaneShows(app, aaHotCold);
  // 28 + 9999 * 7 = 70021 characters, all produced by the background run.
  QCOMPARE(PaneLine(app, 10).size(), 28 + 9999 * 7);
}

// The upload panel starts with option 01 checked, options 03 and 04 disabled and the upload button
// off. Recognising a pasted listing turns each draw into its number followed by the balls, each
// padded to width 3. Option 02 also appends the extra ball.
void TAnalysisPanelsTest::recognitionTurnsAPastedListingIntoDrawLines() {
  TRunningApp app;
  app.Trigger(u"menuBasesUpload"_s);
  TPanelUpload* panel = app.form->Panel<TPanelUpload>();
  QVERIFY(panel->isVisible());
  QVERIFY(panel->rbBasesUpload01->isChecked());
  QVERIFY(!panel->rbBasesUpload03->isEnabled() && !panel->rbBasesUpload04->isEnabled());
  QVERIFY(!panel->btnBasesUpload->isEnabled());
  QCOMPARE(panel->btnBasesRecognize->text(), u"Распознать"_s);

  const QString listing =
      u"Тираж №:  007143 от 08.12.2026\n4 11 19 27 33   2\n"
      "Тираж №:  007142 от 07.12.2026\n1 2 3 30 36   7"_s;
  app.form->PanelShowResult->EditShowResult->setPlainText(listing);
  QTest::mouseClick(panel->btnBasesRecognize, Qt::LeftButton);
  app.Settle();  // in the background, like every job of a panel
  // In the result, draw 007142 comes before 007143, the reverse of the listing's order.
  QCOMPARE(app.form->PanelShowResult->Text(),
           u"007142         1  2  3 30 36\n007143         4 11 19 27 33"_s);

  app.form->PanelShowResult->EditShowResult->setPlainText(listing);
  panel->rbBasesUpload02->click();
  QTest::mouseClick(panel->btnBasesRecognize, Qt::LeftButton);
  app.Settle();  // in the background, like every job of a panel
  QCOMPARE(app.form->PanelShowResult->Text(),
           u"007142         1  2  3 30 36  7\n007143         4 11 19 27 33  2"_s);

  // Nothing recognised: the user is told, not left with an empty pane.
  app.form->PanelShowResult->EditShowResult->setPlainText(u"no listing here"_s);
  QTest::mouseClick(panel->btnBasesRecognize, Qt::LeftButton);
  app.Settle();
  // value() on an empty list returns an empty string, so a missing message fails the check instead
  // of indexing out of range.
  QVERIFY(app.host.Messages.value(app.host.Messages.size() - 1)
              .startsWith(u"Распознано 0 строк тиражей"_s));
}

// Typing a number into a history edit must not run anything until Return is pressed, must then run
// exactly once, and must leave the keyboard focus in the field.
void TAnalysisPanelsTest::typedNumbersRunOnceWhenCompleteAndKeepTheKeyboard() {
  TRunningApp app;
  // Key clicks reach the focused widget only when the window is active.
  QVERIFY(QTest::qWaitForWindowActive(app.form.get()));
  for (const char16_t* item : {u"menuSummaBalls", u"menuDifference"}) {
    app.Trigger(QString::fromUtf16(item));
    app.Settle();
    // findChild returns the first spin box of the panel, which must be its History edit.
    auto* history = app.Controller().ActivePanel()->findChild<QSpinBox*>();
    QVERIFY(history != nullptr && history->objectName().endsWith(u"History"_s));
    history->setFocus();
    history->selectAll();
    const QString before = app.form->PanelShowResult->Text();
    QTest::keyClicks(history, u"45"_s);
    // Nothing runs for 4, nothing runs for 45 until the number is complete.
    QVERIFY(!app.Controller().Work().IsRunning());
    QCOMPARE(app.form->PanelShowResult->Text(), before);
    QTest::keyClick(history, Qt::Key_Return);
    QVERIFY(app.Controller().Work().IsRunning());
    VerifyPaneShows(app, app.Controller().ActiveAnalysis());
    QCOMPARE(history->value(), 45);
    // The keyboard stays in the field: the next digit goes there, not into the pane.
    QVERIFY(history->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == history);
    const QString report = app.form->PanelShowResult->Text();
    QTest::keyClicks(QApplication::focusWidget(), u"6"_s);
    QCOMPARE(app.form->PanelShowResult->Text(), report);
    // Return re-runs the report, and Settle leaves the app idle before the next command.
    QTest::keyClick(history, Qt::Key_Return);
    app.Settle();
  }
  // With click focus only, the result editor cannot take the keyboard from the fields through Tab.
  QCOMPARE(app.form->PanelShowResult->RichEditShowResult->focusPolicy(), Qt::ClickFocus);
}
