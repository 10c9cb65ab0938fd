#pragma once
// The second pool's balls a player puts beside tickets of the main pool (a forecast's
// combinations, a wheel's tickets): the balls chosen, and how they go onto the tickets. Every:
// each ticket once with each K2-set of the chosen balls (tickets times sets). Cycle: the
// tickets take the sets in turn (as many tickets as before). The forecast and the wheels both
// play them here.

#include <QString>
#include <QStringView>
#include <cstdint>

#include "engine/base/Arrays.h"
#include "engine/lottery/Lottery.h"

enum class TSecondPlay { Every, Cycle };

// At most this many K2-sets of chosen balls (every ball of a 2-of-12 pool makes 66).
inline constexpr int64_t kMaxSecondSets = 10'000;
// At most this many tickets are written out with their second-pool balls.
inline constexpr int64_t kMaxPlayedTickets = 1'000'000;

struct TSecondChoice {
  iArray Balls;   // the chosen balls, ascending; empty: none chosen (the tickets as they are)
  iArray2D Sets;  // their K2-sets in lexicographic order
  TSecondPlay Play = TSecondPlay::Every;
  bool Chosen() const { return !Sets.empty(); }
  bool operator==(const TSecondChoice&) const = default;
};

struct TSecondChoiceRead {
  TSecondChoice Choice;
  QString Fault;  // why the text gives no choice for this pool
};
// The balls of `text`, a number list ("4 9 17", "1 .. 26"), for the second pool: each
// 1 … N2, at least K2 of them and at most kMaxSecondSets K2-sets. An empty text chooses
// none; any other text for a game without a second pool is refused.
TSecondChoiceRead ReadSecondChoice(QStringView text, const TSecondPool& pool, TSecondPlay play);

// "every" or "cycle", as the options and the settings write them.
QString SecondPlayName(TSecondPlay play);

// The tickets played: `tickets` times the sets (Every), else `tickets`.
int64_t PlayedCount(int64_t tickets, const TSecondChoice& choice);
// The tickets, each followed by its second-pool balls: ticket by ticket with every set in
// turn (Every), or ticket i with set i mod S (Cycle); unchanged when none are chosen.
iArray2D PlaySecondPool(const iArray2D& tickets, const TSecondChoice& choice);
// What the count of tickets assumes: "Tickets played: 60, each main-pool combination with
// each of the 3 second-pool balls (4 9 17)." (`tickets`: the main pool's).
QString PlayedCountText(int64_t tickets, const TSecondChoice& choice);
// Why the tickets are not written with their second-pool balls: more than kMaxPlayedTickets.
QString TooManyPlayedMessage(int64_t played);
