/*
 * Makes one slice per ball, the S consecutive balls starting there and wrapping past MaxBall. It
 * counts how many balls of a draw each slice holds (its Win) and writes the Slices report, its
 * charts and the TotalWin history. With a maximum skip M, Refresh fails a slice when any of its
 * balls has gone more than M draws unseen before the draw. ShownSlices keeps only the slices that
 * pass at T. For each of those, the report prints its balls with T's in red, its Win history
 * before T, the Win tables and a comparison with a fair-draw law of its Win.
 */
#include "engine/analyses/Slice.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "engine/analyses/AgainstChance.h"
#include "engine/analyses/Intervals.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Slices)
};

const QString kSeparator(110, u'-');

std::vector<TSlice> MakeSlices(const TLottery& lottery, int size, int maxSkip) {
  std::vector<TSlice> slices;
  // Ids run 1…MaxBall, so a MaxBall of 0 or less gives no slices and an empty report.
  for (int id = 1; id <= lottery.MaxBall; ++id) {
    slices.emplace_back(id, size, lottery.MaxBall);
    slices.back().MaxSkip = maxSkip;
  }
  return slices;
}

// The slices that pass the skip test at draw T, refreshed for it.
std::vector<TSlice> ShownSlices(const TLottery& lottery, const TSliceParams& params) {
  const int S = std::clamp(params.Size, kSliceSizeMin, kSliceSizeMax);
  const int M = std::clamp(params.MaxSkip, kSliceMaxSkipMin, kSliceMaxSkipMax);
  std::vector<TSlice> slices = MakeSlices(lottery, S, M);
  // Refresh must come before the filter, because IsTrue starts true and only Refresh can clear it.
  for (TSlice& slice : slices) slice.Refresh(lottery, params.NextTira);
  std::erase_if(slices, [](const TSlice& slice) { return !slice.IsTrue; });
  return slices;
}

// The Win of draws d, d - 1, …, d - history + 1: a ball the slice holds twice (a slice wider
// than the lottery) counts twice, as in the slice's own Win. A slice over twice the lottery
// wraps once only, so it may hold values above MaxBall, which no draw holds.
iArray SliceWinHistory(const TLottery& lottery, const TSlice& slice, int64_t d, int history) {
  // times[b] is how often value b sits in the slice; with MaxBall 10, Id 5 and S 20, balls 5…10
  // and 1…10 give ball 5 twice, and 11…14 are skipped.
  std::vector<int> times(static_cast<size_t>(lottery.MaxBall) + 1, 0);
  for (const int32_t ball : slice.Range)
    if (ball <= lottery.MaxBall) ++At(times, ball);
  iArray wins;
  for (int k = 0; k < history; ++k) {
    int win = 0;
    // Each drawn ball adds the number of times the slice holds it, and a draw with no balls gives
    // Win 0.
    for (const int32_t ball : lottery.DrawBallsView(d - k)) win += At(times, ball);
    wins.push_back(win);
  }
  return wins;
}

QString SliceName(const TSlice& slice) { return TText::tr("Slice #%1").arg(ZeroPad(2, slice.Id)); }

// The Win of a draw: the drawn balls' times in the slice. A slice of distinct balls holds S of
// the N (hypergeometric); one wider than the lottery holds some twice (the sets counted).
TChanceSection SliceChance(const TLottery& lottery, const TSlice& slice, int64_t T, int H) {
  const int K = lottery.BallsInDraw, N = lottery.MaxBall;
  // Indexed by ball − 1 over 1…N; values outside that range are ignored both here and when the
  // Wins are counted.
  std::vector<int> times(static_cast<size_t>(std::max(N, 0)), 0);
  for (const int32_t ball : slice.Range)
    if (ball >= 1 && ball <= N) ++At(times, ball - 1);
  // A slice with no repeated ball uses the hypergeometric law of its size; with repeats, each ball
  // weighs its times and the law is found by counting.
  const bool distinct = std::all_of(times.begin(), times.end(), [](int t) { return t <= 1; });
  return {.Name = SliceName(slice),
          .Null = FairDrawNull(K, N, distinct ? ExactByHypergeometric() : ExactByCounting()),
          .Law = distinct ? chance::CountLaw(static_cast<int>(slice.Range.size()), K, N)
                          : chance::WeightedSumLaw(times, K),
          .Values = DrawnHistory(lottery, T, H,
                                 [&times, N](const iArray& balls) {
                                   int win = 0;
                                   for (const int32_t ball : balls)
                                     if (ball >= 1 && ball <= N) win += At(times, ball - 1);
                                   return win;
                                 }),
          .Markov = true};
}

}  // namespace

