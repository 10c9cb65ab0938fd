#include "engine/tools/Pool.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>

#include "engine/base/NumbersInText.h"
#include "engine/base/Random.h"
#include "engine/lottery/SecondPool.h"
#include "engine/lottery/Spots.h"
#include "engine/stats/Statistic.h"
#include "engine/tools/BonusTable.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Pool)
};

// Bonus and win of every range (per pool), then the pool's table and win series.
void Judge(const TLottery& lottery, TmyPool& pool, THost* host = nullptr) {
  TBonusTable bonus;
  bonus.Next = pool.Otbor.Next;
  bonus.Refresh(lottery);
  const iArray drawn = lottery.DrawBalls(pool.Otbor.Next);
  const std::span<const int32_t> secondView = SecondDrawBalls(lottery, pool.Otbor.Next);
  const iArray secondDrawn(secondView.begin(), secondView.end());
  pool.PoolTable.clear();
  pool.WinFrequency.clear();
  pool.SecondWins.clear();
  for (TRandomRange& range : pool.Ranges) {
    range.Bonus = bonus.Bonus(range.Range);
    range.Win = CountCommon(range.Range, drawn);
    pool.PoolTable.push_back(range.Range);
    pool.WinFrequency.push_back(range.Win);
    if (lottery.Second.Has()) {
      range.SecondWin = CountCommon(range.Second, secondDrawn);
      pool.SecondWins.push_back(range.SecondWin);
    }
    if (host != nullptr && (pool.PoolTable.size() & 4095) == 0)
      host->Progress(static_cast<int64_t>(pool.PoolTable.size()),
                     static_cast<int64_t>(pool.Ranges.size()));
  }
  if (host != nullptr) host->Progress(std::ssize(pool.Ranges), std::ssize(pool.Ranges));
}

// `size` balls of `left` drawn one by one, descending (none when there are fewer).
iArray DrawRange(TRandomUse& random, iArray left, int size) {
  iArray range;
  if (size <= 0 || size > static_cast<int>(left.size())) return range;
  for (int k = 0; k < size; ++k) {
    const auto p = static_cast<size_t>(random.Uniform(0, static_cast<int64_t>(left.size()) - 1));
    range.push_back(left[p]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(p));
  }
  std::sort(range.begin(), range.end(), std::greater<>());
  return range;
}

// Each distinct ball of `row` in 1 … maxBall, descending.
iArray DistinctDescending(const iArray& row, int maxBall) {
  iArray balls;
  for (const int32_t ball : row)
    if (ball >= 1 && ball <= maxBall) balls.push_back(ball);
  std::sort(balls.begin(), balls.end(), std::greater<>());
  balls.erase(std::unique(balls.begin(), balls.end()), balls.end());
  return balls;
}

}  // namespace

bool FillRandomPool(const TLottery& lottery, TmyPool& pool, std::optional<uint64_t> seed,
                    THost* host) {
  const TPoolOtbor& otbor = pool.Otbor;
  pool.Ranges.assign(static_cast<size_t>(std::max(otbor.PoolSize, 0)), {});
  iArray secondBalls;
  for (int ball = 1; ball <= otbor.Second.MaxBall; ++ball) secondBalls.push_back(ball);
  {
    TRandomUse random(seed);
    for (size_t i = 0; i < pool.Ranges.size(); ++i) {
      pool.Ranges[i].Range = DrawRange(random, otbor.SourceRange, otbor.RangeSize);
      if (otbor.Second.Has())
        pool.Ranges[i].Second = DrawRange(random, secondBalls, otbor.Second.BallsInDraw);
      if (host != nullptr && (i & 255) == 255 &&
          !host->Progress(static_cast<int64_t>(i), static_cast<int64_t>(pool.Ranges.size())))
        return false;
    }
  }
  Judge(lottery, pool);
  return true;
}

void FillPoolFromTickets(const TLottery& lottery, TmyPool& pool, const TTickets& tickets,
                         THost* host) {
  pool.Ranges.clear();
  for (size_t t = 0; t < tickets.Main.size(); ++t) {
    TRandomRange range;
    range.Range = DistinctDescending(tickets.Main[t], lottery.MaxBall);
    if (lottery.Second.Has() && t < tickets.Second.size())
      range.Second = DistinctDescending(tickets.Second[t], lottery.Second.MaxBall);
    pool.Ranges.push_back(std::move(range));
  }
  pool.Otbor.PoolSize = static_cast<int>(pool.Ranges.size());
  pool.Otbor.RangeSize = 0;  // the header's width: the longest ticket
  for (const TRandomRange& range : pool.Ranges)
    pool.Otbor.RangeSize = std::max(pool.Otbor.RangeSize, static_cast<int>(range.Range.size()));
  Judge(lottery, pool, host);
}

