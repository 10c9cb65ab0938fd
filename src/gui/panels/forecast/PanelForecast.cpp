#include "gui/panels/forecast/PanelForecast.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/forecast/AvailableBallsFault.h"
#include "engine/forecast/Backtest.h"
#include "engine/forecast/ChainTries.h"
#include "engine/forecast/FilterDefaults.h"
#include "engine/forecast/FilterSet.h"
#include "engine/forecast/LotteryMenus.h"
#include "engine/lottery/FileKind.h"
#include "gui/panels/ControlDefaults.h"
#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// Two blocks, side by side where they fit: the six filters (check box, its English label,
// field) with the backtest's range under them, and the ten any-range filters (check box,
// set, "Win", numbers).
enum : int { kBox, kBoxLabel, kField };
enum : int { kRangeBox, kRangeField, kWinLabel, kWinField };

// The hints every filter's check box shares, and every free range's two fields.
constexpr const char* kUseFilter =
    QT_TRANSLATE_NOOP("Hints", "Use this filter in the next forecast");
constexpr const char* kBallSet = QT_TRANSLATE_NOOP("Hints", "A set of balls, e.g. \"1 .. 9\"");
constexpr const char* kBallSetWin =
    QT_TRANSLATE_NOOP("Hints", "Allowed numbers of balls from the set");

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbFilterChetnie", .RussianOnly = true},
    {.Name = u"lbFilterSleepy", .RussianOnly = true},
    {.Name = u"lbBacktest", .Caption = QT_TRANSLATE_NOOP("Captions", "Draws tested")},
    {.Name = u"checkFilterChetnie",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Even"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterChetnie",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Allowed numbers of even balls, e.g. \" 1 .. 4\""),
     .Busy = true},
    {.Name = u"checkFilterSleepy",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Consecutive"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterSleepy",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Allowed numbers of neighbouring pairs, e.g. \" 0 1\""),
     .Busy = true},
    {.Name = u"checkFilterSumBalls",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Sum"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterSumBalls",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Allowed sums, e.g. \" 72 .. 107\""),
     .Busy = true},
    {.Name = u"checkFilterFirstBall",
     .Caption = QT_TRANSLATE_NOOP("Captions", "First / Last ball"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterFirstBall",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Allowed first / last balls, e.g. \" 1 .. 10 / 25 .. 36\""),
     .Busy = true},
    {.Name = u"checkFilterHotCold",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Hot / Cold"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterHotCold",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Allowed hot/warm/cold codes, X for any digit, e.g. \"212  0XX\""),
     .Busy = true},
    {.Name = u"checkFilterDifferences",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Differences"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterDifferences",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Allowed difference zone codes, X for any digit"),
     .Busy = true},
    {.Name = u"seBacktestFrom",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The first draw the backtest tests; auto: the 100th before the last")},
    {.Name = u"seBacktestTo",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The last draw the backtest tests; auto: the last draw")},
    {.Name = u"btnBacktest",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Backtest"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Run these filters as of every draw of the range and judge them")},
    {.Name = u"lbBacktestTries", .Caption = QT_TRANSLATE_NOOP("Captions", "Chains tried:")},
    {.Name = u"lbBacktestTriesCount",
     .Hint =
         QT_TRANSLATE_NOOP("Hints",
                           "Distinct filter chains backtested on this history: the verdict "
                           "allows for every one, since one of many chains looks good by luck")},
    {.Name = u"btnBacktestReset",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Reset"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Count the chains tried on this history from none again")},
    {.Name = u"btnFilterSetSave",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Save set…"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Save these filters and the available balls as a file"),
     .Busy = true},
    {.Name = u"btnFilterSetLoad",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Load set…"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Set every filter and the available balls from a file"),
     .Busy = true},
    {.Name = u"checkFilterAnyRange0",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 0"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange0", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange0Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange1",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 1"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange1", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange1Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange2",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 2"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange2", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange2Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange3",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 3"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange3", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange3Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange4",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 4"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange4", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange4Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange5",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 5"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange5", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange5Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange6",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 6"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange6", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange6Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange7",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 7"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange7", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange7Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange8",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 8"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange8", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange8Win", .Hint = kBallSetWin, .Busy = true},
    {.Name = u"checkFilterAnyRange9",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Any range 9"),
     .Hint = kUseFilter,
     .Busy = true},
    {.Name = u"poleFilterAnyRange9", .Hint = kBallSet, .Busy = true},
    {.Name = u"poleFilterAnyRange9Win", .Hint = kBallSetWin, .Busy = true},
});

}  // namespace

