#pragma once
// The KENO button of "Интервалы (Проф)": the generator's report, from the generator panel's
// two parameters.

#include "gui/panels/AnalysisPanel.h"

class QPushButton;

class TPanelIntervalsProf : public TAnalysisPanel {
  Q_OBJECT
public:
  static constexpr TPanelDef Def{u"PanelIntervalsProf",
                                 QT_TRANSLATE_NOOP("Panels", "Intervals (Pro)"),
                                 &MakePanel<TPanelIntervalsProf>};
  TPanelIntervalsProf(const QString& name, const QString& caption, QWidget* parent);
  QList<TPanelButton> Buttons() override;

  QPushButton* btnKENORandomNumberGenerator;
};
