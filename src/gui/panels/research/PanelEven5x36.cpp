/*
 * Makes the Even5x36 research panel: range size and pool size spin boxes and a Go button in the
 * panel's grid. Its job hands those two sizes, through the shared PoolParams, to ReportJob as an
 * Even5x36 pool report for the analysed draw.
 */
#include "gui/panels/research/PanelEven5x36.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"
#include "gui/panels/forecast/PanelRandomPool.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbEven5x36RangeSize", .Caption = QT_TRANSLATE_NOOP("Captions", "Range Size")},
    {.Name = u"lbEven5x36PoolSize", .Caption = QT_TRANSLATE_NOOP("Captions", "Pool Size")},
    {.Name = u"seEven5x36RangeSize",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Balls in each range of the pool")},
    {.Name = u"seEven5x36PoolSize", .Hint = QT_TRANSLATE_NOOP("Hints", "Ranges in the pool")},
});

}  // namespace

TControlTable TPanelEven5x36::Controls() { return kControls; }

TPanelEven5x36::TPanelEven5x36(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  // The range size has its own default and bounds for this report; the pool size shares the
  // generator panel's.
  seEven5x36RangeSize =
      MakeSpinEdit(body, u"seEven5x36RangeSize"_s,
                   {kEven5x36RangeSizeDefault, kEven5x36RangeSizeMin, kEven5x36RangeSizeMax, 2});
  seEven5x36PoolSize = MakeSpinEdit(body, u"seEven5x36PoolSize"_s,
                                    {kPoolSizeDefault, kPoolSizeMin, kPoolSizeMax, 4});
  btnEven5x36RNG = MakeButton(body, u"btnEven5x36RNG"_s, u"Go!"_s);
  grid->addWidget(MakeLabel(body, u"lbEven5x36RangeSize"_s, u"Range Size"_s), 0, 0);
  grid->addWidget(seEven5x36RangeSize, 0, 1);
  grid->addWidget(MakeLabel(body, u"lbEven5x36PoolSize"_s, u"Pool Size"_s), 1, 0);
  grid->addWidget(seEven5x36PoolSize, 1, 1);
  grid->addWidget(btnEven5x36RNG, 2, 1);
  // Column 2 takes the spare width, keeping the controls at the left.
  grid->setColumnStretch(2, 1);
}

// Unlike the generator panel, no spots, seed, money argument or shown tickets: the report runs
// with what PoolParams leaves for the rest.
TPaneJob TPanelEven5x36::Job(const TPanelContext& context) const {
  return ReportJob(context.Analysed,
                   PoolParams(context, seEven5x36RangeSize->value(), seEven5x36PoolSize->value(),
                              TPoolReportKind::Even5x36));
}

QList<TPanelButton> TPanelEven5x36::Buttons() { return {{btnEven5x36RNG, nullptr}}; }
