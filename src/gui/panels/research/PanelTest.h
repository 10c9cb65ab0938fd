#pragma once

#include "gui/panels/AnalysisPanel.h"

class QComboBox;
class QPushButton;

// The Test panel (Researches): "Test 001" lists the flash of the chosen kind.
class TPanelTest : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelTest", QT_TRANSLATE_NOOP("Panels", "Tests"),
                                 &MakePanel<TPanelTest>, &Controls};
  TPanelTest(const QString& name, const QString& caption, QWidget* parent);
  bool HasJob() const override { return true; }
  bool FollowsNextTira() const override { return false; }
  TPaneJob Job(const TPanelContext& context) const override;
  QList<TPanelButton> Buttons() override;

  QComboBox* comboTest01;
  QPushButton *btnTest001, *btnTest002;
};
