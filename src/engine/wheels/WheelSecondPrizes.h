#pragma once
// The prize table of a wheel played with a second pool's balls (engine/lottery/SecondPlay.h):
// for j drawn main balls among the chosen numbers and c drawn second-pool balls among the
// chosen second-pool balls, the best ticket's matches over every such draw, the least and the
// most. A ticket's matches are "m + b", main then second pool, more main matches the better
// (ties broken by b). Played with every set, a draw's best ticket is the best main ticket with
// the best set; played in turn, each set goes with its own tickets.

#include <compare>
#include <functional>
#include <vector>

#include "engine/lottery/SecondPlay.h"
#include "engine/wheels/Wheel.h"

struct TBothMatches {
  int Main = 0, Second = 0;
  auto operator<=>(const TBothMatches&) const = default;
};

struct TSecondPrizeRow {
  int Drawn = 0;         // j
  bool Tallied = false;  // false: too long to walk, or the work was stopped
  // From the most drawn second-pool balls among the chosen (c) down to the fewest a draw can
  // hold: c, and the least and most of a draw's best ticket.
  struct TCell {
    int Chosen = 0;
    TBothMatches Least, Most;
    bool operator==(const TCell&) const = default;
  };
  std::vector<TCell> Cells;
};

// The rows for j as PrizeTable has them (t … min(drawn, v), from the keys' count on with
// keys), over the j-sets holding the keys. None when no second-pool balls are chosen. A row
// whose work passes kMaxPrizeWork, and every row once `goOn` says false, is not tallied.
std::vector<TSecondPrizeRow> SecondPrizeTable(const TWheel& wheel, const TSecondChoice& choice,
                                              const TSecondPool& pool, int drawn,
                                              const std::function<bool()>& goOn = nullptr,
                                              TTicketMask keys = 0);
