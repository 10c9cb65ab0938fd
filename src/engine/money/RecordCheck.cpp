/*
 * Checks each entry of a ticket record against the lottery's drawn balls. For every ticket and
 * every draw of an entry that has balls, it counts main and second-pool matches and looks up the
 * prize. Each play is added to the check's totals, to a tally per match class and per draw, and
 * handed to the optional sink; nothing keeps the plays themselves. Draws without balls are counted
 * as waiting instead. CheckRecord then derives the net and sorts the class totals. Only with a
 * prize table does it mark the check priced and list the kinds no tier pays; with at least one
 * play, it also passes the per-draw nets to FillRecordBand.
 */
#include "engine/money/RecordCheck.h"

#include <QCoreApplication>
#include <algorithm>
#include <bitset>
#include <map>
#include <set>
#include <tuple>

#include "engine/lottery/SecondPool.h"
#include "engine/money/RecordBand.h"

namespace {

// The RecordCheck context, the same as the report's texts.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(RecordCheck)
};

using TBalls = std::bitset<kMaxBallLimit + 1>;

// A bitset indexed by ball number; std::bitset::set throws std::out_of_range for a ball above
// kMaxBallLimit.
TBalls BallSet(const iArray& balls) {
  TBalls set;
  for (const int32_t ball : balls) set.set(static_cast<size_t>(ball));
  return set;
}

// Counts the drawn balls present in the ticket: ticket {3, 7, 12} against drawn {7, 12, 40} gives
// 2.
int Matched(const TBalls& ticket, std::span<const int32_t> drawn) {
  int matched = 0;
  for (const int32_t ball : drawn) matched += ticket.test(static_cast<size_t>(ball)) ? 1 : 0;
  return matched;
}

// What each match class m + b pays a ticket of the entry (index m * (K2 + 1) + b), looked up
// once per ticket rather than once per draw: the table's prize, a keno prize scaled by the
// stake over the table's price; all 0 without a table.
std::vector<double> TicketPrizes(const TPrizeTable* table, const TRecordTicket& ticket,
                                 const TLottery& lottery, double stake, double jackpot) {
  // One slot per match class, laid out main-major. Example: K = 5, K2 = 2 gives 6 × 3 = 18 slots,
  // and class 3 + 1 sits at 3 × 3 + 1 = 10. Without a second pool K2 = 0, so there is a single
  // column.
  const size_t seconds = static_cast<size_t>(lottery.Second.BallsInDraw) + 1;
  std::vector<double> prizes((static_cast<size_t>(lottery.BallsInDraw) + 1) * seconds, 0.0);
  if (table == nullptr) return prizes;
  // Only keno tickets (Spots > 0) scale, and only when the table has a price: stake 2 at price 1
  // doubles every prize. All other tickets are paid at 1.
  const double scale = ticket.Spots > 0 && table->Price > 0 ? stake / table->Price : 1.0;
  for (int m = 0; m <= lottery.BallsInDraw; ++m)
    for (size_t b = 0; b < seconds; ++b)
      if (const TPrizeTier* tier = table->Find(ticket.Spots, m, static_cast<int>(b)))
        prizes[static_cast<size_t>(m) * seconds + b] = tier->Value(jackpot) * scale;
  return prizes;
}

// What the plays add up to while they pass: the totals by match class and the net per draw.
struct TTally {
  // Keyed by (spots, main, second), so each class is one total across all entries. NetByDraw sums
  // prize minus stake over every play of a draw.
  std::map<std::tuple<int, int, int>, TClassTotal> Classes;
  std::map<int, double> NetByDraw;
};

