/*
 * Builds three report panels on top of TReportPanel. Each constructor creates its widgets in the
 * base panel's body, places them in its grid and hands some of them to RerunOnChange. Params later
 * copies the current widget values into a parameter struct for the report. Each Controls table
 * refers to the controls by the object names the constructor gives them, so a renamed widget must
 * be renamed in its table too. Params reads the widget pointers directly, so it relies on the
 * constructor having set every one of them.
 */
#include "gui/panels/analysis/PanelFirstLastSum.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// Shared by the First ball and Sum panels: the history spin built from the history default,
// minimum and maximum constants.
constexpr TSpinEditDef kHistory{kFirstLastSumHistoryDefault, kFirstLastSumHistoryMin,
                                kFirstLastSumHistoryMax, 4};
// Only the Sum for Bets panel uses this; its value becomes TSumForBetsParams::Level.
constexpr TSpinEditDef kLevel{kSumForBetsLevelDefault, kSumForBetsLevelMin, kSumForBetsLevelMax, 3};

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kPanelFirstBallControls = std::to_array<TControlDef>({
    {.Name = u"lbFirstBallHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbFirstBallHistoryEng", .RussianOnly = true},
    {.Name = u"seFirstBallHistory", .Hint = kHistoryHint},
    {.Name = u"checkFirstBallSort",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Sorted"),
     .Hint = kSortHint},
    {.Name = u"checkFirstBallSeriesShow",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Series"),
     .Hint = kSeriesHint},
});

}  // namespace

// Def stores the address of this static function, so the table can be reached without a panel
// instance; the constexpr array converts to TControlTable on return.
TControlTable TPanelFirstBall::Controls() { return kPanelFirstBallControls; }

TPanelFirstBall::TPanelFirstBall(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  // The prefix FirstBall is the part shared by lbFirstBallHistory, lbFirstBallHistoryEng and
  // seFirstBallHistory in the table above; the three returned widgets are kept so Params and the
  // table can reach them.
  const THistoryControls history = AddHistoryControls(body, grid, u"FirstBall"_s, kHistory);
  lbFirstBallHistory = history.Russian;
  lbFirstBallHistoryEng = history.English;
  seFirstBallHistory = history.Edit;
  checkFirstBallSort = MakeCheckBox(body, u"checkFirstBallSort"_s, u"Sorted"_s);
  checkFirstBallSeriesShow = MakeCheckBox(body, u"checkFirstBallSeriesShow"_s, u"Series"_s);
  grid->addWidget(checkFirstBallSort, 3, 0, 1, 2);
  grid->addWidget(checkFirstBallSeriesShow, 4, 0, 1, 2);
  // All three controls of this panel are wired to rerun, unlike the Sum for Bets panel, which
  // wires only its history.
  RerunOnChange(seFirstBallHistory);
  RerunOnChange(checkFirstBallSort);
  RerunOnChange(checkFirstBallSeriesShow);
}

// nextTira and the separator come from the caller, not from the panel; the TFirstLastBallParams
// converts to the TReportParams that is returned.
TReportParams TPanelFirstBall::Params(int nextTira, QChar decimalSeparator) const {
  TFirstLastBallParams params;
  params.NextTira = nextTira;
  params.History = seFirstBallHistory->value();
  params.Sort = checkFirstBallSort->isChecked();
  params.Series = checkFirstBallSeriesShow->isChecked();
  params.DecimalSeparator = decimalSeparator;
  return params;
}

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kPanelSummaBallsControls = std::to_array<TControlDef>({
    {.Name = u"lbSummaBallsHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbSummaBallsHistoryEng", .RussianOnly = true},
    {.Name = u"seSummaBallsHistory", .Hint = kHistoryHint, .Busy = true},
    {.Name = u"checkSummaBallsSort",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Sorted"),
     .Hint = kSortHint,
     .Busy = true},
});

}  // namespace

