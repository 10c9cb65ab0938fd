/*
 * Declares the First ball, Sum and Sum for Bets panels. Each one is a TReportPanel whose constexpr
 * Def ties together its object name, its caption, a factory made with MakePanel and its static
 * Controls table. The widget pointers are public fields that the constructor sets once and that
 * Params reads. The First ball and Sum panels each keep a Russian and an English history label;
 * Sum for Bets keeps one.
 */
#pragma once
// The First / Last ball, the Sum and the Sum for Bets panels.

#include "gui/panels/AnalysisPanel.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

class TPanelFirstBall : public TReportPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  // Controls is static so that its address can sit in this constexpr Def next to the factory.
  static constexpr TPanelDef Def{u"PanelFirstBall",
                                 QT_TRANSLATE_NOOP("Panels", "First ball / Last ball"),
                                 &MakePanel<TPanelFirstBall>, &Controls};
  TPanelFirstBall(const QString& name, const QString& caption, QWidget* parent);

  TReportParams Params(int nextTira, QChar decimalSeparator) const override;

  QLabel* lbFirstBallHistory;     // "История"
  QLabel* lbFirstBallHistoryEng;  // "History"
  QSpinBox* seFirstBallHistory;
  QCheckBox* checkFirstBallSort;
  QCheckBox* checkFirstBallSeriesShow;
};

class TPanelSummaBalls : public TReportPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelSummaBalls", QT_TRANSLATE_NOOP("Panels", "Sum"),
                                 &MakePanel<TPanelSummaBalls>, &Controls};
  TPanelSummaBalls(const QString& name, const QString& caption, QWidget* parent);

  TReportParams Params(int nextTira, QChar decimalSeparator) const override;

  QLabel* lbSummaBallsHistory;     // "История"
  QLabel* lbSummaBallsHistoryEng;  // "History"
  QSpinBox* seSummaBallsHistory;
  QCheckBox* checkSummaBallsSort;
};

// Only the history re-runs the report; the level and the direction are read at the next run.
class TPanelSumForBets : public TReportPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  // This caption is a plain literal, not wrapped in QT_TRANSLATE_NOOP as the captions of the other
  // two Defs are.
  static constexpr TPanelDef Def{u"PanelSumForBets", "Sum for Bets", &MakePanel<TPanelSumForBets>,
                                 &Controls};
  TPanelSumForBets(const QString& name, const QString& caption, QWidget* parent);

  TReportParams Params(int nextTira, QChar decimalSeparator) const override;

  QLabel* lbSumForBetsHistory;  // "History"
  QSpinBox* seSumForBetsHistory;
  QLabel* lbSumForBetsLevel;  // "Win Level"
  QSpinBox* seSumForBetsLevel;
  QRadioButton* rbSumForBetsLowLevel;
  QRadioButton* rbSumForBetsHighLevel;
};
