#pragma once
// The forecast's filter panel: one check box and one edit field per filter (even balls,
// consecutive pairs, sum, first / last ball, hot / cold code, difference code and ten free
// any-range conditions with their "Win" fields). "New" reads the panel as TPrognozFields and
// writes the fields it read back in their normal form when the run has ended. "Save set…" and
// "Load set…" keep the fields with the available balls as a filter set file.

#include <array>

#include "engine/base/Settings.h"
#include "engine/forecast/Prognoz.h"
#include "gui/panels/AnalysisPanel.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TPanelPrognoz : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelPrognoz", QT_TRANSLATE_NOOP("Panels", "Forecast"),
                                 &MakePanel<TPanelPrognoz>, &Controls};
  TPanelPrognoz(const QString& name, const QString& caption, QWidget* parent);

  // The check boxes and texts as the panel shows them.
  TPrognozFields Fields() const;
  // Shows the texts of `fields` (the normal forms after a run); the check boxes stay.
  void SetFieldTexts(const TPrognozFields& fields);
  // Shows every field: the check boxes and the texts.
  void SetFields(const TPrognozFields& fields);
  // The filters' default texts for the open game (GameFilterDefaults); a text the user chose
  // stays.
  void SetGame(int ballsInDraw, int maxBall);

  QCheckBox* checkFilterChetnie;  // "Четные"
  QLabel* lbFilterChetnie;        // "(Even)"
  QLineEdit* poleFilterChetnie;
  QCheckBox* checkFilterSleepy;  // "Слипы"
  QLabel* lbFilterSleepy;        // "(Consecutive)"
  QLineEdit* poleFilterSleepy;
  QCheckBox* checkFilterSumBalls;
  QLineEdit* poleFilterSumBalls;
  QCheckBox* checkFilterFirstBall;
  QLineEdit* poleFilterFirstBall;
  QCheckBox* checkFilterHotCold;
  QLineEdit* poleFilterHotCold;
  QCheckBox* checkFilterDifferences;
  QLineEdit* poleFilterDifferences;
  // Filters 10 ... 19: the check box (caption "Any range i" / "Произвольный ряд i", set with
  // the language), the ball set and the "Win" field with its label.
  QCheckBox *checkFilterAnyRange0, *checkFilterAnyRange1, *checkFilterAnyRange2,
      *checkFilterAnyRange3, *checkFilterAnyRange4, *checkFilterAnyRange5, *checkFilterAnyRange6,
      *checkFilterAnyRange7, *checkFilterAnyRange8, *checkFilterAnyRange9;
  QLineEdit *poleFilterAnyRange0, *poleFilterAnyRange1, *poleFilterAnyRange2, *poleFilterAnyRange3,
      *poleFilterAnyRange4, *poleFilterAnyRange5, *poleFilterAnyRange6, *poleFilterAnyRange7,
      *poleFilterAnyRange8, *poleFilterAnyRange9;
  QLabel *lbFilterAnyRange0Win, *lbFilterAnyRange1Win, *lbFilterAnyRange2Win, *lbFilterAnyRange3Win,
      *lbFilterAnyRange4Win, *lbFilterAnyRange5Win, *lbFilterAnyRange6Win, *lbFilterAnyRange7Win,
      *lbFilterAnyRange8Win, *lbFilterAnyRange9Win;
  QLineEdit *poleFilterAnyRange0Win, *poleFilterAnyRange1Win, *poleFilterAnyRange2Win,
      *poleFilterAnyRange3Win, *poleFilterAnyRange4Win, *poleFilterAnyRange5Win,
      *poleFilterAnyRange6Win, *poleFilterAnyRange7Win, *poleFilterAnyRange8Win,
      *poleFilterAnyRange9Win;

  // The backtest of these filters over draws From .. To (0: the last 100 draws).
  QSpinBox *seBacktestFrom, *seBacktestTo;
  QPushButton* btnBacktest;
  // The distinct chains backtested on the open history (the verdict allows for them), and
  // the button that starts the count again.
  QLabel *lbBacktestTries, *lbBacktestTriesCount;
  QPushButton* btnBacktestReset;
  // Counts this chain as tried on the open history, then gives the job.
  TPaneJob BacktestJob(const TPanelContext& context);
  QList<TPanelButton> Buttons() override;

  // The fields with the available balls as a filter set file (engine/forecast/FilterSet.h),
  // through the host's dialogs. A set loaded keeps its name when saved again; a new one takes
  // its file's name. A file refused is said and changes nothing.
  QPushButton *btnFilterSetSave, *btnFilterSetLoad;
  void SaveFilterSet(const TPanelContext& context);
  void LoadFilterSet(const TPanelContext& context);

  // The any-range controls of filter 10 + i at index i.
  std::array<QCheckBox*, 10> AnyRangeBoxes() const;
  std::array<QLineEdit*, 10> AnyRangeFields() const;
  std::array<QLineEdit*, 10> AnyRangeWinFields() const;

Q_SIGNALS:
  // A loaded set's available balls, for the main panel's field.
  void AvailableBallsLoaded(const QString& balls);

protected:
  // The count of chains tried is read again: another history may have been opened meanwhile.
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;  // the backtest range's "auto" in the language

private:
  void BuildFilters();
  void BuildBacktestRange();
  void BuildFilterSetButtons();
  void ShowAutoText();
  void BuildAnyRange(int i, QCheckBox*& box, QLineEdit*& field, QLabel*& winLabel,
                     QLineEdit*& winField);

  // The open history's file, whose chains are counted; its count shown.
  QString HistoryPath() const;
  void ShowChainTries(int tries);

  QGridLayout* m_anyRanges = nullptr;  // the block of the any-range filters
  QString m_setName;                   // of the set last loaded (empty: none)
  QString m_setPath;                   // the set file last loaded or saved
  TSettings m_settings;
};
