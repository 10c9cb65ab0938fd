#pragma once
// The common parameter panel at the top left: the analysed draw, the available balls, and
// the forecast controls that only the forecast command shows. Its width is fixed; its height
// is what its shown controls need (NeededHeight), or the analysis panel's beside it.

#include <QFrame>

#include "engine/forecast/ForecastRun.h"
#include "engine/lottery/SecondPool.h"
#include "engine/wheels/SurvivorWheel.h"
#include "gui/app/Layout.h"
#include "gui/work/ControlDef.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TPanelMain : public QFrame {
  Q_OBJECT
public:
  explicit TPanelMain(QWidget* parent);
  // The captions that follow the language, the hints and the busy state of its controls.
  static TControlTable Controls();

  // Shows or hides Label98 ... Bevel83 and the survivors' wheel (and the second pool's balls
  // for a game of two pools).
  void SetForecastControlsVisible(bool visible);
  bool ForecastControlsVisible() const { return m_forecastShown; }
  QList<QWidget*> ForecastControls() const;
  // From the top to 8 pixels below the lowest shown control.
  int NeededHeight() const;
  // The forecast draw T, the available balls, M, the automatic-only switch and the second
  // pool's balls with their play.
  void FillForecastParams(TForecastParams& params) const;

  QSpinBox* seNextTira;
  QLabel* lbNextTira;     // "Тираж"
  QLabel* lbNextTiraEng;  // "Next Draw"
  QLineEdit* poleSharyEnable;
  QLabel* lbSharyEnable;
  QPushButton* btnSharyEnableClear;
  QPushButton* btnSharyEnableAll;
  // The pool the analyses read in a game of two pools ("Main pool" / "Second pool"); shown
  // only for such a game (SetTwoPools).
  QComboBox* cbPool;
  void SetTwoPools(bool two);
  TPool Pool() const;

  QLabel *Label98, *Label99, *Label103, *Label239, *Label240, *Label241;
  QPushButton *btnPrognozNew, *btnPrognozShow;
  QCheckBox* cbPrognozAuto;
  QSpinBox* sePrognozNumCombiShow;
  QFrame* Bevel83;

  // The wheel of the last forecast's survivors: the button (enabled while a forecast result
  // is there, SetForecastShown), the guarantee t and the time budget in seconds.
  QPushButton* btnWheelSurvivors;
  QLabel *lbSurvivorGuarantee, *lbSurvivorSeconds;
  QSpinBox *seSurvivorGuarantee, *seSurvivorSeconds;
  void SetForecastShown(bool shown);

  // A game of two pools: the second pool's balls played with the forecast's combinations, and
  // whether they take them in turn (else every combination with each); among the forecast's
  // controls for such a game only.
  QLabel* lbSecondBalls;
  QLineEdit* poleSecondBalls;
  QCheckBox* cbSecondCycle;
  void SetSecondPool(const TSecondPool& pool);
  // The survivors' wheel "t if K" with the spin edits' t and seconds.
  TSurvivorWheelParams SurvivorWheelParams() const;

protected:
  void changeEvent(QEvent* event) override;

private:
  void BuildSurvivorWheel();
  void ShowPoolChoices();
  void BuildSecondPool();
  bool m_forecastShown = false;  // the forecast's controls are shown
  bool m_secondPool = false;     // the open game has a second pool
};
