#pragma once
// The wheeling systems: the chosen numbers, the key numbers on every ticket, the ticket size
// and the guarantee "t if m" of a wheel, and its buttons: Generate (the library's wheel first, when
// there is one; then the generator in the background, Cancel keeping the best wheel so far),
// Verify, Load, Save and History (the wheel's tickets over past draws). The wheel the pane shows is
// kept for Save, History and the export.

#include <memory>
#include <mutex>

#include "engine/lottery/Lottery.h"
#include "engine/lottery/SecondPlay.h"
#include "engine/wheels/Wheel.h"
#include "engine/wheels/WheelGenerate.h"
#include "gui/panels/AnalysisPanel.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TShownSets;

// A wheel as the panel shows it: the tickets on their chosen numbers.
struct TShownWheel {
  TWheel Wheel;
  iArray Numbers;  // ascending, as many as the wheel's v
  bool FromLibrary = false;
  TTicketMask Keys = 0;               // the key numbers' positions, on every ticket (WheelKeys.h)
  std::vector<TWheelGuarantee> Also;  // the other guarantees it is to hold
  TSecondPool Pool;                   // the open game's second pool, whose balls Second plays
  TSecondChoice Second;
  TPanelMoney Money;  // the prize table beside the draws file, read when the job was made
  iArray2D Tickets() const { return ApplyWheel(Wheel, Numbers); }
  // The tickets with their second-pool balls (the wheel's own past kMaxPlayedTickets), and
  // the main balls of each (0: no second pool played).
  iArray2D PlayedTickets() const;
  int MainBalls() const;
  // "wheel 20-6-3-3": the name proposed for its files.
  QString FileStem() const;
};

class TPanelWheel : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelKarusel", QT_TRANSLATE_NOOP("Panels", "Wheeling systems"),
                                 &MakePanel<TPanelWheel>, &Controls};
  TPanelWheel(const QString& name, const QString& caption, QWidget* parent);
  QList<TPanelButton> Buttons() override;
  bool FollowsNextTira() const override { return false; }
  // An empty numbers field takes the available balls (every ball of the lottery when none
  // are chosen); the ticket size is the lottery's K until the user sets another.
  void BeforeJob(const TPanelContext& context) override;
  // The wheel the panel last showed; nullptr when none.
  std::shared_ptr<const TShownWheel> Shown() const;

  QLineEdit *poleWheelNumbers, *poleWheelKeys, *poleWheelAlso;
  QCheckBox* cbWheelBalanced;
  // A game of two pools: the second pool's balls played with the tickets, in turn or each with
  // every ticket; shown for such a game only.
  QLabel* lbWheelSecond;
  QLineEdit* poleWheelSecond;
  QCheckBox* cbWheelSecondCycle;
  void SetSecondPool(const TSecondPool& pool);
  QSpinBox *seWheelTicket, *seWheelGuarantee, *seWheelCondition, *seWheelSeconds;
  QSpinBox *seWheelFrom, *seWheelTo, *seWheelSpots;
  QPushButton *btnWheelGenerate, *btnWheelVerify, *btnWheelLoad, *btnWheelSave, *btnWheelHistory;

private:
  TPaneJob GenerateJob(const TPanelContext& context);
  // The generator's search in the background (`asked`: the shape, the chosen numbers and the
  // keys of the wheel asked for).
  TPaneJob SearchJob(const TWheelGenerateParams& params, const TShownWheel& asked, int drawn);
  TPaneJob VerifyJob(const TPanelContext& context);
  TPaneJob LoadJob(const TPanelContext& context);
  TPaneJob HistoryJob(const TPanelContext& context);
  // The fields as the wheel read from a file says (`numbers`: its chosen numbers).
  void ShowRead(const TWheelRead& read, const iArray& numbers);
  // The shown wheel to a file chosen in the dialog; never over drawsPath's history or its files.
  void Save(THost& host, const QString& drawsPath) const;
  // Shows the wheel (its check and prize table) in the pane and keeps it; on the job's thread.
  TPaneJob ShowJob(std::shared_ptr<TShownWheel> wheel, const QString& origin, int drawn);
  void Keep(std::shared_ptr<const TShownWheel> wheel);
  // The fields as the wheel's: its keys (on every ticket), its other guarantees (none for an
  // empty field), the second pool's balls; false, the fault said, when one cannot be.
  bool TakeFieldKeys(const TPanelContext& context, TShownWheel& wheel) const;
  bool TakeFieldAlso(const TPanelContext& context, TShownWheel& wheel) const;
  bool TakeFieldSecond(const TPanelContext& context, TShownWheel& wheel) const;
  // The prize table's rows go up to the balls a draw holds (the ticket size with no lottery).
  static int DrawnBalls(const TPanelContext& context, int ticket);
  // The second pool's label, field and In turn, on the grid's row.
  void MakeSecondPoolRow(int row);

  bool m_ticketChosen = false;  // the user set the ticket size
  mutable std::mutex m_mutex;   // m_shown is set by a job's thread
  std::shared_ptr<const TShownWheel> m_shown;
  // Where the wheel shown is noted for My tickets, and the game of the job (BeforeJob).
  std::shared_ptr<TShownSets> m_sets;
  TLottery m_game;
};
