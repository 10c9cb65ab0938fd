#include "engine/wheels/WheelSecondPrizes.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/Combinatorics.h"
#include "engine/wheels/WheelKeys.h"
#include "engine/wheels/WheelVerify.h"

namespace {

// The draws of the second pool with c of their balls among the chosen: each is told apart
// from the others only by those c balls (A), so per A, the balls each played set shares
// with it, At(Shared, a * Groups + g) for the sets of the first Groups groups of tickets.
struct TSecondDraws {
  int C = 0;
  int64_t Count = 0;  // the sets A
  int BestLeast = 0;  // played with every set: the least over A of the most a set shares
  int BestMost = 0;   // … and the most
  std::vector<uint8_t> Shared;
};

int SharedBalls(const iArray& a, const iArray& b) {
  int shared = 0;
  for (const int32_t ball : a) shared += std::binary_search(b.begin(), b.end(), ball) ? 1 : 0;
  return shared;
}

// Every c a draw can hold: at most K2 and the chosen count, at least what the balls not
// chosen leave over; the tables of shared balls for `groups` sets when played in turn.
std::vector<TSecondDraws> SecondDrawsOf(const TSecondChoice& choice, const TSecondPool& pool,
                                        int groups) {
  std::vector<TSecondDraws> draws;
  const int chosen = static_cast<int>(choice.Balls.size());
  const int fewest = std::max(0, pool.BallsInDraw - (pool.MaxBall - chosen));
  for (int c = std::min(pool.BallsInDraw, chosen); c >= fewest; --c) {
    TSecondDraws& d = draws.emplace_back();
    d.C = c;
    d.BestLeast = pool.BallsInDraw;
    for (const iArray& a : AllCombinations(choice.Balls, c)) {
      ++d.Count;
      int best = 0;
      for (int g = 0; g < std::ssize(choice.Sets); ++g) {
        const int shared = SharedBalls(a, choice.Sets[static_cast<size_t>(g)]);
        best = std::max(best, shared);
        if (choice.Play == TSecondPlay::Cycle && g < groups)
          d.Shared.push_back(static_cast<uint8_t>(shared));
      }
      d.BestLeast = std::min(d.BestLeast, best);
      d.BestMost = std::max(d.BestMost, best);
    }
  }
  return draws;
}

// The row of j over the j-sets holding the keys: per c the least and most best ticket.
TSecondPrizeRow SecondPrizeRow(const TWheel& wheel, const TSecondChoice& choice,
                               const std::vector<TSecondDraws>& draws, int j, TTicketMask keys,
                               const std::function<bool()>& goOn) {
  const int c = std::popcount(keys);
  const auto groups =
      static_cast<int>(std::min<int64_t>(std::ssize(choice.Sets), std::ssize(wheel.Tickets)));
  const bool cycle = choice.Play == TSecondPlay::Cycle;
  TSecondPrizeRow row{j, true, {}};
  for (const TSecondDraws& d : draws) row.Cells.push_back({d.C, {wheel.K + 1, 0}, {-1, 0}});
  std::vector<int> best(static_cast<size_t>(groups));  // per group its best main matches
  int64_t walked = 0;
  const bool done = ForEachSubset(wheel.V - c, j - c, {}, [&](TTicketMask others) {
    const TTicketMask set = keys == 0 ? others : SpreadOverOthers(others, keys) | keys;
    std::fill(best.begin(), best.end(), 0);
    for (size_t i = 0; i < wheel.Tickets.size(); ++i) {
      int& group = best[cycle ? i % static_cast<size_t>(groups) : 0];
      group = std::max(group, std::popcount(set & wheel.Tickets[i]));
    }
    for (size_t k = 0; k < draws.size(); ++k) {
      TSecondPrizeRow::TCell& cell = row.Cells[k];
      const TSecondDraws& d = draws[k];
      if (!cycle) {
        cell.Least = std::min(cell.Least, TBothMatches{best[0], d.BestLeast});
        cell.Most = std::max(cell.Most, TBothMatches{best[0], d.BestMost});
        continue;
      }
      for (int64_t a = 0; a < d.Count; ++a) {
        TBothMatches top{-1, 0};
        for (int g = 0; g < groups; ++g)
          top = std::max(top, TBothMatches{best[static_cast<size_t>(g)],
                                           d.Shared[static_cast<size_t>(a * groups + g)]});
        cell.Least = std::min(cell.Least, top);
        cell.Most = std::max(cell.Most, top);
      }
    }
    return ++walked % 4096 != 0 || !goOn || goOn();
  });
  if (!done) row.Tallied = false;
  return row;
}

}  // namespace

std::vector<TSecondPrizeRow> SecondPrizeTable(const TWheel& wheel, const TSecondChoice& choice,
                                              const TSecondPool& pool, int drawn,
                                              const std::function<bool()>& goOn, TTicketMask keys) {
  std::vector<TSecondPrizeRow> table;
  if (!choice.Chosen() || wheel.Tickets.empty() ||
      !WheelShapeFault(wheel.V, wheel.K, wheel.T, wheel.M).isEmpty())
    return table;
  const auto groups = std::min<int64_t>(std::ssize(choice.Sets), std::ssize(wheel.Tickets));
  // The sets A times the groups, per j-set: the work beside the tickets when played in turn.
  int64_t perSet = std::ssize(wheel.Tickets);
  for (int c = 0; c <= pool.BallsInDraw && perSet <= kMaxPrizeWork; ++c)
    perSet += std::min(BinomialCount(static_cast<int>(choice.Balls.size()), c), kMaxPrizeWork) *
              (choice.Play == TSecondPlay::Cycle ? groups : 1);
  const bool small = perSet <= kMaxPrizeWork / 1'000;
  const std::vector<TSecondDraws> draws =
      small ? SecondDrawsOf(choice, pool, static_cast<int>(groups)) : std::vector<TSecondDraws>{};
  const int top = std::min(drawn > 0 ? drawn : wheel.K, wheel.V);
  const int c = std::popcount(keys);
  bool stopped = false;
  for (int j = std::max(wheel.T, c); j <= top; ++j) {
    const int64_t sets = BinomialCount(wheel.V - c, j - c);
    stopped = stopped || (goOn && !goOn());
    if (stopped || !small || sets > kMaxPrizeWork / perSet) {
      table.push_back({j, false, {}});
      continue;
    }
    table.push_back(SecondPrizeRow(wheel, choice, draws, j, keys, goOn));
    stopped = !table.back().Tallied;
  }
  return table;
}
