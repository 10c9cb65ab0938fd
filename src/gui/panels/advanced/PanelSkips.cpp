/*
 * Builds the Skips panel and the foton-kind combo box that the panel shares through its header.
 * FotonTypeOf turns the box's chosen index into a type from kFotonKinds, and both parameter
 * builders pass that type on. The skip list, run by Refresh through Job, first has its filter
 * rewritten by BeforeJob. Frequency builds its own report from FrequencyParams. Parsec only writes
 * a computed history back into the spin edit. All three read the same history spin edit and kind
 * box, so Parsec's result feeds the next list or frequency run.
 */
#include "gui/panels/advanced/PanelSkips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

// One item is added per entry of kFotonKindNames, in that order, and FotonTypeOf reads kFotonKinds
// by the same index, so the two arrays must stay in step.
QComboBox* MakeFotonKindBox(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const char16_t* kind : kFotonKindNames) box->addItem(QString::fromUtf16(kind));
  box->setCurrentIndex(1);  // "Double"
  return box;
}

// Maps the box's current index to its foton type. An index of -1 (nothing chosen) or one past the
// end of kFotonKinds yields 0 instead of reading out of bounds. For example, the default index 1
// gives kFotonKinds[1].
int FotonTypeOf(const QComboBox* box) {
  const int index = box->currentIndex();
  return index >= 0 && index < static_cast<int>(std::size(kFotonKinds)) ? kFotonKinds[index] : 0;
}

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"btnSkipsFrequency", .Caption = QT_TRANSLATE_NOOP("Captions", "Frequency")},
    {.Name = u"Label281", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"seSkipsHistory", .Hint = kHistoryHint, .Busy = true},
    {.Name = u"cbSkipsDrop",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The foton kind: how many balls, and how many of them must come up"),
     .Busy = true},
    {.Name = u"checkSkipsLastSort",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Sort"),
     .Hint = kSortHint,
     .Busy = true},
    {.Name = u"checkSkipsLastFiltered",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Filter"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "List only the fotons whose skip is in the list beside"),
     .Busy = true},
    {.Name = u"poleSkipsLastFilter",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Allowed skips, e.g. \"0 .. 5\" (0: never flashed)"),
     .Busy = true},
    {.Name = u"btnSkipsRefresh", .Caption = QT_TRANSLATE_NOOP("Captions", "Refresh"), .Busy = true},
    {.Name = u"cbSkipsFreqShow20",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The skip frequency prints at most 20 values")},
    {.Name = u"cbSkipsFreqSort",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Sort the skip frequency by count")},
});

}  // namespace

TControlTable TPanelSkips::Controls() { return kControls; }

TPanelSkips::TPanelSkips(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  Label281 = MakeLabel(body, u"Label281"_s, u"History"_s);
  seSkipsHistory = MakeSpinEdit(body, u"seSkipsHistory"_s,
                                {kSkipsHistoryDefault, kSkipsHistoryMin, kSkipsHistoryMax, 4});
  btnSkipsParsec = MakeButton(body, u"btnSkipsParsec"_s, u"P"_s);
  // btnSkipsParsec has no entry in kControls, so its tooltip is set here and its caption stays the
  // literal "P".
  btnSkipsParsec->setToolTip(u"Parsec"_s);
  cbSkipsDrop = MakeFotonKindBox(body, u"cbSkipsDrop"_s);
  lbSkipsSkips = MakeLabel(body, u"lbSkipsSkips"_s, u"Skips"_s);
  checkSkipsLastSort = MakeCheckBox(body, u"checkSkipsLastSort"_s, u"Sort"_s);
  checkSkipsLastFiltered = MakeCheckBox(body, u"checkSkipsLastFiltered"_s, u"Filter"_s);
  poleSkipsLastFilter = MakeLineEdit(body, u"poleSkipsLastFilter"_s);
  btnSkipsRefresh = MakeButton(body, u"btnSkipsRefresh"_s, u"Refresh"_s);
  cbSkipsFreqShow20 = MakeCheckBox(body, u"cbSkipsFreqShow20"_s, u"Show 20"_s);
  cbSkipsFreqSort = MakeCheckBox(body, u"cbSkipsFreqSort"_s, u"Sort"_s);
  btnSkipsFrequency = MakeButton(body, u"btnSkipsFrequency"_s, u"Frequency"_s);
  // Three blocks, side by side where they fit: the history and the foton kind, the skip
  // list, the frequency of the skips.
  QGridLayout* kind = Grid();
  kind->addWidget(Label281, 0, 0);
  kind->addWidget(seSkipsHistory, 1, 0);
  kind->addWidget(btnSkipsParsec, 2, 0, Qt::AlignLeft);  // sets the history above it
  kind->addWidget(cbSkipsDrop, 3, 0);
  QGridLayout* list = AddBlock();
  list->addWidget(lbSkipsSkips, 0, 0);
  list->addWidget(checkSkipsLastSort, 1, 0);
  list->addWidget(checkSkipsLastFiltered, 2, 0);
  list->addWidget(poleSkipsLastFilter, 3, 0);
  list->addWidget(btnSkipsRefresh, 4, 0);
  poleSkipsLastFilter->setMinimumWidth(140);
  QGridLayout* frequency = AddBlock();  // its rows level with the list's
  // Row 0 is held at the label's height and row 3 at the filter edit's height, both left empty.
  // This puts Show 20, Sort and Frequency in rows 1, 2 and 4, level with Sort, Filter and Refresh
  // in the list block.
  frequency->setRowMinimumHeight(0, lbSkipsSkips->sizeHint().height());
  frequency->addWidget(cbSkipsFreqShow20, 1, 0);
  frequency->addWidget(cbSkipsFreqSort, 2, 0);
  frequency->setRowMinimumHeight(3, poleSkipsLastFilter->sizeHint().height());
  frequency->addWidget(btnSkipsFrequency, 4, 0);
}

