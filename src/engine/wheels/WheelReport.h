#pragma once
// What the window and lotrix-cli show of a wheel: its tickets with the chosen numbers, the
// verdict of the verifier, the lower bound and the prize table; and how the wheel would have
// done over past draws.

#include <vector>

#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/wheels/Wheel.h"
#include "engine/wheels/WheelGuarantee.h"
#include "engine/wheels/WheelSecondPrizes.h"
#include "engine/wheels/WheelVerify.h"

struct TWheelShown {
  const TWheel* Wheel = nullptr;
  iArray Numbers;  // the chosen numbers, ascending
  TWheelCheck Check;
  std::vector<TPrizeRow> Prizes;
  QString Origin;            // how the wheel came (generated in N s, from the library, loaded)
  bool Interrupted = false;  // a check stopped (Check.Cancelled) by an interrupt, not the budget
  // The keys' positions (WheelKeys.h): on every ticket; the check, the bound and the prize
  // table are for the draws holding them.
  TTicketMask Keys = 0;
  // The other guarantees asked of the wheel, each with its own check.
  std::vector<std::pair<TWheelGuarantee, TWheelCheck>> Also;
  // A game of two pools: the second pool's balls played with the tickets (which the list
  // shows with them) and the prize table of both pools.
  TSecondChoice Second;
  std::vector<TSecondPrizeRow> SecondPrizes;
};

void WriteWheelReport(const TWheelShown& shown, QChar decimalSeparator, TReportPane& pane);
// The tickets as played: on the chosen numbers, each followed by its second-pool balls when
// some are chosen (none past kMaxPlayedTickets: then the wheel's own).
iArray2D ShownTickets(const TWheelShown& shown);
// "m + b".
QString BothMatchesText(const TBothMatches& matches);

// Of the shown wheel's guarantees (its own, then the others), the one whose lower bound (with
// the keys, WheelKeys.h) is the highest, the first of those as high; that bound, which no wheel
// holding every guarantee goes below; and whether the wheel is proved to hold every guarantee
// and to be as small as the bound.
TWheelGuarantee ShownBoundGuarantee(const TWheelShown& shown);
int64_t ShownLowerBound(const TWheelShown& shown);
bool ShownIsMinimal(const TWheelShown& shown);
// The key numbers of the shown wheel, ascending (none without keys).
iArray ShownKeys(const TWheelShown& shown);

// How a generated wheel came: "Generated in 12.3 s." (or stopped early), and the size of the
// library's wheel it started from (`startTickets`), when it did.
QString GeneratedOrigin(double seconds, bool stopped, int64_t startTickets, QChar decimalSeparator);

// The wheel's tickets judged over the draws From … To of the lottery. In a game of two pools a
// ticket may carry second-pool balls after its k main ones (as SecondPlay.h plays them); its
// matches are then "3 + 1" (main + second).
struct TWheelHistoryDraw {
  int Draw = 0;
  int Best = 0;               // the most balls of the draw one ticket holds
  std::vector<int64_t> Wins;  // tickets with 0 … k of its balls
  int BestSecond = 0;         // the second-pool balls of the best ticket (the most of them)
};
struct TWheelHistory {
  int K = 0, T = 0;
  std::vector<TWheelHistoryDraw> Draws;
  int64_t DrawsWithT = 0;          // draws where some ticket holds t or more
  std::vector<int64_t> TotalWins;  // over every draw, tickets with 0 … k of its balls
  bool TwoPools = false;           // the game has a second pool
  // With second-pool balls played: Pools[m][s], over every draw, tickets with m + s.
  std::vector<std::vector<int64_t>> Pools;
  // Keno spots (tickets of k balls asked): P(j hits) of a ticket against a random draw of the
  // lottery's K of N, j = 0 … k; empty without.
  std::vector<double> Chances;
  int Drawn = 0, Balls = 0;  // the lottery's K and N, for the null in words
};
// The history's draws From … To (0 for the last 100 draws, clamped to the table) and keno
// spots (0: none).
struct TWheelHistoryRange {
  int From = 0, To = 0;
  int Spots = 0;
};
TWheelHistory WheelHistory(const TLottery& lottery, const iArray2D& tickets, int k, int t,
                           const TWheelHistoryRange& range);
// Why the history of tickets of `ticketSize` main numbers cannot be run with these spots
// (outside the lottery, or not the tickets' size); empty when it can.
QString WheelHistoryFault(const TLottery& lottery, int ticketSize, const TWheelHistoryRange& range);
void WriteWheelHistory(const TWheelHistory& history, TReportPane& pane,
                       QChar decimalSeparator = QLatin1Char('.'));
// "3 + 1": matches in the main pool and in the second.
QString PoolsMatchText(int main, int second);
