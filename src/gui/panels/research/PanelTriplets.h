#pragma once
// The Triplets panel (Researches): Refresh lists the close triples of the analysed draw.
// Its other controls stand as they did in the research build and do nothing.

#include "gui/panels/AnalysisPanel.h"

class QPushButton;

class TPanelTriplets : public TReportPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelTriplets", QT_TRANSLATE_NOOP("Panels", "Triplets"),
                                 &MakePanel<TPanelTriplets>, &Controls};
  TPanelTriplets(const QString& name, const QString& caption, QWidget* parent);
  TReportParams Params(int nextTira, QChar decimalSeparator) const override;
  QList<TPanelButton> Buttons() override;

  QPushButton* btnTripletsShow;
};