// Range wraps at most once; with MaxBall 45, Id 43 and size 6 it holds 43 44 45 1 2 3. Size is
// left at 0.
TSlice::TSlice(int sliceId, int sliceSize, int maxBall) : Id(sliceId) {
  for (int i = 0; i < sliceSize; ++i) {
    const int v = sliceId + i;
    Range.push_back(v > maxBall ? v - maxBall : v);
  }
}

int BallSkip(const TLottery& lottery, int ball, int64_t d) {
  const int64_t first = lottery.FirstTira;
  // The search starts at the draw before d, but no later than the one before NewTira, and goes
  // back to FirstTira; ball 7 last drawn at 95 gives 5 for d = 100.
  for (int64_t draw = std::min<int64_t>(d - 1, lottery.NewTira - 1); draw >= first; --draw) {
    const auto balls = lottery.DrawBallsView(draw);
    // A draw with no balls stops the search with 0, the same as never finding the ball.
    if (balls.empty()) return 0;
    if (std::find(balls.begin(), balls.end(), ball) != balls.end())
      return static_cast<int>(d - draw);
  }
  return 0;
}

void TSlice::Refresh(const TLottery& lottery, int64_t iNext) {
  IsTrue = true;
  Win = 0;
  const auto drawn = lottery.DrawBallsView(iNext);
  // Each ball of Range is counted against draw iNext, so a ball the slice holds twice adds twice,
  // and an unknown iNext gives Win 0.
  for (const int32_t ball : Range)
    Win += static_cast<int>(std::count(drawn.begin(), drawn.end(), ball));
  if (MaxSkip <= 0) return;
  // The slice fails at the first ball whose skip exceeds MaxSkip; a skip of 0 (ball never found)
  // never exceeds it, so that ball passes.
  for (const int32_t ball : Range)
    if (BallSkip(lottery, ball, iNext) > MaxSkip) {
      IsTrue = false;
      return;
    }
}

