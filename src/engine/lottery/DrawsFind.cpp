#include "engine/lottery/DrawsFind.h"

#include <algorithm>

namespace {

// Whether the balls of a row (past its draw number) hold every wanted ball.
bool Holds(const iArray& row, const iArray& wanted) {
  return std::ranges::all_of(wanted, [&row](int32_t ball) {
    return std::find(row.begin() + std::min<ptrdiff_t>(1, std::ssize(row)), row.end(), ball) !=
           row.end();
  });
}

}  // namespace

std::vector<int> DrawsHolding(const TLottery& lottery, const iArray& main, const iArray& second) {
  std::vector<int> found;
  static const iArray kNoBalls;
  for (size_t i = 0; i < lottery.Tirazhi.size(); ++i) {
    const iArray& seconds = i < lottery.SecondDraws.size() ? lottery.SecondDraws[i] : kNoBalls;
    if (Holds(lottery.Tirazhi[i], main) && (second.empty() || Holds(seconds, second)))
      found.push_back(static_cast<int>(i));
  }
  return found;
}

std::optional<TBallsToFind> ReadBallsToFind(QStringView text, const TLottery& lottery) {
  TBallsToFind balls;
  iArray* pool = &balls.Main;
  int maxBall = lottery.MaxBall;
  qsizetype i = 0;
  const qsizetype size = text.size();
  while (i < size) {
    const QChar c = text[i];
    if (c.isSpace() || c == u',' || c == u';') {
      ++i;
    } else if (c == u'+') {
      // One "+", into a second pool the game has.
      if (pool == &balls.Second || !lottery.Second.Has()) return std::nullopt;
      pool = &balls.Second;
      maxBall = lottery.Second.MaxBall;
      ++i;
    } else if (c >= u'0' && c <= u'9') {
      qsizetype end = i;
      while (end < size && text[end] >= u'0' && text[end] <= u'9') ++end;
      bool ok = false;
      const int ball = text.mid(i, end - i).toInt(&ok);
      if (!ok || ball < 1 || ball > maxBall) return std::nullopt;
      if (std::ranges::find(*pool, ball) == pool->end()) pool->push_back(ball);
      i = end;
    } else {
      return std::nullopt;
    }
  }
  if (balls.Main.empty() && balls.Second.empty()) return std::nullopt;
  return balls;
}
