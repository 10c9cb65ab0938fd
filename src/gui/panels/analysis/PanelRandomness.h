#pragma once
// The Randomness panel: the history H the battery of tests covers.

#include "gui/panels/AnalysisPanel.h"

class QSpinBox;

class TPanelRandomness : public TReportPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelRandomness", QT_TRANSLATE_NOOP("Panels", "Randomness"),
                                 &MakePanel<TPanelRandomness>, &Controls};
  TPanelRandomness(const QString& name, const QString& caption, QWidget* parent);
  TReportParams Params(int nextTira, QChar decimalSeparator) const override;

  QLabel* lbRandomnessHistory;     // "История"
  QLabel* lbRandomnessHistoryEng;  // "History"
  QSpinBox* seRandomnessHistory;
};
