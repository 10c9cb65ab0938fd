#include "gui/panels/PanelMoney.h"

#include <QFileInfo>

#include "gui/panels/AnalysisPanel.h"

TPanelMoney ReadPanelMoney(const TLottery* lottery, const QString& drawsPath) {
  TPanelMoney money;
  if (lottery == nullptr || !lottery->IsValid() || drawsPath.isEmpty()) return money;
  const QString path = PrizesPathFor(drawsPath);
  if (!QFileInfo::exists(path)) return money;
  TPrizeTableRead read = ReadPrizeFile(path, *lottery);
  money.Lottery = lottery;
  if (!read.Fault.isEmpty())
    money.Fault = read.Fault;
  else
    money.Money.Prizes = std::make_shared<const TPrizeTable>(std::move(read.Table));
  return money;
}

bool ShowPanelMoneyFault(const TPanelMoney& money, TReportPane& pane) {
  if (money.Fault.isEmpty()) return false;
  pane.AddLine(QString());
  pane.AddLine(money.Fault);
  return true;
}

TPanelMoney ReadPanelMoney(const TPanelContext& context) {
  return ReadPanelMoney(context.Lottery, context.DrawsPath);
}

void ShowPanelValue(const TPanelMoney& money, const TLottery* lottery, TShownTickets tickets,
                    TReportPane& pane) {
  if (lottery == nullptr || lottery != money.Lottery || ShowPanelMoneyFault(money, pane)) return;
  ShowSetValue(*lottery, money.Money, tickets.Count, tickets.Spots, pane);
}