TControlTable TPanelPrognoz::Controls() { return kControls; }

TPanelPrognoz::TPanelPrognoz(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  // Rows close together: every filter in view at 800 x 600, with the pane under them.
  Grid()->setVerticalSpacing(1);
  BuildFilters();
  BuildBacktestRange();
  BuildFilterSetButtons();
  m_anyRanges = AddBlock();
  m_anyRanges->setVerticalSpacing(1);
  BuildAnyRange(0, checkFilterAnyRange0, poleFilterAnyRange0, lbFilterAnyRange0Win,
                poleFilterAnyRange0Win);
  BuildAnyRange(1, checkFilterAnyRange1, poleFilterAnyRange1, lbFilterAnyRange1Win,
                poleFilterAnyRange1Win);
  BuildAnyRange(2, checkFilterAnyRange2, poleFilterAnyRange2, lbFilterAnyRange2Win,
                poleFilterAnyRange2Win);
  BuildAnyRange(3, checkFilterAnyRange3, poleFilterAnyRange3, lbFilterAnyRange3Win,
                poleFilterAnyRange3Win);
  BuildAnyRange(4, checkFilterAnyRange4, poleFilterAnyRange4, lbFilterAnyRange4Win,
                poleFilterAnyRange4Win);
  BuildAnyRange(5, checkFilterAnyRange5, poleFilterAnyRange5, lbFilterAnyRange5Win,
                poleFilterAnyRange5Win);
  BuildAnyRange(6, checkFilterAnyRange6, poleFilterAnyRange6, lbFilterAnyRange6Win,
                poleFilterAnyRange6Win);
  BuildAnyRange(7, checkFilterAnyRange7, poleFilterAnyRange7, lbFilterAnyRange7Win,
                poleFilterAnyRange7Win);
  BuildAnyRange(8, checkFilterAnyRange8, poleFilterAnyRange8, lbFilterAnyRange8Win,
                poleFilterAnyRange8Win);
  BuildAnyRange(9, checkFilterAnyRange9, poleFilterAnyRange9, lbFilterAnyRange9Win,
                poleFilterAnyRange9Win);
}

// One row per filter; the first two carry an English label beside their box.
void TPanelPrognoz::BuildFilters() {
  const TPrognozFields defaults;
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  auto leftRow = [&](int row, QCheckBox* box, QLabel* label, QLineEdit* field) {
    grid->addWidget(box, row, kBox, 1, label ? 1 : 2);
    if (label) grid->addWidget(label, row, kBoxLabel);
    grid->addWidget(field, row, kField);
    field->setMinimumWidth(120);
    field->setFixedHeight(20);
  };
  checkFilterChetnie = MakeCheckBox(body, u"checkFilterChetnie"_s, u"Even"_s);
  lbFilterChetnie = MakeLabel(body, u"lbFilterChetnie"_s, u"(Even)"_s);
  poleFilterChetnie = MakeLineEdit(body, u"poleFilterChetnie"_s, defaults.Chetnie.Text);
  leftRow(0, checkFilterChetnie, lbFilterChetnie, poleFilterChetnie);
  checkFilterSleepy = MakeCheckBox(body, u"checkFilterSleepy"_s, u"Consecutive"_s);
  lbFilterSleepy = MakeLabel(body, u"lbFilterSleepy"_s, u"(Consecutive)"_s);
  poleFilterSleepy = MakeLineEdit(body, u"poleFilterSleepy"_s, defaults.Sleepy.Text);
  leftRow(1, checkFilterSleepy, lbFilterSleepy, poleFilterSleepy);
  checkFilterSumBalls = MakeCheckBox(body, u"checkFilterSumBalls"_s, u"Sum"_s);
  poleFilterSumBalls = MakeLineEdit(body, u"poleFilterSumBalls"_s, defaults.SumBalls.Text);
  leftRow(2, checkFilterSumBalls, nullptr, poleFilterSumBalls);
  checkFilterFirstBall = MakeCheckBox(body, u"checkFilterFirstBall"_s, u"First / Last ball"_s);
  poleFilterFirstBall = MakeLineEdit(body, u"poleFilterFirstBall"_s, defaults.FirstBall.Text);
  leftRow(3, checkFilterFirstBall, nullptr, poleFilterFirstBall);
  checkFilterHotCold = MakeCheckBox(body, u"checkFilterHotCold"_s, u"Hot / Cold"_s);
  poleFilterHotCold = MakeLineEdit(body, u"poleFilterHotCold"_s, defaults.HotCold.Text);
  leftRow(4, checkFilterHotCold, nullptr, poleFilterHotCold);
  checkFilterDifferences = MakeCheckBox(body, u"checkFilterDifferences"_s, u"Differences"_s);
  poleFilterDifferences = MakeLineEdit(body, u"poleFilterDifferences"_s, defaults.Differences.Text);
  leftRow(5, checkFilterDifferences, nullptr, poleFilterDifferences);
}

