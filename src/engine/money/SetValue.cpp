/*
 * Prices a set of tickets. RowTickets and AddTickets count the game tickets a set stands for,
 * saturating at INT64_MAX. ShowSetValue and SetMoneyJson turn that count and ExpectedValue's
 * result into a pane line and a json key, and do nothing without a prize table.
 */
#include "engine/money/SetValue.h"

#include <limits>

#include "engine/base/Combinatorics.h"
#include "engine/money/Expected.h"

using namespace Qt::StringLiterals;

int64_t RowTickets(const TLottery& lottery, int main, int second, int spots) {
  // A keno row is one ticket of its own spots, whatever balls it holds.
  if (spots > 0) return 1;
  const int64_t mains = BinomialCount(main, lottery.BallsInDraw);
  if (!lottery.Second.Has() || mains == 0) return mains;
  const int64_t seconds = BinomialCount(second, lottery.Second.BallsInDraw);
  // The division test keeps mains × seconds from overflowing: a row of 8 main balls in a 6-ball
  // game with 2 second balls of 1 gives 28 × 2 = 56; a product past INT64_MAX gives INT64_MAX.
  if (seconds != 0 && mains > std::numeric_limits<int64_t>::max() / seconds)
    return std::numeric_limits<int64_t>::max();
  return mains * seconds;
}

int64_t AddTickets(int64_t a, int64_t b) {
  return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b;
}

namespace {

TExpectedValue ValueOf(const TLottery& lottery, const TSetMoney& money, int spots) {
  return ExpectedValue(lottery, *money.Prizes, money.JackpotOf(), spots);
}

}  // namespace

QJsonObject SetMoneyJson(const TLottery& lottery, const TSetMoney& money, int64_t tickets,
                         int spots) {
  if (!money.Prizes) return {};
  return SetValueJson(tickets, ValueOf(lottery, money, spots), *money.Prizes);
}

void ShowSetValue(const TLottery& lottery, const TSetMoney& money, int64_t tickets, int spots,
                  TReportPane& pane) {
  if (!money.Prizes) return;
  // The value is computed once and shared by the text line and the json key.
  const TExpectedValue value = ValueOf(lottery, money, spots);
  pane.AddLine(QString());
  pane.AddLine(SetValueText(tickets, value, *money.Prizes, money.JackpotOf()));
  pane.JsonKeys.insert(u"value"_s, SetValueJson(tickets, value, *money.Prizes));
}
