/*
 * Builds the Repeats panel, whose class is TPanelLastTira. It has three spins, for the history,
 * the group size and the indent, each with a Russian and an English label, and each passed to
 * RerunOnChange. The spins start at the values of a default-constructed TRepeatsParams; only their
 * bounds come from constants. Params fills a new TRepeatsParams from the three spins and the
 * caller's arguments.
 */
#include "gui/panels/analysis/PanelRepeats.h"

#include <QGridLayout>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbRepeatsHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbRepeatsHistoryEng", .RussianOnly = true},
    {.Name = u"lbRepeatsCount", .Caption = QT_TRANSLATE_NOOP("Captions", "Number of the Draws")},
    {.Name = u"lbRepeatsCountEng", .RussianOnly = true},
    {.Name = u"lbRepeatsOtstup", .Caption = QT_TRANSLATE_NOOP("Captions", "Indent")},
    {.Name = u"lbRepeatsOtstupEng", .RussianOnly = true},
    {.Name = u"seRepeatsHistory", .Hint = kHistoryHint},
    {.Name = u"seRepeatsCount",
     .Hint =
         QT_TRANSLATE_NOOP("Hints", "How many earlier draws make the group a draw repeats from")},
    {.Name = u"seRepeatsOtstup",
     .Hint = QT_TRANSLATE_NOOP("Hints", "From a draw back to the newest draw of its group")},
});

}  // namespace

TControlTable TPanelLastTira::Controls() { return kControls; }

TPanelLastTira::TPanelLastTira(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  // Taking the start values from the parameter struct keeps one set of defaults for the panel and
  // the report.
  const TRepeatsParams defaults;
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  const THistoryControls history = AddHistoryControls(
      body, grid, u"Repeats"_s, {defaults.History, kRepeatsHistoryMin, kRepeatsHistoryMax, 4});
  lbRepeatsHistory = history.Russian;
  lbRepeatsHistoryEng = history.English;
  seRepeatsHistory = history.Edit;
  lbRepeatsCount = MakeLabel(body, u"lbRepeatsCount"_s, u"Number of the Draws"_s);
  // Both labels get the same English text here; in the table, lbRepeatsCount has a translated
  // caption and the Eng label is marked RussianOnly.
  lbRepeatsCountEng = MakeLabel(body, u"lbRepeatsCountEng"_s, u"Number of the Draws"_s);
  seRepeatsCount = MakeSpinEdit(body, u"seRepeatsCount"_s,
                                {defaults.Count, kRepeatsCountMin, kRepeatsCountMax, 2});
  // The count goes on grid row 1 and the indent on row 2.
  AddLabelledSpin(grid, 1, lbRepeatsCount, lbRepeatsCountEng, seRepeatsCount);
  lbRepeatsOtstup = MakeLabel(body, u"lbRepeatsOtstup"_s, u"Indent"_s);
  lbRepeatsOtstupEng = MakeLabel(body, u"lbRepeatsOtstupEng"_s, u"Indent"_s);
  seRepeatsOtstup = MakeSpinEdit(body, u"seRepeatsOtstup"_s,
                                 {defaults.Otstup, kRepeatsOtstupMin, kRepeatsOtstupMax, 3});
  AddLabelledSpin(grid, 2, lbRepeatsOtstup, lbRepeatsOtstupEng, seRepeatsOtstup);
  RerunOnChange(seRepeatsHistory);
  RerunOnChange(seRepeatsCount);
  RerunOnChange(seRepeatsOtstup);
}

// NextTira, History, Count, Otstup and DecimalSeparator are set here; any other field keeps its
// default.
TReportParams TPanelLastTira::Params(int nextTira, QChar decimalSeparator) const {
  TRepeatsParams params;
  params.NextTira = nextTira;
  params.History = seRepeatsHistory->value();
  params.Count = seRepeatsCount->value();
  params.Otstup = seRepeatsOtstup->value();
  params.DecimalSeparator = decimalSeparator;
  return params;
}
