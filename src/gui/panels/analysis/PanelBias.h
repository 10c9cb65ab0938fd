#pragma once
// The Bias panel: the history H each ball's weight is read from.

#include "gui/panels/AnalysisPanel.h"

class QSpinBox;

class TPanelBias : public TReportPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelBias", QT_TRANSLATE_NOOP("Panels", "Bias of each ball"),
                                 &MakePanel<TPanelBias>, &Controls};
  TPanelBias(const QString& name, const QString& caption, QWidget* parent);
  TReportParams Params(int nextTira, QChar decimalSeparator) const override;

  QLabel* lbBiasHistory;     // "История"
  QLabel* lbBiasHistoryEng;  // "History"
  QSpinBox* seBiasHistory;
};
