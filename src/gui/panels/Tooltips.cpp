#include "gui/panels/Tooltips.h"

#include <QCoreApplication>
#include <QSpinBox>
#include <QString>
#include <QWidget>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TTooltipDef {
  const char16_t* Name;  // the control's object name, or its start when it ends with '*'
  const char* Hint;      // the English text, translated in context "Hints"
};

constexpr auto kTooltips = std::to_array<TTooltipDef>({
    {u"seNextTira",
     QT_TRANSLATE_NOOP(
         "Hints", "The draw the reports and the forecast are for: only the draws before it count")},
    {u"poleSharyEnable",
     QT_TRANSLATE_NOOP("Hints", "The balls the forecast may use; empty: every ball")},
    {u"btnSharyEnableAll", QT_TRANSLATE_NOOP("Hints", "Every ball")},
    {u"btnSharyEnableClear", QT_TRANSLATE_NOOP("Hints", "Empty the list (every ball)")},
    {u"seFilterFromLastHistory",
     QT_TRANSLATE_NOOP("Hints", "How many real draws the match history lists")},
    {u"se*History", QT_TRANSLATE_NOOP("Hints", "How many past draws the series and tables cover")},
    {u"seHotColdOkno", QT_TRANSLATE_NOOP("Hints",
                                         "The past draws whose balls the frequency table counts "
                                         "(the classes do not depend on it)")},
    {u"checkHotColdMarkov",
     QT_TRANSLATE_NOOP("Hints", "Add the Markov tables of the three classes")},
    {u"checkHotColdWinCode",
     QT_TRANSLATE_NOOP("Hints", "Add the WinCodes of the history and their frequency")},
    {u"checkHotColdFrequencyTable",
     QT_TRANSLATE_NOOP("Hints", "Add the frequency of the balls of the window")},
    {u"checkRangeStatStepsSort", QT_TRANSLATE_NOOP("Hints", "Sort the gaps after the first one")},
    {u"check*Sort", QT_TRANSLATE_NOOP("Hints", "Order the frequency table by count")},
    {u"check*Series", QT_TRANSLATE_NOOP("Hints", "Show where each value occurs in the series")},
    {u"check*SeriesShow", QT_TRANSLATE_NOOP("Hints", "Show where each value occurs in the series")},
    {u"checkDifferenceWinCode",
     QT_TRANSLATE_NOOP("Hints", "Add the difference codes of the history and their frequency")},
    {u"checkDifferenceSource",
     QT_TRANSLATE_NOOP("Hints", "Add the pooled differences and their zones")},
    {u"seRepeatsCount",
     QT_TRANSLATE_NOOP("Hints", "How many earlier draws make the group a draw repeats from")},
    {u"seRepeatsOtstup",
     QT_TRANSLATE_NOOP("Hints", "From a draw back to the newest draw of its group")},
    {u"seSumForBetsLevel",
     QT_TRANSLATE_NOOP("Hints", "The level the sum of a draw is compared with")},
    {u"rbSumForBets*",
     QT_TRANSLATE_NOOP("Hints", "A hit: the sum at or below the level, or at or above it")},
    {u"poleRangeStatSource", QT_TRANSLATE_NOOP("Hints", "Any series of numbers, newest first")},
    {u"btnFindPrevious", QT_TRANSLATE_NOOP("Hints", "The match before (Shift+F3)")},
    {u"btnFindNext", QT_TRANSLATE_NOOP("Hints", "The next match (F3, Enter)")},
    {u"btnFindClose", QT_TRANSLATE_NOOP("Hints", "Close the find field (Esc)")},
    {u"editImportBalls",
     QT_TRANSLATE_NOOP("Hints",
                       "The ball columns: \"Num1..Num6\", \"3..8\" or names; empty: guessed")},
    {u"editImportDraw",
     QT_TRANSLATE_NOOP("Hints", "The draw number's column, or none; empty: guessed")},
    {u"editImportDate", QT_TRANSLATE_NOOP("Hints", "The date's column, or none; empty: guessed")},
    {u"editImportSkip", QT_TRANSLATE_NOOP("Hints", "Columns never read, separated by commas")},
    {u"seImportFirst",
     QT_TRANSLATE_NOOP("Hints",
                       "The oldest draw's number when the file has none; 0: after the "
                       "lottery's last draw")},
    {u"cbImportSkipBad",
     QT_TRANSLATE_NOOP("Hints", "Import the good rows; the bad ones are listed in the preview")},
    {u"btnImportPreview",
     QT_TRANSLATE_NOOP("Hints", "Read the file again as the fields say, and show what it gives")},
    {u"cbImportOrder",
     QT_TRANSLATE_NOOP("Hints",
                       "Which row of the file is the oldest draw: as its draw numbers or dates "
                       "show, or as you say for a file they do not tell")},
    {u"btnImport",
     QT_TRANSLATE_NOOP("Hints", "Add the new draws to the lottery shown above and save it")},
    {u"btnImportCancel", QT_TRANSLATE_NOOP("Hints", "Forget the file; nothing is written")},
    {u"poleWheelNumbers",
     QT_TRANSLATE_NOOP("Hints",
                       "The v numbers the wheel plays, e.g. \"1 .. 20\"; empty: the "
                       "available balls")},
    {u"seWheelTicket", QT_TRANSLATE_NOOP("Hints", "k: the numbers of each ticket")},
    {u"seWheelGuarantee", QT_TRANSLATE_NOOP("Hints", "t: the matches some ticket is sure to hold")},
    {u"seWheelCondition",
     QT_TRANSLATE_NOOP("Hints", "m: when this many drawn balls are among the chosen numbers")},
    {u"seWheelSeconds", QT_TRANSLATE_NOOP("Hints", "The time the generator may take")},
    {u"seWheelFrom",
     QT_TRANSLATE_NOOP("Hints", "The first draw of the history; 0: 100 draws back")},
    {u"seWheelTo", QT_TRANSLATE_NOOP("Hints", "The last draw of the history; 0: the last draw")},
    {u"btnWheelGenerate",
     QT_TRANSLATE_NOOP("Hints",
                       "The library's wheel when there is one; pressed again, the "
                       "smallest wheel the generator proves in the time")},
    {u"btnWheelVerify",
     QT_TRANSLATE_NOOP("Hints", "Check the shown wheel for the guarantee of the fields")},
    {u"btnWheelLoad",
     QT_TRANSLATE_NOOP("Hints", "A wheel file: one ticket per line, positions or numbers")},
    {u"btnWheelSave", QT_TRANSLATE_NOOP("Hints", "The shown wheel as a text file of positions")},
    {u"btnWheelHistory",
     QT_TRANSLATE_NOOP("Hints", "How the wheel's tickets would have done in past draws")},
    {u"checkRangeStatSteps",
     QT_TRANSLATE_NOOP("Hints", "Show the gaps between the occurrences of each value")},
    {u"checkRangeStatMarkov", QT_TRANSLATE_NOOP("Hints", "Add the Markov table of the series")},
    {u"btnRangeStatRefresh", QT_TRANSLATE_NOOP("Hints", "Run the report for the series (F5)")},
    {u"btnRangeStatReverse", QT_TRANSLATE_NOOP("Hints", "Turn the series round")},
    {u"btnRangeStatClear", QT_TRANSLATE_NOOP("Hints", "Empty the series")},
    {u"sePrognozNumCombiShow",
     QT_TRANSLATE_NOOP("Hints", "M: how many combinations the automatic selection shows")},
    {u"cbPrognozAuto", QT_TRANSLATE_NOOP("Hints", "Show only the automatic selection")},
    {u"btnPrognozNew",
     QT_TRANSLATE_NOOP("Hints", "Walk every combination through the ticked filters")},
    {u"btnPrognozShow",
     QT_TRANSLATE_NOOP("Hints", "Show the last forecast again, with a new selection")},
    {u"poleFilterChetnie",
     QT_TRANSLATE_NOOP("Hints", "Allowed numbers of even balls, e.g. \" 1 .. 4\"")},
    {u"poleFilterSleepy",
     QT_TRANSLATE_NOOP("Hints", "Allowed numbers of neighbouring pairs, e.g. \" 0 1\"")},
    {u"poleFilterSumBalls", QT_TRANSLATE_NOOP("Hints", "Allowed sums, e.g. \" 72 .. 107\"")},
    {u"poleFilterFirstBall",
     QT_TRANSLATE_NOOP("Hints", "Allowed first / last balls, e.g. \" 1 .. 10 / 25 .. 36\"")},
    {u"poleFilterHotCold",
     QT_TRANSLATE_NOOP("Hints", "Allowed hot/warm/cold codes, X for any digit, e.g. \"212  0XX\"")},
    {u"poleFilterDifferences",
     QT_TRANSLATE_NOOP("Hints", "Allowed difference zone codes, X for any digit")},
    {u"poleFilterAnyRange*Win",
     QT_TRANSLATE_NOOP("Hints", "Allowed numbers of balls from the set")},
    {u"poleFilterAnyRange*", QT_TRANSLATE_NOOP("Hints", "A set of balls, e.g. \"1 .. 9\"")},
    {u"checkFilter*", QT_TRANSLATE_NOOP("Hints", "Use this filter in the next forecast")},
    {u"checkSkipsLastFiltered",
     QT_TRANSLATE_NOOP("Hints", "List only the fotons whose skip is in the list beside")},
    {u"poleSkipsLastFilter",
     QT_TRANSLATE_NOOP("Hints", "Allowed skips, e.g. \"0 .. 5\" (0: never flashed)")},
    {u"cbSkipsFreqShow20",
     QT_TRANSLATE_NOOP("Hints", "The skip frequency prints at most 20 values")},
    {u"cbSkipsFreqSort", QT_TRANSLATE_NOOP("Hints", "Sort the skip frequency by count")},
    {u"cbSkipsDrop",
     QT_TRANSLATE_NOOP("Hints",
                       "The foton kind: how many balls, and how many of them must come up")},
    {u"checkTiraMapShowNext",
     QT_TRANSLATE_NOOP("Hints", "Also fill the rows of the analysed draw and the nine after it")},
    {u"checkIntervalsMarkov",
     QT_TRANSLATE_NOOP("Hints", "Add a Markov table for each interval (a click runs the report)")},
    {u"seIntervalsSet",
     QT_TRANSLATE_NOOP("Hints", "The stored set of intervals that Save writes and that is shown")},
    {u"editInterval*", QT_TRANSLATE_NOOP("Hints", "A set of balls, e.g. \"1 .. 9\"")},
    {u"seSliceSize", QT_TRANSLATE_NOOP("Hints", "S: balls in each slice")},
    {u"seSliceMaxSkip",
     QT_TRANSLATE_NOOP("Hints",
                       "M: list only slices whose every ball came up within M draws; 0: all")},
    {u"seCalculatorDraw", QT_TRANSLATE_NOOP("Hints", "D: the balls drawn")},
    {u"seCalculatorLotto", QT_TRANSLATE_NOOP("Hints", "L: the highest ball")},
    {u"seCalculatorBalls", QT_TRANSLATE_NOOP("Hints", "B: the balls a combination matches")},
    {u"editDogonStartStake", QT_TRANSLATE_NOOP("Hints", "Start stake")},
    {u"editDogonNumStakes", QT_TRANSLATE_NOOP("Hints", "Number of stakes")},
    {u"editDogonCost", QT_TRANSLATE_NOOP("Hints", "Start cost")},
    {u"editDogonProfit", QT_TRANSLATE_NOOP("Hints", "Profit")},
    {u"editDogonOdds", QT_TRANSLATE_NOOP("Hints", "Odds k: the payout factor of a winning stake")},
    {u"seDogonSteps", QT_TRANSLATE_NOOP("Hints", "Number of steps")},
    {u"se*RangeSize", QT_TRANSLATE_NOOP("Hints", "Balls in each range of the pool")},
    {u"se*PoolSize", QT_TRANSLATE_NOOP("Hints", "Ranges in the pool")},
    {u"seFilterFromLastOkno",
     QT_TRANSLATE_NOOP("Hints", "W: how many past draws each row is compared with")},
    {u"btnFilterFromLastFromClipboard",
     QT_TRANSLATE_NOOP("Hints", "Take the table to filter from the clipboard")},
    {u"btnFilterFromLastFromPrognoz",
     QT_TRANSLATE_NOOP("Hints", "Take the table the last forecast showed")},
    {u"checkFilterFromLastFilter",
     QT_TRANSLATE_NOOP("Hints", "Keep only the rows whose match counts pass the filter")},
    {u"poleFilterFromLastFilter",
     QT_TRANSLATE_NOOP(
         "Hints", "Allowed counts of draws sharing 0 / 1 / 2 / ... balls with a row; empty: any")},
    {u"btnFilterFromLastRefresh",
     QT_TRANSLATE_NOOP("Hints", "Filter the table and list the rows kept")},
    {u"btnFilterFromLastToClipboard",
     QT_TRANSLATE_NOOP("Hints", "Copy the rows kept to the clipboard")},
    {u"btnFilterFromLastShowHistory",
     QT_TRANSLATE_NOOP("Hints", "The match counts of the real draws")},
    {u"seBacktestFrom",
     QT_TRANSLATE_NOOP("Hints",
                       "The first draw the backtest tests; auto: the 100th before the last")},
    {u"seBacktestTo",
     QT_TRANSLATE_NOOP("Hints", "The last draw the backtest tests; auto: the last draw")},
    {u"btnBacktest",
     QT_TRANSLATE_NOOP("Hints", "Run these filters as of every draw of the range and judge them")},
    {u"btnBasesRecognize",
     QT_TRANSLATE_NOOP("Hints", "Turn the listing pasted into the result pane into draw lines")},
    {u"rbBasesUpload0*",
     QT_TRANSLATE_NOOP(
         "Hints", "The lottery whose published results listing is pasted into the result pane")},
    {u"btnBasesUpload",
     QT_TRANSLATE_NOOP("Hints", "Not available: results are recognised from the pasted listing")},
    {u"comboTest01",
     QT_TRANSLATE_NOOP("Hints", "The foton kind of the listing: how many balls make a group")},
    {u"btnTest001",
     QT_TRANSLATE_NOOP(
         "Hints", "List every foton of the kind over the available balls (the Flash listing)")},
    {u"btnTest002", QT_TRANSLATE_NOOP("Hints", "Kept for compatibility: does nothing")},
});

// "se*History" matches seEvenHistory: the start before '*' and the end after it.
bool Matches(QStringView pattern, QStringView name) {
  const qsizetype star = pattern.indexOf(u'*');
  if (star < 0) return pattern == name;
  return name.startsWith(pattern.left(star)) && name.endsWith(pattern.mid(star + 1)) &&
         name.size() >= pattern.size() - 1;
}

}  // namespace

void ApplyTooltips(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty()) continue;
    for (const TTooltipDef& def : kTooltips) {
      if (!Matches(QStringView(def.Name), name)) continue;
      QString tip = QCoreApplication::translate("Hints", def.Hint);
      if (auto* spin = qobject_cast<QSpinBox*>(widget))
        tip += u" ("_s + QString::number(spin->minimum()) + u" .. "_s +
               QString::number(spin->maximum()) + u')';
      widget->setToolTip(tip);
      break;
    }
  }
}