iArray PoolDeviationSeries(const TmyPool& pool) {
  iArray series;
  for (const int32_t ball : pool.Otbor.SourceRange) {
    int holding = 0;
    for (const TRandomRange& range : pool.Ranges)
      holding += std::find(range.Range.begin(), range.Range.end(), ball) != range.Range.end();
    series.push_back(holding);
  }
  std::sort(series.begin(), series.end());
  return series;
}

QString PoolDeviationText(const iArray& series, QChar decimalSeparator) {
  const auto unheld = std::ranges::count(series, 0);
  if (unheld == 0 || unheld == std::ssize(series)) return DeviationText(series, decimalSeparator);
  return DecimalText(0.0, 3, decimalSeparator) + TText::tr(" (balls in no range: %1)").arg(unheld);
}

void PrintPool(TReportPane& pane, const TmyPool& pool, const iArray& drawBalls, int maxBall,
               const iArray& secondDrawn) {
  const int width = BallWidth(maxBall);
  const int secondWidth = BallWidth(pool.Otbor.Second.MaxBall);
  const int secondPart =
      pool.Otbor.Second.Has() ? 4 + secondWidth * pool.Otbor.Second.BallsInDraw : 0;
  // The heads as wide in every language: "Bonus" stands over the bonuses.
  pane.AddLine(PadRight(width * pool.Otbor.RangeSize + 10 + secondPart,
                        TText::tr("  No.       Pool balls:")) +
               TText::tr("        Bonus"));
  int64_t number = 0;
  for (const TRandomRange& range : pool.Ranges) {
    QString balls, second;
    for (const int32_t ball : range.Range) AppendIntPadLeft(balls, ball, width);
    if (pool.Otbor.Second.Has()) {
      second = u"   +"_s;
      for (const int32_t ball : range.Second) AppendIntPadLeft(second, ball, secondWidth);
    }
    const int line = pane.AddLine(IntPadLeft(5, ++number) + u"     "_s + balls + second +
                                  u"        "_s + IntPadLeft(5, range.Bonus));
    HighlightNumbers(drawBalls, line, 10, balls, clRed, pane);
    if (!second.isEmpty())
      HighlightNumbers(secondDrawn, line, 10 + static_cast<int>(balls.size()), second, clRed, pane);
  }
}

std::optional<TmyPool> MakePool(const TLottery& lottery, const TPoolParams& params, THost* host) {
  TmyPool pool;
  pool.Otbor.Next = params.NextTira;
  pool.Otbor.RangeSize = params.Spots > 0 ? params.Spots : params.RangeSize;
  pool.Otbor.PoolSize = params.PoolSize;
  pool.Otbor.SourceRange = AvailableBalls(params.AvailableBalls, lottery.MaxBall, nullptr);
  pool.Otbor.Second = lottery.Second;
  if (params.Tickets) {
    FillPoolFromTickets(lottery, pool, *params.Tickets, host);
  } else if (!FillRandomPool(lottery, pool, params.Seed, host)) {
    return std::nullopt;
  }
  return pool;
}

std::vector<double> PoolHitChances(const TLottery& lottery, const TPoolParams& params,
                                   const TmyPool& pool) {
  const iArray drawn = lottery.DrawBalls(params.NextTira);
  if (params.Spots <= 0 || drawn.empty()) return {};
  if (params.Tickets) return SpotHitChances(params.Spots, std::ssize(drawn), lottery.MaxBall);
  const iArray& source = pool.Otbor.SourceRange;
  return SpotHitChances(params.Spots, CountCommon(source, drawn), static_cast<int>(source.size()));
}