void CheckEntry(const TTicketRecord& record, int e, const TLottery& lottery,
                const TPrizeTable* table, double jackpot, TRecordCheck& check, TTally& tally,
                const TPlaySink& onPlay) {
  const TRecordEntry& entry = record.Entries[static_cast<size_t>(e)];
  TWaitingEntry waiting{e, entry.Line, 0, 0};
  for (const int draw : entry.Draws)
    if (lottery.DrawBallsView(draw).empty() && waiting.Draws++ == 0) waiting.FirstDraw = draw;
  if (waiting.Draws > 0) check.Waiting.push_back(waiting);
  for (size_t t = 0; t < entry.Read.size(); ++t) {
    const TRecordTicket& ticket = entry.Read[t];
    const TBalls main = BallSet(ticket.Main), second = BallSet(ticket.Second);
    // The prizes are looked up once per ticket, outside the draw loop.
    const std::vector<double> prizes = TicketPrizes(table, ticket, lottery, entry.Stake, jackpot);
    const size_t seconds = static_cast<size_t>(lottery.Second.BallsInDraw) + 1;
    for (const int draw : entry.Draws) {
      const std::span<const int32_t> drawn = lottery.DrawBallsView(draw);
      if (drawn.empty()) continue;
      TPlay play{e, static_cast<int>(t), draw, Matched(main, drawn), 0, 0, entry.Stake};
      // Without a second pool Second stays 0, which is the only column of the prize table.
      if (lottery.Second.Has()) play.Second = Matched(second, SecondDrawBalls(lottery, draw));
      play.Prize =
          prizes[static_cast<size_t>(play.Main) * seconds + static_cast<size_t>(play.Second)];
      // operator[] makes a zeroed total the first time a class appears; its key fields are copied
      // in each time.
      TClassTotal& total = tally.Classes[{ticket.Spots, play.Main, play.Second}];
      total.Spots = ticket.Spots;
      total.Main = play.Main;
      total.Second = play.Second;
      ++total.Count;
      total.Won += play.Prize;
      check.Cost += play.Stake;
      check.Won += play.Prize;
      ++check.Tickets;
      // Stays true once any play matched a second-pool ball; the report then shows classes as "m +
      // b".
      check.TwoPools = check.TwoPools || play.Second > 0;
      tally.NetByDraw[draw] += play.Prize - play.Stake;
      if (onPlay) onPlay(play);
    }
  }
}

// The kinds of ticket played that no tier of the table pays.
QStringList UnpaidKinds(const TTicketRecord& record, const TPrizeTable& table) {
  // The set drops duplicate kinds and orders them, the game's own tickets (0) first.
  std::set<int> kinds;
  for (const TRecordEntry& entry : record.Entries)
    for (const TRecordTicket& ticket : entry.Read) kinds.insert(ticket.Spots);
  QStringList unpaid;
  for (const int spots : kinds) {
    const bool paid = std::any_of(table.Tiers.begin(), table.Tiers.end(),
                                  [&](const TPrizeTier& tier) { return tier.Spots == spots; });
    if (paid) continue;
    unpaid << (spots > 0 ? TText::tr("keno tickets of k = %1").arg(spots)
                         : TText::tr("tickets of the game's own balls"));
  }
  return unpaid;
}

}  // namespace

// Spots ascending, then main and second descending through negation: for spots 0, 5 + 1 comes
// before 5 + 0, which comes before 4 + 1.
bool TClassTotal::operator<(const TClassTotal& other) const {
  return std::tuple(Spots, -Main, -Second) < std::tuple(other.Spots, -other.Main, -other.Second);
}

TRecordCheck CheckRecord(const TTicketRecord& record, const TLottery& lottery,
                         const TPrizeTable* table, double jackpot, uint64_t seed,
                         const TPlaySink& onPlay) {
  TRecordCheck check;
  TTally tally;
  for (size_t e = 0; e < record.Entries.size(); ++e)
    CheckEntry(record, static_cast<int>(e), lottery, table, jackpot, check, tally, onPlay);
  check.Net = check.Won - check.Cost;
  // The map's order is replaced by TClassTotal's order.
  for (const auto& [key, total] : tally.Classes) check.ByTier.push_back(total);
  std::sort(check.ByTier.begin(), check.ByTier.end());
  // Without a table the check stops here: Priced false, Method None, no band and no unpaid kinds.
  if (table == nullptr) return check;
  check.Priced = true;
  check.BonusUnseen = table->HasBonus();
  check.Unpaid = UnpaidKinds(record, *table);
  // The band is filled only when a play was checked.
  if (check.Tickets > 0)
    FillRecordBand(check, record, lottery, *table, jackpot, seed, tally.NetByDraw);
  return check;
}