// The history and the kind come from the panel's controls, while the next draw and the available
// balls come from the context. The filter text is only read when Filtered is set.
TSkipsParams TPanelSkips::ListParams(const TPanelContext& context) const {
  TSkipsParams params;
  params.NextTira = context.NextTira;
  params.History = seSkipsHistory->value();
  params.FotonType = FotonTypeOf(cbSkipsDrop);
  params.Sort = checkSkipsLastSort->isChecked();
  params.Filtered = checkSkipsLastFiltered->isChecked();
  params.Filter = poleSkipsLastFilter->text();
  params.AvailableBalls = context.AvailableBalls;
  return params;
}

// Shares the history and the kind with ListParams, but carries the decimal separator instead of
// the available balls and the filter.
TSkipsFrequencyParams TPanelSkips::FrequencyParams(const TPanelContext& context) const {
  TSkipsFrequencyParams params;
  params.NextTira = context.NextTira;
  params.History = seSkipsHistory->value();
  params.FotonType = FotonTypeOf(cbSkipsDrop);
  params.Show20 = cbSkipsFreqShow20->isChecked();
  params.Sort = cbSkipsFreqSort->isChecked();
  params.DecimalSeparator = context.DecimalSeparator;
  return params;
}

// Job is const and cannot touch the edit, so the filter is normalised here, before the list runs.
// The edit is left untouched while Filter is unchecked.
void TPanelSkips::BeforeJob(const TPanelContext&) {
  // ReadSignedNumberListEdit: the filter in its normal form, kept as ranges.
  if (checkSkipsLastFiltered->isChecked())
    poleSkipsLastFilter->setText(TNumberRanges::Parse(poleSkipsLastFilter->text()).Format());
}

// The skip list reported on the analysed draws, which is the job Refresh runs through its null
// action.
TPaneJob TPanelSkips::Job(const TPanelContext& context) const {
  return ReportJob(context.Analysed, ListParams(context));
}

QList<TPanelButton> TPanelSkips::Buttons() {
  return {{btnSkipsRefresh, nullptr},
          {.Button = btnSkipsFrequency,
           .Action = nullptr,
           .MakeJob =
               [this](const TPanelContext& context) {
                 return ReportJob(context.Analysed, FrequencyParams(context));
               },
           .Repeats = true},
          {btnSkipsParsec, nullptr, [this](const TPanelContext& context) -> TPaneJob {
             // Parsec sets the history and writes nothing.
             seSkipsHistory->setValue(ParsecHistory(
                 *context.Analysed, {FotonTypeOf(cbSkipsDrop), seSkipsHistory->value()}));
             return nullptr;
           }}};
}
