#include "gui/panels/advanced/PanelWheelMoney.h"

#include <numeric>

#include "engine/money/WheelMoney.h"

std::vector<double> PanelWheelPays(const TPanelMoney& money, const TWheel& wheel) {
  if (money.Lottery == nullptr) return {};
  return WheelPays(*money.Lottery, money.Money, wheel.K);
}

void ShowPanelWheelMoney(const TPanelMoney& money, const TWheelShown& shown, TReportPane& pane) {
  if (money.Lottery == nullptr || ShowPanelMoneyFault(money, pane)) return;
  TWheelMoney wheel{
      PlayedCount(std::ssize(shown.Wheel->Tickets), shown.Second), shown.Wheel->K, {}};
  for (const TPrizeRow& row : shown.Prizes)
    wheel.Rows.push_back(
        {row.Drawn, !row.Stopped && !row.Levels.empty(), row.WonLeast, row.WonMean, row.WonMost});
  ShowWheelMoney(*money.Lottery, money.Money, wheel, pane);
}

void ShowPanelHistoryValue(const TPanelMoney& money, const TWheelHistory& history,
                           TReportPane& pane) {
  if (money.Lottery == nullptr) return;
  const int64_t judged =
      std::accumulate(history.TotalWins.begin(), history.TotalWins.end(), int64_t{0});
  ShowPanelValue(money, money.Lottery, WheelTickets(*money.Lottery, judged, history.K), pane);
}