void ShowSlices(const TLottery& lottery, const TSliceParams& params, TReportPane& pane) {
  // T is not clamped; a T outside the table shows slices with Win 0 and no red balls.
  const int64_t T = params.NextTira;
  const int H = std::clamp(params.History, kSliceHistoryMin, kSliceHistoryMax);
  const int S = std::clamp(params.Size, kSliceSizeMin, kSliceSizeMax);
  const iArray drawT = lottery.DrawBalls(params.NextTira);
  const bool known = !drawT.empty();
  const int width = lottery.MaxBall >= 100 ? 4 : 3;  // three-digit balls would run together
  pane.Clear();
  pane.AddLine(TText::tr("Slices. Draw # %1").arg(T));
  pane.AddLine(QString());
  pane.AddLine(kSeparator);
  pane.AddLine(QString());
  iArray totalWin;
  std::vector<TChanceSection> chance;
  for (const TSlice& slice : ShownSlices(lottery, params)) {
    chance.push_back(SliceChance(lottery, slice, T, H));
    const QString head = PadRight(22, SliceName(slice) + u':');
    QString balls;
    for (const int32_t ball : slice.Range) balls += IntPadLeft(width, ball);
    const int line = pane.AddLine(head + balls);
    HighlightNumbers(drawT, line, static_cast<int>(head.size()), balls, clRed, pane);
    // The Total printed here is the slice size S, not a count of distinct balls.
    pane.AddLine(u"Win.Total:  "_s + QString::number(slice.Win) + u'.' + QString::number(S));
    totalWin.push_back(slice.Win);
    pane.AddLine(QString(23, u' ') +
                 TText::tr("<-- <-- # %1 - %2. Win History").arg(T - 1).arg(T - H));
    // The history starts at T − 1, so T's own Win is not among the values its tables and the
    // chance comparison describe.
    const iArray wins = SliceWinHistory(lottery, slice, T - 1, H);
    QString history = PadRight(21, SliceName(slice) + u':');
    for (const int32_t win : wins) history += IntPadLeft(3, win);
    pane.AddLine(history);
    pane.AddLine(QString());
    pane.AddLine(QString());
    PrintWinTables(pane, wins, TText::tr("Frequency of Win in the slice."),
                   known ? std::optional(slice.Win) : std::nullopt, true, params.DecimalSeparator);
    pane.AddLine(QString());
    pane.AddLine(kSeparator);
  }
  // These are the Wins of all shown slices, smallest first; the chance comparison is written only
  // when at least one slice passed.
  std::sort(totalWin.begin(), totalWin.end());
  pane.AddLine(QString());
  QString total = u"Total Win: "_s;
  for (const int32_t win : totalWin) total += IntPadLeft(3, win);
  pane.AddLine(total);
  if (!chance.empty()) WriteAgainstChance(pane, chance, params.DecimalSeparator);
}

TCharts SliceCharts(const TLottery& lottery, const TSliceParams& params) {
  const int H = std::clamp(params.History, kSliceHistoryMin, kSliceHistoryMax);
  const iArray drawT = lottery.DrawBalls(params.NextTira);
  TCharts charts;
  for (const TSlice& slice : ShownSlices(lottery, params)) {
    // There is one chart per shown slice, in the same order as the report's blocks, each built
    // from the same history and chance section.
    charts.push_back(SeriesChart(SliceName(slice), params.NextTira,
                                 SliceWinHistory(lottery, slice, int64_t{params.NextTira} - 1, H),
                                 drawT.empty() ? std::nullopt : std::optional<int64_t>(slice.Win)));
    AddExpectedBars(charts.back(), SliceChance(lottery, slice, params.NextTira, H));
  }
  return charts;
}

void ShowSliceTotalWinHistory(const TLottery& lottery, const TSliceTotalWinParams& params,
                              TReportPane& pane) {
  const int64_t T = params.NextTira;
  const int H = std::clamp(params.History, kSliceHistoryMin, kSliceHistoryMax);
  const int S = std::clamp(params.Size, kSliceSizeMin, kSliceSizeMax);
  const int M = std::clamp(params.MaxSkip, kSliceMaxSkipMin, kSliceMaxSkipMax);
  pane.Clear();
  pane.AddLine(TText::tr("TotalWin History."));
  pane.AddLine(QString());
  pane.AddLine(kSeparator);
  pane.AddLine(QString());
  std::vector<TSlice> slices = MakeSlices(lottery, S, M);
  pane.AddLine(u"    ##    TotalWin"_s);
  // Every slice is refreshed at each draw T − k, so the skip test is judged per draw and the
  // passing slices can differ from line to line.
  for (int k = 1; k <= H; ++k) {
    const int64_t d = T - k;
    iArray wins;
    for (TSlice& slice : slices) {
      slice.Refresh(lottery, d);
      if (slice.IsTrue) wins.push_back(slice.Win);
    }
    std::sort(wins.begin(), wins.end());
    QString line = IntPadLeft(6, d) + u"   "_s;
    for (const int32_t win : wins) line += IntPadLeft(2, win);
    pane.AddLine(line);
  }
}