// The backtest's own range under the filters it tests.
void TPanelPrognoz::BuildBacktestRange() {
  QWidget* body = Body();
  seBacktestFrom = MakeSpinEdit(body, u"seBacktestFrom"_s, {0, 0, 9'999'999, 11});
  seBacktestTo = MakeSpinEdit(body, u"seBacktestTo"_s, {0, 0, 9'999'999, 11});
  ShowAutoText();
  btnBacktest = MakeButton(body, u"btnBacktest"_s, u"Backtest"_s);
  // As tall as the filters' fields: every filter stays in view at 800 x 600.
  for (QWidget* control :
       std::initializer_list<QWidget*>{seBacktestFrom, seBacktestTo, btnBacktest})
    control->setFixedHeight(20);
  auto* rangeRow = new QHBoxLayout();
  rangeRow->setContentsMargins(0, 0, 0, 0);
  rangeRow->setSpacing(4);
  rangeRow->addWidget(seBacktestFrom);
  rangeRow->addWidget(MakeLabel(body, u"lbBacktestTo"_s, u"–"_s));
  rangeRow->addWidget(seBacktestTo);
  rangeRow->addWidget(btnBacktest);
  rangeRow->addStretch(1);
  // The chains tried beside the heading of the range.
  lbBacktestTries = MakeLabel(body, u"lbBacktestTries"_s, u"Chains tried:"_s);
  lbBacktestTriesCount = MakeLabel(body, u"lbBacktestTriesCount"_s, QString());
  btnBacktestReset = MakeButton(body, u"btnBacktestReset"_s, u"Reset"_s);
  btnBacktestReset->setFixedHeight(20);
  auto* headRow = new QHBoxLayout();
  headRow->setContentsMargins(0, 0, 0, 0);
  headRow->setSpacing(4);
  headRow->addWidget(MakeLabel(body, u"lbBacktest"_s, u"Draws tested"_s));
  headRow->addStretch(1);
  headRow->addWidget(lbBacktestTries);
  headRow->addWidget(lbBacktestTriesCount);
  headRow->addWidget(btnBacktestReset);
  ShowChainTries(ChainTries(m_settings, HistoryPath()));
  Grid()->setRowMinimumHeight(6, 4);  // apart from the filters
  Grid()->addLayout(headRow, 7, kBox, 1, 3);
  Grid()->addLayout(rangeRow, 8, kBox, 1, 3);
}

// The text of 0 (the last 100 draws) in the language, with room for it.
void TPanelPrognoz::ShowAutoText() {
  const QString text = tr("auto");
  for (QSpinBox* spin : {seBacktestFrom, seBacktestTo}) {
    spin->setSpecialValueText(text);
    spin->setMinimumWidth(std::max(spin->fontMetrics().horizontalAdvance(text),
                                   spin->fontMetrics().horizontalAdvance(u"9999999"_s)) +
                          40);
  }
}

