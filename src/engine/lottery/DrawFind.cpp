#include "engine/lottery/DrawFind.h"

#include <QCoreApplication>
#include <array>
#include <span>

#include "engine/base/NumberList.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(DrawFind)
};

// The balls of one pool's part of the text, or why they are refused.
QString ReadPoolBalls(QStringView text, int ballsInDraw, int maxBall, bool second, iArray& balls) {
  if (const QString bad = BadBallListPiece(text, maxBall); !bad.isEmpty())
    return (second ? TText::tr("\"%1\" is no second-pool ball: give whole numbers 1 … %2, "
                               "ranges as \"1 .. 4\".")
                   : TText::tr("\"%1\" is no ball: give whole numbers 1 … %2, ranges as "
                               "\"1 .. 4\"."))
        .arg(bad)
        .arg(maxBall);
  bool cut = false;  // never: every number was checked to be at most maxBall
  balls = ParseNumberList(text, &cut, maxBall);
  if (std::ssize(balls) > ballsInDraw)
    return (second ? TText::tr("%1 second-pool balls: a draw holds %2 of them.")
                   : TText::tr("%1 balls: a draw holds %2."))
        .arg(balls.size())
        .arg(ballsInDraw);
  return {};
}

// Whether the balls hold every one of `find` (a set of at most kMaxBallLimit balls).
bool HoldsAll(std::span<const int32_t> balls, const iArray& find) {
  std::array<bool, kMaxBallLimit + 1> drawn{};
  for (const int32_t ball : balls)
    if (ball >= 0 && ball <= kMaxBallLimit) At(drawn, ball) = true;
  for (const int32_t ball : find)
    if (!At(drawn, ball)) return false;
  return true;
}

}  // namespace

TDrawFindRead ReadDrawFind(QStringView text, const TLottery& lottery) {
  TDrawFindRead read;
  const qsizetype plus = text.indexOf(u'+');
  if (plus >= 0 && !lottery.Second.Has()) {
    read.Fault =
        TText::tr("\"+\" parts the second pool's balls, and %1 has none.").arg(lottery.GameText());
    return read;
  }
  if (plus >= 0 && text.indexOf(u'+', plus + 1) >= 0) {
    read.Fault = TText::tr("One \"+\" parts the main balls from the second pool's.");
    return read;
  }
  read.Fault = ReadPoolBalls(plus < 0 ? text : text.left(plus), lottery.BallsInDraw,
                             lottery.MaxBall, false, read.Find.Main);
  if (read.Fault.isEmpty() && plus >= 0)
    read.Fault = ReadPoolBalls(text.mid(plus + 1), lottery.Second.BallsInDraw,
                               lottery.Second.MaxBall, true, read.Find.Second);
  if (read.Fault.isEmpty() && read.Find.Main.empty() && read.Find.Second.empty())
    read.Fault = TText::tr("Give the balls to find, e.g. \"3 14 22\".");
  return read;
}

std::vector<int64_t> DrawsHolding(const TLottery& lottery, const TDrawFind& find) {
  std::vector<int64_t> rows;
  for (size_t r = 0; r < lottery.Tirazhi.size(); ++r) {
    const iArray& row = lottery.Tirazhi[r];
    if (row.size() < 2 || !HoldsAll(std::span<const int32_t>(row).subspan(1), find.Main)) continue;
    if (!find.Second.empty() &&
        (r >= lottery.SecondDraws.size() || lottery.SecondDraws[r].size() < 2 ||
         !HoldsAll(std::span<const int32_t>(lottery.SecondDraws[r]).subspan(1), find.Second)))
      continue;
    rows.push_back(static_cast<int64_t>(r));
  }
  return rows;
}
