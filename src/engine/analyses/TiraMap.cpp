/*
 * Draws a text map of the draws around T, one row per draw and one column per ball, with # where
 * the ball came up. BuildTiraMap gathers each row's draw number and its sorted balls, leaving the
 * rows from T on empty unless ShowNext is set. ShowDrawsMap prints the rows, filling history cells
 * with dots and the later rows with spaces, and highlights each drawn cell.
 */
#include "engine/analyses/TiraMap.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(DrawsMap)
};

}  // namespace

TTiraMap BuildTiraMap(const TLottery& lottery, const TTiraMapParams& params) {
  TTiraMap map;
  map.MaxBall = lottery.MaxBall;
  map.Cell = lottery.LottoClass == 1 || lottery.LottoClass == 2 ? 20 : 14;
  for (int i = 0; i < kTiraMapRows; ++i) {
    // Rows start kTiraMapHistoryRows draws before T, so row kTiraMapHistoryRows is T itself.
    const int64_t draw = int64_t{params.NextTira} - kTiraMapHistoryRows + i;
    map.Labels.push_back(static_cast<int32_t>(draw));
    iArray balls;
    if (i < kTiraMapHistoryRows || params.ShowNext) {
      const auto drawn = lottery.DrawBallsView(draw);
      balls.assign(drawn.begin(), drawn.end());
      std::sort(balls.begin(), balls.end());
    }
    map.Filled.push_back(std::move(balls));
  }
  return map;
}

void ShowDrawsMap(const TLottery& lottery, const TTiraMapParams& params, TReportPane& pane) {
  const TTiraMap map = BuildTiraMap(lottery, params);
  pane.Clear();
  pane.AddLine(TText::tr("Draws map"));
  for (int i = 0; i < kTiraMapRows; ++i) {
    QString line = IntPadLeft(7, At(map.Labels, i)) + u' ';
    const QChar empty = i < kTiraMapHistoryRows ? u'.' : u' ';
    QString cells(map.MaxBall, empty);
    for (const int32_t ball : At(map.Filled, i))
      if (ball >= 1 && ball <= map.MaxBall) cells[ball - 1] = u'#';
    const int row = pane.AddLine(line + cells);
    for (const int32_t ball : At(map.Filled, i))
      if (ball >= 1 && ball <= map.MaxBall)
        pane.HighlightSpan(row, static_cast<int>(line.size()) + ball - 1, 1, clDrawnGreen, clWhite,
                           fsBold);
  }
}
