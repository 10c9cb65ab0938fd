#include "gui/panels/analysis/PanelDifferences.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbDifferenceHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbDifferenceHistoryEng", .RussianOnly = true},
    {.Name = u"seDifferenceHistory", .Hint = kHistoryHint, .Busy = true},
    {.Name = u"checkDifferenceWinCode",
     .Caption = QT_TRANSLATE_NOOP("Captions", "WinCode"),
     .Hint =
         QT_TRANSLATE_NOOP("Hints", "Add the difference codes of the history and their frequency")},
    {.Name = u"checkDifferenceSource",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Zone"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Add the pooled differences and their zones"),
     .Busy = true},
});

}  // namespace

TControlTable TPanelDifference::Controls() { return kControls; }

TPanelDifference::TPanelDifference(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  const THistoryControls history = AddHistoryControls(
      body, grid, u"Difference"_s,
      {TDifferencesParams{}.History, kDifferenceHistoryMin, kDifferenceHistoryMax, 4});
  lbDifferenceHistory = history.Russian;
  lbDifferenceHistoryEng = history.English;
  seDifferenceHistory = history.Edit;
  checkDifferenceWinCode = MakeCheckBox(body, u"checkDifferenceWinCode"_s, u"WinCode"_s);
  checkDifferenceSource = MakeCheckBox(body, u"checkDifferenceSource"_s, u"Zone"_s);
  grid->addWidget(checkDifferenceWinCode, 3, 0, 1, 2);
  grid->addWidget(checkDifferenceSource, 4, 0, 1, 2);
  RerunOnChange(seDifferenceHistory);
  RerunOnChange(checkDifferenceWinCode);
  RerunOnChange(checkDifferenceSource);
}

TReportParams TPanelDifference::Params(int nextTira, QChar decimalSeparator) const {
  TDifferencesParams params;
  params.NextTira = nextTira;
  params.History = seDifferenceHistory->value();
  params.WinCode = checkDifferenceWinCode->isChecked();
  params.Source = checkDifferenceSource->isChecked();
  params.DecimalSeparator = decimalSeparator;
  return params;
}
