#pragma once
// The random pool generator panel, and the pool report of its parameters that the research
// panels of random pools share.

#include "gui/panels/AnalysisPanel.h"

class QPushButton;

class TPanelRandomNumberGenerator : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelRandomNumberGenerator",
                                 QT_TRANSLATE_NOOP("Panels", "Random Number Generator"),
                                 &MakePanel<TPanelRandomNumberGenerator>, &Controls};
  TPanelRandomNumberGenerator(const QString& name, const QString& caption, QWidget* parent);
  bool HasJob() const override { return true; }
  bool FollowsNextTira() const override { return false; }
  bool RepeatsJob() const override { return false; }  // a new random pool
  TPaneJob Job(const TPanelContext& context) const override;
  QList<TPanelButton> Buttons() override;

  QSpinBox *seRNGRangeSize, *seRNGPoolSize, *seRNGSpots;
  QPushButton* btnRandomNumberGenerator;
};

// The pool report of these sizes for the analysed draw and the available balls.
TPoolParams PoolParams(const TPanelContext& context, int rangeSize, int poolSize,
                       TPoolReportKind kind = TPoolReportKind::Standard);
