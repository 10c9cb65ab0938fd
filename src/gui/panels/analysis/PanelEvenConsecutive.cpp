#include "gui/panels/analysis/PanelEvenConsecutive.h"

#include <QGridLayout>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TSpinEditDef kHistory{kEvenSleepyHistoryDefault, kEvenSleepyHistoryMin,
                                kEvenSleepyHistoryMax, 4};

// The two reports read the same record: T and the history H.
template <typename TParams>
TParams HistoryParams(int nextTira, const QSpinBox* history, QChar decimalSeparator) {
  TParams params;
  params.NextTira = nextTira;
  params.History = history->value();
  params.DecimalSeparator = decimalSeparator;
  return params;
}

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kPanelEvenControls = std::to_array<TControlDef>({
    {.Name = u"lbEvenHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbEvenHistoryEng", .RussianOnly = true},
    {.Name = u"seEvenHistory", .Hint = kHistoryHint},
});

}  // namespace

TControlTable TPanelEven::Controls() { return kPanelEvenControls; }

TPanelEven::TPanelEven(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  const THistoryControls history = AddHistoryControls(Body(), Grid(), u"Even"_s, kHistory);
  lbEvenHistory = history.Russian;
  lbEvenHistoryEng = history.English;
  seEvenHistory = history.Edit;
  RerunOnChange(seEvenHistory);
}

TReportParams TPanelEven::Params(int nextTira, QChar decimalSeparator) const {
  return HistoryParams<TEvenParams>(nextTira, seEvenHistory, decimalSeparator);
}

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kPanelSleepyControls = std::to_array<TControlDef>({
    {.Name = u"lbSleepyHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbSleepyHistoryEng", .RussianOnly = true},
    {.Name = u"seSleepyHistory", .Hint = kHistoryHint},
});

}  // namespace

TControlTable TPanelSleepy::Controls() { return kPanelSleepyControls; }

TPanelSleepy::TPanelSleepy(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  const THistoryControls history = AddHistoryControls(Body(), Grid(), u"Sleepy"_s, kHistory);
  lbSleepyHistory = history.Russian;
  lbSleepyHistoryEng = history.English;
  seSleepyHistory = history.Edit;
  RerunOnChange(seSleepyHistory);
}

TReportParams TPanelSleepy::Params(int nextTira, QChar decimalSeparator) const {
  return HistoryParams<TConsecutiveParams>(nextTira, seSleepyHistory, decimalSeparator);
}
