#include "gui/panels/research/PanelTest.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <array>

#include "gui/panels/PanelControls.h"
#include "gui/panels/advanced/PanelSkips.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"comboTest01",
     .Hint =
         QT_TRANSLATE_NOOP("Hints", "The foton kind of the listing: how many balls make a group")},
    {.Name = u"btnTest001",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "List every foton of the kind over the available balls (the Flash listing)")},
    {.Name = u"btnTest002",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Kept for compatibility: does nothing")},
});

}  // namespace

TControlTable TPanelTest::Controls() { return kControls; }

TPanelTest::TPanelTest(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  comboTest01 = MakeFotonKindBox(Body(), u"comboTest01"_s);
  btnTest001 = MakeButton(Body(), u"btnTest001"_s, u"Test 001"_s);
  btnTest002 = MakeButton(Body(), u"btnTest002"_s, u"Test 002"_s);
  Grid()->addWidget(comboTest01, 0, 0);
  Grid()->addWidget(btnTest001, 1, 0);
  Grid()->addWidget(btnTest002, 2, 0);
}

TPaneJob TPanelTest::Job(const TPanelContext& context) const {
  return ReportJob(context.Analysed, TFlashListingParams{context.NextTira, FotonTypeOf(comboTest01),
                                                         context.AvailableBalls});
}

QList<TPanelButton> TPanelTest::Buttons() {
  // Test 002 has no visible effect.
  return {{btnTest001, nullptr}, {btnTest002, [](THost&) {}}};
}
