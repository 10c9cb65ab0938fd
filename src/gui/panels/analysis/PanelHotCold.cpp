/*
 * Builds the Hot/Warm/Cold panel: a history spin, a window spin, three switches that add optional
 * tables to the report, and a sort switch. Every one of these six controls is passed to
 * RerunOnChange. Params copies all six values, together with the caller's draw number and
 * separator, into a THotWarmColdParams. The names in kControls match the object names the
 * constructor gives, including the Russian and English label pairs for history and window.
 */
#include "gui/panels/analysis/PanelHotCold.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbHotColdHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbHotColdHistoryEng", .RussianOnly = true},
    {.Name = u"lbHotColdOkno", .Caption = QT_TRANSLATE_NOOP("Captions", "Window")},
    {.Name = u"lbHotColdOknoEng", .RussianOnly = true},
    {.Name = u"seHotColdHistory", .Hint = kHistoryHint},
    {.Name = u"seHotColdOkno",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The past draws whose balls the frequency table counts (the "
                               "classes do not depend on it)")},
    {.Name = u"checkHotColdMarkov",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Markov chains"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Add the Markov tables of the three classes")},
    {.Name = u"checkHotColdWinCode",
     .Caption = QT_TRANSLATE_NOOP("Captions", "WinCode"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Add the WinCodes of the history and their frequency")},
    {.Name = u"checkHotColdFrequencyTable",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Frequency"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Add the frequency of the balls of the window")},
    {.Name = u"checkHotColdSort", .Hint = kSortHint},
});

}  // namespace

TControlTable TPanelHotCold::Controls() { return kControls; }

TPanelHotCold::TPanelHotCold(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  // The history definition is written inline here, from the HotCold default, minimum and maximum,
  // rather than shared as a named constant.
  const THistoryControls history =
      AddHistoryControls(body, grid, u"HotCold"_s,
                         {kHotColdHistoryDefault, kHotColdHistoryMin, kHotColdHistoryMax, 4});
  lbHotColdHistory = history.Russian;
  lbHotColdHistoryEng = history.English;
  seHotColdHistory = history.Edit;
  // The window has its own label pair: lbHotColdOkno shows Window, and lbHotColdOknoEng, which the
  // table marks RussianOnly, shows Okno.
  lbHotColdOkno = MakeLabel(body, u"lbHotColdOkno"_s, u"Window"_s);
  lbHotColdOknoEng = MakeLabel(body, u"lbHotColdOknoEng"_s, u"Okno"_s);
  seHotColdOkno = MakeSpinEdit(body, u"seHotColdOkno"_s,
                               {kHotColdOknoDefault, kHotColdOknoMin, kHotColdOknoMax, 4});
  // The window goes on grid row 1; the switches take rows 3 to 5.
  AddLabelledSpin(grid, 1, lbHotColdOkno, lbHotColdOknoEng, seHotColdOkno);
  checkHotColdMarkov = MakeCheckBox(body, u"checkHotColdMarkov"_s, u"Markov chains"_s);
  checkHotColdWinCode = MakeCheckBox(body, u"checkHotColdWinCode"_s, u"WinCode"_s);
  checkHotColdFrequencyTable = MakeCheckBox(body, u"checkHotColdFrequencyTable"_s, u"Frequency"_s);
  // Unlike the other three switches, the sort switch has no Caption entry in kControls, only a
  // hint.
  checkHotColdSort = MakeCheckBox(body, u"checkHotColdSort"_s, u"Sort"_s);
  grid->addWidget(checkHotColdMarkov, 3, 0, 1, 2);
  grid->addWidget(checkHotColdWinCode, 4, 0, 1, 2);
  grid->addWidget(checkHotColdFrequencyTable, 5, 0, 1, 2);
  // Sort shares row 5 with Frequency, in column 2, instead of taking a row of its own.
  grid->addWidget(checkHotColdSort, 5, 2);

  RerunOnChange(seHotColdHistory);
  RerunOnChange(seHotColdOkno);
  RerunOnChange(checkHotColdMarkov);
  RerunOnChange(checkHotColdWinCode);
  RerunOnChange(checkHotColdFrequencyTable);
  RerunOnChange(checkHotColdSort);
}

// Nothing is checked here; the spins' bounds are the only limits on History and Okno.
TReportParams TPanelHotCold::Params(int nextTira, QChar decimalSeparator) const {
  THotWarmColdParams params;
  params.NextTira = nextTira;
  params.History = seHotColdHistory->value();
  params.Okno = seHotColdOkno->value();
  params.Markov = checkHotColdMarkov->isChecked();
  params.WinCode = checkHotColdWinCode->isChecked();
  params.FrequencyTable = checkHotColdFrequencyTable->isChecked();
  params.Sort = checkHotColdSort->isChecked();
  params.DecimalSeparator = decimalSeparator;
  return params;
}
