#pragma once
// The Differences panel: the length of the code history and the report's optional tables.

#include "gui/panels/AnalysisPanel.h"

class QCheckBox;
class QSpinBox;

class TPanelDifference : public TReportPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelDifference", QT_TRANSLATE_NOOP("Panels", "Difference"),
                                 &MakePanel<TPanelDifference>, &Controls};
  TPanelDifference(const QString& name, const QString& caption, QWidget* parent);

  TReportParams Params(int nextTira, QChar decimalSeparator) const override;

  QLabel* lbDifferenceHistory;     // "История"
  QLabel* lbDifferenceHistoryEng;  // "History"
  QSpinBox* seDifferenceHistory;
  QCheckBox* checkDifferenceWinCode;
  QCheckBox* checkDifferenceSource;
};
