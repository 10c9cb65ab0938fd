/*
 * Builds the Range statistic panel, whose report reads only a typed series and five switches. The
 * constructor makes each control under the same object name that kControls lists, so those entries
 * can find it, and lays the controls out on the panel's grid. Buttons lets X and Reverse rewrite
 * the series in place, while Refresh has no action of its own. Params copies the text and the
 * switches as they stand into a TRangeStatParams. The switches re-run the report when clicked, but
 * editing the series does not.
 */
#include "gui/panels/advanced/PanelRange.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"Label287", .Caption = QT_TRANSLATE_NOOP("Captions", "<-- <-- Source Range <-- <--")},
    {.Name = u"poleRangeStatSource",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Any series of numbers, newest first")},
    {.Name = u"btnRangeStatClear", .Hint = QT_TRANSLATE_NOOP("Hints", "Empty the series")},
    {.Name = u"btnRangeStatReverse",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Reverse"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Turn the series round")},
    {.Name = u"btnRangeStatRefresh",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Refresh"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Run the report for the series (F5)")},
    {.Name = u"checkRangeStatSort",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Sort by count"),
     .Hint = kSortHint},
    {.Name = u"checkRangeStatSeries",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Show series"),
     .Hint = kSeriesHint},
    {.Name = u"checkRangeStatSteps",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Show steps"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Show the gaps between the occurrences of each value")},
    {.Name = u"checkRangeStatStepsSort",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Sort steps"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Sort the gaps after the first one")},
    {.Name = u"checkRangeStatMarkov",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Markov chains"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Add the Markov table of the series")},
});

}  // namespace

// Each Name here is the object name that the constructor gives a control, so adding a control
// means adding it in both places with the same string.
TControlTable TPanelRangeStat::Controls() { return kControls; }

TPanelRangeStat::TPanelRangeStat(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  Label287 = MakeLabel(body, u"Label287"_s, u"<-- <-- Source Range <-- <--"_s);
  poleRangeStatSource = MakeLineEdit(body, u"poleRangeStatSource"_s);
  // The series is a single line of free text, so the edit is kept wide enough to show a useful
  // stretch of it.
  poleRangeStatSource->setMinimumWidth(250);
  btnRangeStatClear = MakeButton(body, u"btnRangeStatClear"_s, u"X"_s);
  btnRangeStatReverse = MakeButton(body, u"btnRangeStatReverse"_s, u"Reverse"_s);
  btnRangeStatRefresh = MakeButton(body, u"btnRangeStatRefresh"_s, u"Refresh"_s);
  checkRangeStatSort = MakeCheckBox(body, u"checkRangeStatSort"_s, u"Sort by count"_s);
  checkRangeStatSeries = MakeCheckBox(body, u"checkRangeStatSeries"_s, u"Show series"_s);
  checkRangeStatSteps = MakeCheckBox(body, u"checkRangeStatSteps"_s, u"Show steps"_s);
  checkRangeStatStepsSort = MakeCheckBox(body, u"checkRangeStatStepsSort"_s, u"Sort steps"_s);
  checkRangeStatMarkov = MakeCheckBox(body, u"checkRangeStatMarkov"_s, u"Markov chains"_s);
  // The grid has the caption across columns 0–2 in row 0, the edit across the same columns in row
  // 1 with X in column 3, Reverse and Refresh in row 2, and one switch per row from row 3, with
  // Sort steps placed beside Show steps in row 5.
  grid->addWidget(Label287, 0, 0, 1, 3);
  grid->addWidget(poleRangeStatSource, 1, 0, 1, 3);
  grid->addWidget(btnRangeStatClear, 1, 3);
  grid->addWidget(btnRangeStatReverse, 2, 0);
  grid->addWidget(btnRangeStatRefresh, 2, 1);
  grid->addWidget(checkRangeStatSort, 3, 0);
  grid->addWidget(checkRangeStatSeries, 4, 0);
  grid->addWidget(checkRangeStatSteps, 5, 0);
  grid->addWidget(checkRangeStatStepsSort, 5, 1);
  grid->addWidget(checkRangeStatMarkov, 6, 0);
  // The switches re-run the report when clicked; a new series waits for Refresh.
  for (QCheckBox* box : {checkRangeStatSort, checkRangeStatSeries, checkRangeStatSteps,
                         checkRangeStatStepsSort, checkRangeStatMarkov})
    RerunOnClick(box);
}

QList<TPanelButton> TPanelRangeStat::Buttons() {
  // X does not type an empty string itself; the edit takes whatever ClearRangeSource returns.
  return {{btnRangeStatClear, [this](THost&) { poleRangeStatSource->setText(ClearRangeSource()); }},
          {btnRangeStatReverse,
           [this](THost&) {
             // Reverse reads the current text and writes back what ReverseRangeSource makes of it,
             // so pressing it twice passes the series through that function twice.
             poleRangeStatSource->setText(ReverseRangeSource(poleRangeStatSource->text()));
           }},
          {btnRangeStatRefresh, nullptr}};
}

// The series goes out exactly as typed, with nothing normalised here, and the decimal separator
// comes from the caller rather than from any control.
TReportParams TPanelRangeStat::Params(int /*nextTira*/, QChar decimalSeparator) const {
  TRangeStatParams params;
  params.SourceText = poleRangeStatSource->text();
  params.Sort = checkRangeStatSort->isChecked();
  params.Series = checkRangeStatSeries->isChecked();
  params.Steps = checkRangeStatSteps->isChecked();
  params.StepsSort = checkRangeStatStepsSort->isChecked();
  params.Markov = checkRangeStatMarkov->isChecked();
  params.DecimalSeparator = decimalSeparator;
  return params;
}
