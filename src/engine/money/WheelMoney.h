#pragma once
// A wheel in money: the cost and expected value of its tickets, and its prize table turned
// into winnings: for j drawn balls among the chosen numbers, the least, mean and most the
// whole wheel wins. The wheel's own walk tallies them (engine/wheels PrizeTable, given
// WheelPays); the rows come here as plain figures, as money stands below the wheels.

#include <QJsonArray>
#include <cstdint>
#include <vector>

#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/money/SetValue.h"

// What one ticket of k of the chosen numbers wins with i = 0 … k of the draw's main balls (the
// second pool's unmatched, no bonus ball): the tier of i matches for a ticket of the game's K
// balls, of k spots for a keno ticket of fewer, and for more than K the tiers of every K-ball
// ticket it holds (C(i, m) C(k - i, K - m) of them match m).
std::vector<double> WheelPays(const TLottery& lottery, const TSetMoney& money, int k);

struct TWheelWon {
  int Drawn = 0;         // j
  bool Tallied = false;  // the row was walked (not too long, not stopped)
  double Least = 0, Mean = 0, Most = 0;
};

struct TWheelMoney {
  int64_t Tickets = 0;  // as played: with the second pool's balls, as many as they make
  int K = 0;            // balls a ticket holds
  std::vector<TWheelWon> Rows;
};

// The tickets of the game a wheel's `played` tickets of k balls stand for, and their spots.
TShownTickets WheelTickets(const TLottery& lottery, int64_t played, int k);
// After the wheel's report: its cost and expected value, then its prize table in money; json
// "value" and "prizes_money" [{"drawn", "least", "mean", "most"} or {"drawn", "tallied":
// false}]. Nothing without a table.
void ShowWheelMoney(const TLottery& lottery, const TSetMoney& money, const TWheelMoney& wheel,
                    TReportPane& pane);
// The same keys for an output that is no pane.
QJsonObject WheelMoneyJson(const TLottery& lottery, const TSetMoney& money,
                           const TWheelMoney& wheel);
