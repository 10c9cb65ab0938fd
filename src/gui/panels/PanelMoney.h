#pragma once
// The prize table of the open game for the window's sets of tickets: NAME.prizes.json beside
// the draws file, read once per run. No file: nothing is priced and nothing changes; a file
// refused: one line in the report says why, the report otherwise as it is.

#include <QString>

#include "engine/money/SetValue.h"

struct TPanelContext;

struct TPanelMoney {
  const TLottery* Lottery = nullptr;  // the game the table was checked against
  TSetMoney Money;
  QString Fault;  // why the file beside the draws is refused
};

// The table beside the draws file `drawsPath`, checked against its game.
TPanelMoney ReadPanelMoney(const TLottery* lottery, const QString& drawsPath);
// The same for the open draws file of a panel's job.
TPanelMoney ReadPanelMoney(const TPanelContext& context);
// After a set of tickets of `lottery` (the game's own, not a pool read apart): the value line
// (ShowSetValue), or the line saying why the table is refused; nothing without a file.
void ShowPanelValue(const TPanelMoney& money, const TLottery* lottery, TShownTickets tickets,
                    TReportPane& pane);
// The refusal's line alone, when there is one: true when it was written.
bool ShowPanelMoneyFault(const TPanelMoney& money, TReportPane& pane);
