#pragma once
// The odds of a game's prize tiers, computed from its shape alone: for a ticket of K main and
// K2 second-pool balls, how many of all tickets match m main and b second-pool balls of a draw
// and one in how many that is; for a keno ticket of k spots against a draw of K of N, the
// hypergeometric chance of j hits.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "engine/document/ReportInfo.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/Spots.h"  // kMaxSpots, the most spots a keno ticket has
#include "engine/money/PrizeTable.h"

struct TOddsParams {
  static constexpr TReportInfo Report{
      u"odds",
      u"every prize tier of a game (or of a keno ticket of k spots): its count of tickets "
      u"and one in how many",
      TNeeds::Game};
  int Spots = 0;  // k: a keno ticket of k spots; 0 a ticket of the game's own balls
  // A prize table (checked against the game): the expected value of a ticket and the jackpot
  // at which it turns positive follow the tiers; the jackpot the table's unless given.
  std::shared_ptr<const TPrizeTable> Prizes;
  std::optional<double> Jackpot;
};

struct TOddsTier {
  int Main = 0;             // m main balls matched (with spots: j hits)
  int Second = 0;           // b second-pool balls matched
  double Combinations = 0;  // the tickets of the tier among all
  double Probability = 0;   // Combinations / all tickets
  double AtLeast = 0;       // the chance of this many main matches or more (keno: hits)
  double OneIn() const { return Probability > 0 ? 1 / Probability : 0; }
};

struct TOdds {
  std::vector<TOddsTier> Tiers;  // most matches first
  double Total = 0;              // every ticket of the game (of k spots)
  int Spots = 0;
};

// The tiers of the game (both pools, most matches first) or, with spots, of a k-spot ticket.
TOdds GameOdds(const TLottery& game, int spots = 0);
// Why spots do not fit the game (a second pool; k above min(20, K)); empty when they do.
QString OddsSpotsFault(const TLottery& game, int spots);
// The odds as the pane's lines and its json keys {"tiers": [...], "total": …, "any_prize":
// {"probability", "one_in"}}; with a prize table each tier's prize beside it (json "prize"), a
// tier the table pays apart with the bonus ball split in two (json "bonus": true), and any
// prize counted over the tiers the table pays (without one, over every tier matching a ball).
void ShowOdds(const TLottery& game, const TOddsParams& params, TReportPane& pane);
