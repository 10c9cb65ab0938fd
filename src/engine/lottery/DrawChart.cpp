#include "engine/lottery/DrawChart.h"

TChartModel DrawValueChart(const TLottery& lottery, const QString& title, int nextTira, int history,
                           const std::function<int(iArray balls)>& value) {
  iArray series;
  for (int i = 0; i < history; ++i) {
    const int64_t draw = int64_t{nextTira} - 1 - i;
    series.push_back(
        value(draw >= lottery.FirstTira ? lottery.DrawBalls(static_cast<int>(draw)) : iArray()));
  }
  const iArray balls = lottery.DrawBalls(nextTira);
  return SeriesChart(title, nextTira, series,
                     balls.empty() ? std::nullopt : std::optional<int64_t>(value(balls)));
}
