#pragma once
// The cost and expected value beside a set of tickets the program shows (a forecast's
// selection, a pool, a wheel, tickets against past draws): one line and the json key "value",
// when a prize table is known.

#include <QJsonObject>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/money/PrizeTable.h"

// The prize table a set is priced by (null: none known) and the jackpot it is taken at (none:
// the table's).
struct TSetMoney {
  std::shared_ptr<const TPrizeTable> Prizes;
  std::optional<double> Jackpot;
  double JackpotOf() const { return Jackpot.value_or(Prizes ? Prizes->Jackpot : 0); }
};

// A set of tickets as priced: how many, and of how many spots.
struct TShownTickets {
  int64_t Count = 0;
  int Spots = 0;  // keno tickets of k spots; 0: of the game's balls
};

// The tickets of the game a row of `main` main and `second` second-pool balls stands for:
// C(main, K) C(second, K2), every ticket of K main and K2 second balls it holds (0 for a row
// too short to hold one); a keno ticket (spots > 0) is one ticket of its spots.
int64_t RowTickets(const TLottery& lottery, int main, int second, int spots = 0);
// a + b, saturating at INT64_MAX.
int64_t AddTickets(int64_t a, int64_t b);

// After an empty line, "Tickets: 12, costing …" (SetValueText) for `tickets` tickets of `spots`
// spots (0: of the game's balls), and json "value" (SetValueJson); nothing without a table.
void ShowSetValue(const TLottery& lottery, const TSetMoney& money, int64_t tickets, int spots,
                  TReportPane& pane);
// The json "value" alone, for an output that is no pane (empty without a table).
QJsonObject SetMoneyJson(const TLottery& lottery, const TSetMoney& money, int64_t tickets,
                         int spots);
