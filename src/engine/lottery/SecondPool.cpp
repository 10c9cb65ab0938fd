#include "engine/lottery/SecondPool.h"

#include <algorithm>
#include <utility>

void SplitPools(iArray2D& rows, int mainBalls, iArray2D& second) {
  second.clear();
  second.reserve(rows.size());
  const auto cut = static_cast<size_t>(mainBalls) + 1;
  for (iArray& row : rows) {
    iArray& pool = second.emplace_back();
    if (row.empty()) continue;
    pool.push_back(row[0]);
    if (row.size() > cut) {
      pool.insert(pool.end(), row.begin() + static_cast<std::ptrdiff_t>(cut), row.end());
      row.resize(cut);
    }
  }
}

iArray2D JoinPools(const iArray2D& main, const iArray2D& second) {
  iArray2D rows = main;
  for (size_t r = 0; r < rows.size() && r < second.size(); ++r)
    if (second[r].size() > 1) rows[r].insert(rows[r].end(), second[r].begin() + 1, second[r].end());
  return rows;
}

iArray2D FileRows(const TLottery& lottery) {
  return lottery.Second.Has() ? JoinPools(lottery.Tirazhi, lottery.SecondDraws) : lottery.Tirazhi;
}

std::span<const int32_t> SecondDrawBalls(const TLottery& lottery, int64_t n) {
  const iArray2D& rows = lottery.SecondDraws;
  if (!lottery.Second.Has() || rows.empty() || rows.front().empty()) return {};
  const int64_t index = n - rows.front()[0];
  if (index < 0 || index >= std::ssize(rows) || At(rows, index).size() < 2) return {};
  return std::span<const int32_t>(At(rows, index)).subspan(1);
}

int WrittenMainBalls(const TLottery& lottery) {
  return lottery.Second.Has() ? lottery.BallsInDraw : 0;
}

void UsePool(TLottery& lottery, TPool pool) {
  if (pool != TPool::Second || !lottery.Second.Has()) return;
  lottery.BallsInDraw = lottery.Second.BallsInDraw;
  lottery.MaxBall = lottery.Second.MaxBall;
  lottery.Tirazhi = std::move(lottery.SecondDraws);
  lottery.SecondDraws.clear();
  lottery.Second = {};
  lottery.UpdateLottoClass();
  lottery.SetDrawRange();
}

TLottery PoolLottery(const TLottery& lottery, TPool pool) {
  if (pool != TPool::Second || !lottery.Second.Has()) return lottery;
  // Built field by field: a copy of the whole lottery would copy the main pool's table too.
  TLottery view;
  view.Name = lottery.Name;
  view.Stamp = lottery.Stamp;
  view.LfLineEnds = lottery.LfLineEnds;
  view.BallsInDraw = lottery.Second.BallsInDraw;
  view.MaxBall = lottery.Second.MaxBall;
  view.Tirazhi = lottery.SecondDraws;
  view.UpdateLottoClass();
  view.SetDrawRange();
  return view;
}