void TPanelPrognoz::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowAutoText();
  TAnalysisPanel::changeEvent(event);
}

void TPanelPrognoz::SetGame(int ballsInDraw, int maxBall) {
  ShowAutoText();  // the language is set by now (its change event may come later)
  const TPrognozFields defaults = GameFilterDefaults(ballsInDraw, maxBall);
  for (const auto& [field, text] : {std::pair{poleFilterChetnie, &defaults.Chetnie.Text},
                                    {poleFilterSleepy, &defaults.Sleepy.Text},
                                    {poleFilterSumBalls, &defaults.SumBalls.Text},
                                    {poleFilterFirstBall, &defaults.FirstBall.Text},
                                    {poleFilterHotCold, &defaults.HotCold.Text},
                                    {poleFilterDifferences, &defaults.Differences.Text}})
    FollowDefault(*field, *text);
}

QString TPanelPrognoz::HistoryPath() const {
  return m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0]));
}

void TPanelPrognoz::showEvent(QShowEvent* event) {
  TAnalysisPanel::showEvent(event);
  ShowChainTries(ChainTries(m_settings, HistoryPath()));
}

void TPanelPrognoz::ShowChainTries(int tries) {
  lbBacktestTriesCount->setText(QString::number(tries));
}

// The filter set files under the backtest.
void TPanelPrognoz::BuildFilterSetButtons() {
  QWidget* body = Body();
  btnFilterSetSave = MakeButton(body, u"btnFilterSetSave"_s, u"Save set…"_s);
  btnFilterSetLoad = MakeButton(body, u"btnFilterSetLoad"_s, u"Load set…"_s);
  for (QPushButton* button : {btnFilterSetSave, btnFilterSetLoad}) button->setFixedHeight(20);
  auto* setRow = new QHBoxLayout();
  setRow->setContentsMargins(0, 0, 0, 0);
  setRow->setSpacing(4);
  setRow->addWidget(btnFilterSetSave);
  setRow->addWidget(btnFilterSetLoad);
  setRow->addStretch(1);
  Grid()->addLayout(setRow, 9, kBox, 1, 3);
}

void TPanelPrognoz::BuildAnyRange(int i, QCheckBox*& box, QLineEdit*& field, QLabel*& winLabel,
                                  QLineEdit*& winField) {
  const TPrognozFields defaults;
  const QString n = QString::number(i);
  const size_t index = static_cast<size_t>(i);
  QWidget* body = Body();
  // The caption follows the language (set with the other captions at every opening).
  box = MakeCheckBox(body, u"checkFilterAnyRange"_s + n, u"Any range "_s + n);
  field = MakeLineEdit(body, u"poleFilterAnyRange"_s + n, defaults.AnyRange[index].Text);
  field->setMinimumWidth(120);
  field->setFixedHeight(20);
  winLabel = MakeLabel(body, u"lbFilterAnyRange"_s + n + u"Win"_s, u"Win"_s);
  winField =
      MakeLineEdit(body, u"poleFilterAnyRange"_s + n + u"Win"_s, defaults.AnyRangeWin[index]);
  winField->setMinimumWidth(70);
  winField->setMaximumWidth(100);
  winField->setFixedHeight(20);
  m_anyRanges->addWidget(box, i, kRangeBox);
  m_anyRanges->addWidget(field, i, kRangeField);
  m_anyRanges->addWidget(winLabel, i, kWinLabel);
  m_anyRanges->addWidget(winField, i, kWinField);
}

std::array<QCheckBox*, 10> TPanelPrognoz::AnyRangeBoxes() const {
  return {checkFilterAnyRange0, checkFilterAnyRange1, checkFilterAnyRange2, checkFilterAnyRange3,
          checkFilterAnyRange4, checkFilterAnyRange5, checkFilterAnyRange6, checkFilterAnyRange7,
          checkFilterAnyRange8, checkFilterAnyRange9};
}

