#include "gui/panels/research/PanelIntervalsProf.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "gui/panels/PanelControls.h"
#include "gui/panels/forecast/PanelRandomPool.h"

using namespace Qt::StringLiterals;

TPanelIntervalsProf::TPanelIntervalsProf(const QString& name, const QString& caption,
                                         QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  btnKENORandomNumberGenerator = MakeButton(Body(), u"btnKENORandomNumberGenerator"_s, u"Go!"_s);
  Grid()->addWidget(MakeLabel(Body(), u"lbKENORandomNumberGenerator"_s, u"KENO"_s), 0, 0);
  Grid()->addWidget(btnKENORandomNumberGenerator, 0, 1);
  Grid()->setColumnStretch(2, 1);
}

QList<TPanelButton> TPanelIntervalsProf::Buttons() {
  // The generator's report, from the generator panel's range and pool sizes.
  return {{btnKENORandomNumberGenerator, nullptr, [this](const TPanelContext& context) {
             const auto* generator = window()->findChild<TPanelRandomNumberGenerator*>();
             return generator != nullptr ? generator->Job(context) : TPaneJob();
           }}};
}