TControlTable TPanelSummaBalls::Controls() { return kPanelSummaBallsControls; }

TPanelSummaBalls::TPanelSummaBalls(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  // Unlike in the First ball panel, both the history spin and the sort switch are marked Busy in
  // kPanelSummaBallsControls.
  const THistoryControls history = AddHistoryControls(body, Grid(), u"SummaBalls"_s, kHistory);
  lbSummaBallsHistory = history.Russian;
  lbSummaBallsHistoryEng = history.English;
  seSummaBallsHistory = history.Edit;
  checkSummaBallsSort = MakeCheckBox(body, u"checkSummaBallsSort"_s, u"Sorted"_s, true);
  Grid()->addWidget(checkSummaBallsSort, 3, 0, 1, 2);
  RerunOnChange(seSummaBallsHistory);
  RerunOnChange(checkSummaBallsSort);
}

// There is no series switch here; history and sort are the only values taken from the panel.
TReportParams TPanelSummaBalls::Params(int nextTira, QChar decimalSeparator) const {
  TSumParams params;
  params.NextTira = nextTira;
  params.History = seSummaBallsHistory->value();
  params.Sort = checkSummaBallsSort->isChecked();
  params.DecimalSeparator = decimalSeparator;
  return params;
}

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kPanelSumForBetsControls = std::to_array<TControlDef>({
    {.Name = u"seSumForBetsHistory", .Hint = kHistoryHint},
    {.Name = u"seSumForBetsLevel",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The level the sum of a draw is compared with")},
    {.Name = u"rbSumForBetsLowLevel",
     .Hint = QT_TRANSLATE_NOOP("Hints", "A hit: the sum at or below the level, or at or above it")},
    {.Name = u"rbSumForBetsHighLevel",
     .Hint = QT_TRANSLATE_NOOP("Hints", "A hit: the sum at or below the level, or at or above it")},
});

}  // namespace

TControlTable TPanelSumForBets::Controls() { return kPanelSumForBetsControls; }

TPanelSumForBets::TPanelSumForBets(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  // Only history.English is kept, as lbSumForBetsHistory; this panel stores no Russian history
  // label, and it is the only call in this file that passes the trailing false.
  const THistoryControls history = AddHistoryControls(body, grid, u"SumForBets"_s, kHistory, false);
  lbSumForBetsHistory = history.English;
  seSumForBetsHistory = history.Edit;
  lbSumForBetsLevel = MakeLabel(body, u"lbSumForBetsLevel"_s, u"Win Level"_s);
  seSumForBetsLevel = MakeSpinEdit(body, u"seSumForBetsLevel"_s, kLevel);
  // The level goes on row 1, with nullptr where the other panels pass their first label.
  AddLabelledSpin(grid, 1, nullptr, lbSumForBetsLevel, seSumForBetsLevel);
  rbSumForBetsLowLevel = MakeRadioButton(body, u"rbSumForBetsLowLevel"_s, u"<= (Low)"_s, true);
  rbSumForBetsHighLevel = MakeRadioButton(body, u"rbSumForBetsHighLevel"_s, u">= (High)"_s);
  // Both buttons sit in column 2, beside the level and the row under it; they share the body as
  // parent, so Qt's auto-exclusivity lets only one of them be checked.
  grid->addWidget(rbSumForBetsLowLevel, 1, 2);
  grid->addWidget(rbSumForBetsHighLevel, 2, 2);
  RerunOnChange(seSumForBetsHistory);
}

// The decimal separator is ignored. High is read from the high button alone, so it is false
// whenever the low button is the checked one.
TReportParams TPanelSumForBets::Params(int nextTira, QChar /*decimalSeparator*/) const {
  TSumForBetsParams params;
  params.NextTira = nextTira;
  params.History = seSumForBetsHistory->value();
  params.Level = seSumForBetsLevel->value();
  params.High = rbSumForBetsHighLevel->isChecked();
  return params;
}
