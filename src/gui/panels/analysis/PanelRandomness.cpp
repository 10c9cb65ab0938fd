/*
 * Builds the Randomness panel, which has only a history spin and its Russian and English labels.
 * The spin is passed to RerunOnChange, and Params hands its value on in a TRandomnessParams,
 * together with the caller's draw number and separator.
 */
#include "gui/panels/analysis/PanelRandomness.h"

#include <QGridLayout>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TSpinEditDef kHistory{kRandomnessHistoryDefault, kRandomnessHistoryMin,
                                kRandomnessHistoryMax, 5};

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbRandomnessHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbRandomnessHistoryEng", .RussianOnly = true},
    {.Name = u"seRandomnessHistory",
     .Hint = QT_TRANSLATE_NOOP("Hints", "How many draws before the analysed one the tests cover")},
});

}  // namespace

// Def holds this function's address so the table can be reached without an instance.
TControlTable TPanelRandomness::Controls() { return kControls; }

TPanelRandomness::TPanelRandomness(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  // Body and grid come straight from the base panel; the history row is the whole layout of this
  // panel.
  const THistoryControls history = AddHistoryControls(Body(), Grid(), u"Randomness"_s, kHistory);
  lbRandomnessHistory = history.Russian;
  lbRandomnessHistoryEng = history.English;
  seRandomnessHistory = history.Edit;
  RerunOnChange(seRandomnessHistory);
}

// History is the only value taken from the panel.
TReportParams TPanelRandomness::Params(int nextTira, QChar decimalSeparator) const {
  TRandomnessParams params;
  params.NextTira = nextTira;
  params.History = seRandomnessHistory->value();
  params.DecimalSeparator = decimalSeparator;
  return params;
}
