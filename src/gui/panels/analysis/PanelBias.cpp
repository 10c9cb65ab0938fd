#include "gui/panels/analysis/PanelBias.h"

#include <QGridLayout>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TSpinEditDef kHistory{kBiasHistoryDefault, kBiasHistoryMin, kBiasHistoryMax, 5};

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbBiasHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbBiasHistoryEng", .RussianOnly = true},
    {.Name = u"seBiasHistory",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "How many draws before the analysed one the balls' "
                               "weights are read from")},
});

}  // namespace

TControlTable TPanelBias::Controls() { return kControls; }

TPanelBias::TPanelBias(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  const THistoryControls history = AddHistoryControls(Body(), Grid(), u"Bias"_s, kHistory);
  lbBiasHistory = history.Russian;
  lbBiasHistoryEng = history.English;
  seBiasHistory = history.Edit;
  RerunOnChange(seBiasHistory);
}

TReportParams TPanelBias::Params(int nextTira, QChar decimalSeparator) const {
  TBiasParams params;
  params.NextTira = nextTira;
  params.History = seBiasHistory->value();
  params.DecimalSeparator = decimalSeparator;
  return params;
}