std::array<QLineEdit*, 10> TPanelPrognoz::AnyRangeFields() const {
  return {poleFilterAnyRange0, poleFilterAnyRange1, poleFilterAnyRange2, poleFilterAnyRange3,
          poleFilterAnyRange4, poleFilterAnyRange5, poleFilterAnyRange6, poleFilterAnyRange7,
          poleFilterAnyRange8, poleFilterAnyRange9};
}

std::array<QLineEdit*, 10> TPanelPrognoz::AnyRangeWinFields() const {
  return {poleFilterAnyRange0Win, poleFilterAnyRange1Win, poleFilterAnyRange2Win,
          poleFilterAnyRange3Win, poleFilterAnyRange4Win, poleFilterAnyRange5Win,
          poleFilterAnyRange6Win, poleFilterAnyRange7Win, poleFilterAnyRange8Win,
          poleFilterAnyRange9Win};
}

TPaneJob TPanelPrognoz::BacktestJob(const TPanelContext& context) {
  // A lottery the forecast does not walk (20 of 80) is refused before a try is counted.
  if (const std::optional<QString> refusal = ForecastRefusal(*context.Lottery)) {
    context.Host->ShowMessage(*refusal);
    return {};
  }
  // Available balls that are not balls of the game are refused before a try is counted too.
  if (const std::optional<QString> fault = AvailableBallsFault(
          context.AvailableBalls, context.Lottery->MaxBall, context.Lottery->BallsInDraw)) {
    context.Host->ShowMessage(tr("Available balls: %1.").arg(*fault));
    return {};
  }
  TBacktestParams params;
  params.AvailableBalls = context.AvailableBalls;
  params.Fields = Fields();
  params.Tries =
      RecordChainTry(m_settings, HistoryPath(), ChainKey(params.AvailableBalls, params.Fields));
  ShowChainTries(params.Tries);
  // A range kept from another lottery is brought within this one's draws, and said so.
  const int first = context.Lottery->FirstTira, last = context.Lottery->NewTira - 1;
  QString clamped;
  for (auto [spin, value] : {std::pair{seBacktestFrom, &params.From}, {seBacktestTo, &params.To}}) {
    *value = spin->value();
    if (*value == 0 || last < first || (*value >= first && *value <= last)) continue;
    const int inside = std::clamp(*value, first, last);
    clamped += tr("Draw %1 is outside the draws %2 … %3 of this lottery: the backtest takes %4.\r")
                   .arg(*value)
                   .arg(first)
                   .arg(last)
                   .arg(inside);
    *value = inside;
    const QSignalBlocker quiet(spin);
    spin->setValue(inside);
  }
  clamped.chop(1);
  return [lottery = context.Lottery, params, clamped, separator = context.DecimalSeparator](
             THost& host, TReportPane& pane) {
    if (!clamped.isEmpty()) host.ShowMessage(clamped);
    TBacktest backtest(*lottery, params);
    if (!backtest.Run(&host)) return;
    WriteBacktestReport(backtest.Result(), separator, pane);
    pane.Charts = std::make_shared<const TCharts>(BacktestCharts(backtest.Result()));
  };
}

QList<TPanelButton> TPanelPrognoz::Buttons() {
  // The set files run at once, with the context's available balls and host: no job.
  const auto now = [this](void (TPanelPrognoz::*act)(const TPanelContext&)) {
    return [this, act](const TPanelContext& context) {
      (this->*act)(context);
      return TPaneJob();
    };
  };
  return {{.Button = btnBacktest,
           .Action = nullptr,
           .MakeJob = [this](const TPanelContext& context) { return BacktestJob(context); },
           .Repeats = true},
          {.Button = btnBacktestReset,
           .Action =
               [this](THost&) {
                 ResetChainTries(m_settings, HistoryPath());
                 ShowChainTries(0);
               }},
          {.Button = btnFilterSetSave,
           .Action = nullptr,
           .MakeJob = now(&TPanelPrognoz::SaveFilterSet)},
          {.Button = btnFilterSetLoad,
           .Action = nullptr,
           .MakeJob = now(&TPanelPrognoz::LoadFilterSet)}};
}