namespace {

// The win statistic of a game of two pools: the ranges by their wins in each, "3 + 1", every
// pair up to the longest range or the draw in each pool.
void PrintPoolsStatistic(const TLottery& lottery, const TmyPool& pool, QChar decimalSeparator,
                         TReportPane& pane) {
  int mainMost = 0, secondMost = 0;
  for (const TRandomRange& range : pool.Ranges) {
    mainMost = std::max(mainMost, static_cast<int>(range.Range.size()));
    secondMost = std::max(secondMost, static_cast<int>(range.Second.size()));
  }
  mainMost = std::min(mainMost, lottery.BallsInDraw);
  secondMost = std::min(secondMost, lottery.Second.BallsInDraw);
  std::vector<iArray> counts(static_cast<size_t>(mainMost) + 1,
                             iArray(static_cast<size_t>(secondMost) + 1, 0));
  for (const TRandomRange& range : pool.Ranges) ++At(At(counts, range.Win), range.SecondWin);
  const auto total = static_cast<int64_t>(pool.Ranges.size());
  pane.AddLine(TText::tr("Win statistic of the pool \"Random Number Generator\":"));
  pane.AddLine(TText::tr("Total combinations = ") +
               PadLeft(11, GroupThousands(QString::number(total))));
  for (int m = 0; m <= mainMost; ++m)
    for (int s = 0; s <= secondMost; ++s) {
      const int64_t count = At(At(counts, m), s);
      const double percent = total > 0 ? 100.0 * static_cast<double>(count) / total : 0.0;
      pane.AddLine(TText::tr("Matches %1 + %2     = ").arg(IntPadLeft(2, m), QString::number(s)) +
                   PadLeft(11, GroupThousands(QString::number(count))) + u"    "_s +
                   PadLeft(6, DecimalText(percent, 3, decimalSeparator)) + u'%');
    }
}

// Keno spots: the ranges by their hits beside what random tickets would give.
void PrintSpotsChance(const TLottery& lottery, const TPoolParams& params, const TmyPool& pool,
                      TReportPane& pane) {
  const std::vector<double> chances = PoolHitChances(lottery, params, pool);
  if (chances.empty()) return;
  std::vector<int64_t> observed(chances.size(), 0);
  for (const TRandomRange& range : pool.Ranges)
    if (range.Win < std::ssize(observed)) ++At(observed, range.Win);
  const int balls =
      params.Tickets ? lottery.MaxBall : static_cast<int>(pool.Otbor.SourceRange.size());
  pane.AddLine(QString());
  WriteSpotsChance(pane, RandomTicketsNull(params.Spots, balls), observed, chances,
                   std::ssize(pool.Ranges), params.DecimalSeparator);
}

void ShowEven5x36(const TmyPool& pool, const iArray& drawn, int maxBall, TReportPane& pane) {
  for (const QString& line :
       {TText::tr("Random Number Generator"), QString(), QString(),
        TText::tr("Pools Win Statistic"), TText::tr("  Win           %%          Frequency"),
        QString(), QString(), TText::tr("Pools Number Statistic"), QString(), QString(),
        TText::tr("Pool:")})
    pane.AddLine(line);
  for (const TRandomRange& range : pool.Ranges) {
    QString text;
    for (const int32_t ball : range.Range) AppendIntPadLeft(text, ball, BallWidth(maxBall));
    text += u"    "_s + IntPadLeft(5, range.Bonus);
    const int line = pane.AddLine(text);
    HighlightNumbers(drawn, line, 0, text, clRed, pane);
  }
}

}  // namespace

void ShowPool(const TLottery& lottery, const TPoolParams& params, const TmyPool& pool,
              TReportPane& pane) {
  pane.Clear();
  const iArray drawn = lottery.DrawBalls(params.NextTira);
  if (params.Kind == TPoolReportKind::Even5x36) {
    ShowEven5x36(pool, drawn, lottery.MaxBall, pane);
    return;
  }
  pane.AddLine(TText::tr("Random Number Generator"));
  pane.AddLine(QString());
  pane.AddLine(QString());
  if (lottery.Second.Has()) {
    PrintPoolsStatistic(lottery, pool, params.DecimalSeparator, pane);
  } else {
    TWinStatistic statistic;
    statistic.Zagolovok = TText::tr("Win statistic of the pool \"Random Number Generator\":");
    statistic.DecimalSeparator = params.DecimalSeparator;
    statistic.ReLoad(pool.PoolTable, drawn);
    statistic.Print(pane, -1);
  }
  PrintSpotsChance(lottery, params, pool, pane);
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Deviation = ") +
               PoolDeviationText(PoolDeviationSeries(pool), params.DecimalSeparator));
  pane.AddLine(QString());
  const std::span<const int32_t> second = SecondDrawBalls(lottery, params.NextTira);
  PrintPool(pane, pool, drawn, lottery.MaxBall, iArray(second.begin(), second.end()));
}

void GenerateRandomPool(const TLottery& lottery, const TPoolParams& params, TReportPane& pane,
                        THost* host) {
  pane.Clear();
  if (const std::optional<TmyPool> pool = MakePool(lottery, params, host))
    ShowPool(lottery, params, *pool, pane);
}

void ShowDeviation(const TDeviationParams& params, TReportPane& pane) {
  pane.Clear();
  pane.AddLine(DeviationText(ExtractNumbers(params.SeriesText), params.DecimalSeparator));
}
