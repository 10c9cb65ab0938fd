/*
 * Builds the Intervals panel. It holds a history spin, a Markov switch, a stored-set selector with
 * Save and Refresh buttons, and a separate block of twelve line edits for interval texts. Changing
 * the selector loads that set's texts into the edits through ShowSet. Save rewrites every edit in
 * canonical form, bounded by m_maxBall, and stores the result under the selected set; BeforeJob
 * does the same under set 0. The constructor wires only the Markov switch, through RerunOnClick;
 * the history spin and the edits are read only when Params is called.
 */
#include "gui/panels/analysis/PanelIntervals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>

#include "engine/analyses/Intervals.h"
#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The hint every interval's field shares.
constexpr const char* kBallSet = QT_TRANSLATE_NOOP("Hints", "A set of balls, e.g. \"1 .. 9\"");

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"btnIntervalsRefresh",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Refresh"),
     .Busy = true},
    {.Name = u"lbIntervalsHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbIntervalsHistoryEng", .RussianOnly = true},
    {.Name = u"lbIntervalsSet", .Caption = QT_TRANSLATE_NOOP("Captions", "Set")},
    {.Name = u"lbIntervalsSetEng", .RussianOnly = true},
    {.Name = u"lbInterval01", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  01")},
    {.Name = u"lbInterval02", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  02")},
    {.Name = u"lbInterval03", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  03")},
    {.Name = u"lbInterval04", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  04")},
    {.Name = u"lbInterval05", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  05")},
    {.Name = u"lbInterval06", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  06")},
    {.Name = u"lbInterval07", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  07")},
    {.Name = u"lbInterval08", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  08")},
    {.Name = u"lbInterval09", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  09")},
    {.Name = u"lbInterval10", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  10")},
    {.Name = u"lbInterval11", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  11")},
    {.Name = u"lbInterval12", .Caption = QT_TRANSLATE_NOOP("Captions", "Interval  12")},
    {.Name = u"seIntervalsHistory", .Hint = kHistoryHint, .Busy = true},
    {.Name = u"checkIntervalsMarkov",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Markov Chains"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Add a Markov table for each interval (a click runs the report)")},
    {.Name = u"seIntervalsSet",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The stored set of intervals that Save writes and that is shown")},
    {.Name = u"editInterval01", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval02", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval03", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval04", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval05", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval06", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval07", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval08", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval09", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval10", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval11", .Hint = kBallSet, .Busy = true},
    {.Name = u"editInterval12", .Hint = kBallSet, .Busy = true},
});

}  // namespace

TControlTable TPanelIntervals::Controls() { return kControls; }

TPanelIntervals::TPanelIntervals(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  // The history spin and all twelve edits are marked Busy in kControls.
  const THistoryControls history =
      AddHistoryControls(body, grid, u"Intervals"_s,
                         {kIntervalsHistoryDefault, kIntervalsHistoryMin, kIntervalsHistoryMax, 4});
  lbIntervalsHistory = history.Russian;
  lbIntervalsHistoryEng = history.English;
  seIntervalsHistory = history.Edit;
  checkIntervalsMarkov = MakeCheckBox(body, u"checkIntervalsMarkov"_s, u"Markov Chains"_s);
  grid->addWidget(checkIntervalsMarkov, 3, 0, 1, 2);
  lbIntervalsSet = MakeLabel(body, u"lbIntervalsSet"_s, u"Set"_s);
  lbIntervalsSetEng = MakeLabel(body, u"lbIntervalsSetEng"_s, u"Set"_s);
  // Sets are numbered 0 to kIntervalSets - 1, starting at 0, the set BeforeJob stores into.
  seIntervalsSet = MakeSpinEdit(body, u"seIntervalsSet"_s, {0, 0, kIntervalSets - 1, 1});
  AddLabelledSpin(grid, 1, lbIntervalsSet, lbIntervalsSetEng, seIntervalsSet);
  btnIntervalsSetSave = MakeButton(body, u"btnIntervalsSetSave"_s, u"Save"_s);
  btnIntervalsRefresh = MakeButton(body, u"btnIntervalsRefresh"_s, u"Refresh"_s);
  grid->addWidget(btnIntervalsRefresh, 4, 0);
  grid->addWidget(btnIntervalsSetSave, 4, 1);  // under the set it saves
  // The twelve edits in a block of their own, beside the others where it fits: three in a
  // row, each under its label.
  QGridLayout* intervals = AddBlock();
  intervals->setVerticalSpacing(0);
  // The two-digit suffix from ZeroPad(2, k) has to match the names in kControls, from lbInterval01
  // and editInterval01 up to lbInterval12 and editInterval12.
  for (int k = 1; k <= kIntervalValues; ++k) {
    const QString n = ZeroPad(2, k);
    QLabel* label = MakeLabel(body, u"lbInterval"_s + n, u"Interval  "_s + n);
    QLineEdit* edit = MakeLineEdit(body, u"editInterval"_s + n);
    // Each edit is at least as wide as its label's size hint, so a column does not shrink below
    // its caption.
    edit->setMinimumWidth(label->sizeHint().width());
    edit->setFixedHeight(20);
    // Params, NormaliseAndSave and ShowSet walk Edits by index from 0, matching Texts and
    // TIntervalTexts entry for entry.
    At(Edits, k - 1) = edit;
    // Labels go on even rows and edits on the odd row under them, three to a row. For example, k =
    // 5 gives row 2 and column 1, so the label is at (2, 1) and the edit at (3, 1); k = 12 gives
    // row 6 and column 2.
    const int row = 2 * ((k - 1) / 3), column = (k - 1) % 3;
    intervals->addWidget(label, row, column);
    intervals->addWidget(edit, row + 1, column);
    intervals->setRowMinimumHeight(row + 1, 24);  // a little room under each row of edits
  }
  RerunOnClick(checkIntervalsMarkov);
  // Choosing a set overwrites all twelve edits with the stored texts, so any text that has not
  // been saved is lost.
  connect(seIntervalsSet, &QSpinBox::valueChanged, this, &TPanelIntervals::ShowSet);
}

TReportParams TPanelIntervals::Params(int nextTira, QChar decimalSeparator) const {
  TIntervalsParams params;
  params.NextTira = nextTira;
  params.History = seIntervalsHistory->value();
  // The texts are copied as they stand; Params itself puts nothing into canonical form.
  for (size_t i = 0; i < Edits.size(); ++i) params.Texts[i] = Edits[i]->text();
  params.Markov = checkIntervalsMarkov->isChecked();
  params.DecimalSeparator = decimalSeparator;
  return params;
}

QList<TPanelButton> TPanelIntervals::Buttons() {
  // Save stores under the set the selector shows at the moment of the click; Refresh is given
  // nullptr instead of a handler of its own.
  return {{btnIntervalsSetSave, [this](THost&) { NormaliseAndSave(seIntervalsSet->value()); }},
          {btnIntervalsRefresh, nullptr}};
}

// Set 0 is overwritten here whatever set the selector is showing.
void TPanelIntervals::BeforeJob(const TPanelContext&) { NormaliseAndSave(0); }

// Each edit is rewritten with its canonical text, so what the user sees matches what is stored;
// m_maxBall, which bounds that text, stays 0 until SetMaxBall is called.
void TPanelIntervals::NormaliseAndSave(int set) {
  TIntervalTexts texts;
  for (size_t i = 0; i < Edits.size(); ++i) {
    texts[i] = CanonicalInterval(Edits[i]->text(), m_maxBall);
    Edits[i]->setText(texts[i]);
  }
  SaveIntervalSet(m_settings, set, texts);
}

// The texts are shown exactly as stored, without being put into canonical form.
void TPanelIntervals::ShowSet(int set) {
  const TIntervalTexts texts = LoadIntervalSet(m_settings, set);
  for (size_t i = 0; i < Edits.size(); ++i) Edits[i]->setText(texts[i]);
}
