#pragma once
// The two tools of the Advanced menu: the combinations calculator, whose label follows its
// three spin edits (and whose button writes the odds of every prize tier of the open game, or
// of a keno ticket of k spots, into the pane) with the game's prize table beside it (edited and
// saved as NAME.prizes.json beside the draws file; the odds then show the expected value of a
// ticket and the break-even jackpot), and the martingale planner, which writes its series into
// the pane.

#include <optional>

#include "engine/money/PrizeTable.h"
#include "gui/panels/AnalysisPanel.h"
#include "gui/panels/advanced/PrizeTableGrid.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TPanelCalculator : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelCalculator", "Combinations Calculator",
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
  // The open lottery's prize table, read from beside its draws file (what was edited and not
  // saved is dropped); D, L and B take its main pool's game unless the user chose them.
  void SetLottery(const TLottery& lottery);

  // The prize table: its state, fields, tiers and buttons.
  QLabel* lbPrizeTable;
  QLineEdit *editPrizePrice, *editPrizeCurrency, *editPrizeJackpot;
  QTableWidget* gridPrizeTable;
  QPushButton *btnPrizeStart, *btnPrizeSave;
Q_SIGNALS:
  void WinChanceChosen(const QString& chance);

protected:
  void showEvent(QShowEvent* event) override;  // the menu item computes at once
  void changeEvent(QEvent* event) override;    // the grid's captions and the state follow

private:
  void BuildPrizeBlock();
  TPrizeFields PrizeFields() const;
  void ShowPrizes(bool blank = false);  // m_prizes in the fields
  QString PrizesPath() const;
  void StartPrizeTable();
  void SavePrizeTable(THost& host);
  TPaneJob OddsJob(const TPanelContext& context) const;
  // The label says what the block shows, the buttons what can be done with it.
  void ShowPrizeState();

  TLottery m_game;  // the open game's shape (no draws); no game when invalid
  QString m_drawsPath;
  std::optional<TPrizeTable> m_prizes;  // the table shown (read or started)
  bool m_started = false;               // started here and not saved yet
  QString m_prizeFault;                 // why the file beside the draws does not read
};

class TPanelDogon : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelDogon", QT_TRANSLATE_NOOP("Panels", "Martingale strategy"),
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
  // The odds' default in the language's decimal form ("45,0", "45.0").
  void FollowOddsDefault();

protected:
  void changeEvent(QEvent* event) override;  // the odds' default in the language's form
};
