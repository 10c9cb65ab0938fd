#pragma once
// "Четные для 5х36": the random pool's research variant.

#include "gui/panels/AnalysisPanel.h"

class QPushButton;

class TPanelEven5x36 : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelEven5x36", QT_TRANSLATE_NOOP("Panels", "Even for 5x36"),
                                 &MakePanel<TPanelEven5x36>, &Controls};
  TPanelEven5x36(const QString& name, const QString& caption, QWidget* parent);
  bool HasJob() const override { return true; }
  bool FollowsNextTira() const override { return false; }
  bool RepeatsJob() const override { return false; }  // a new random pool
  TPaneJob Job(const TPanelContext& context) const override;
  QList<TPanelButton> Buttons() override;

  QSpinBox *seEven5x36RangeSize, *seEven5x36PoolSize;
  QPushButton* btnEven5x36RNG;
};
