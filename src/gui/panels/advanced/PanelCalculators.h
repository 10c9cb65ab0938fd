#pragma once
// The two tools of the Advanced menu: the combinations calculator, whose label follows its
// three spin edits (and whose button writes the odds of every prize tier of the open game, or
// of a keno ticket of k spots, into the pane), and the martingale planner, which writes its
// series into the pane.

#include "gui/panels/AnalysisPanel.h"

class QLineEdit;
class QPushButton;

class TPanelCalculator : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelCalculator", u"Combinations Calculator",
                                 &MakePanel<TPanelCalculator>, &Controls};
  TPanelCalculator(const QString& name, const QString& caption, QWidget* parent);
  TCalculatorParams Params() const;
  // Writes lbNumbOfCombi from the spin edits.
  void ShowCombinationsCalculator();

  QSpinBox *seCalculatorDraw, *seCalculatorLotto, *seCalculatorBalls;
  QLabel* lbNumbOfCombi;
  QPushButton* btnCalculatorToMartingale;  // the chance 1/N into the martingale's win chance
  QPushButton* btnCalculatorOdds;          // report odds of the open game
  QSpinBox* seCalculatorSpots;             // its k spots (0: a ticket of the game's balls)
  QList<TPanelButton> Buttons() override;
Q_SIGNALS:
  void WinChanceChosen(const QString& chance);

protected:
  void showEvent(QShowEvent* event) override;  // the menu item computes at once
};

class TPanelDogon : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelDogon", u"Стратегия мартингейл (Martingale strategy)",
                                 &MakePanel<TPanelDogon>, &Controls};
  TPanelDogon(const QString& name, const QString& caption, QWidget* parent);
  bool HasJob() const override { return true; }
  bool FollowsNextTira() const override { return false; }
  // The integer fields rewritten in plain form (ReadIntegerEdit), then the series.
  void BeforeJob(const TPanelContext& context) override;
  TPaneJob Job(const TPanelContext& context) const override;
  QList<TPanelButton> Buttons() override;  // GO! runs the series
  TMartingaleParams Params() const;

  QLineEdit *editDogonStartStake, *editDogonNumStakes, *editDogonCost, *editDogonProfit,
      *editDogonOdds, *editDogonWinChance;
  QSpinBox* seDogonSteps;
  QPushButton* btnDogonStart;
};
