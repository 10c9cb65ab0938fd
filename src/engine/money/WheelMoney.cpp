/*
 * Turns a wheel into money. WheelPays gives what one ticket of k chosen numbers wins for each
 * number of matched balls, taken from the prize table's tiers. WheelTickets converts the wheel's
 * played tickets into game tickets for pricing. ShowWheelMoney and WheelMoneyJson then add the set
 * value through SetValue, plus the tallied rows of least, mean and most winnings. Nothing is
 * produced without a prize table.
 */
#include "engine/money/WheelMoney.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <algorithm>
#include <climits>

#include "engine/base/Combinatorics.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(WheelMoney)
};

// What a tier of m matches pays a ticket of `spots` spots (0: of the game's balls).
double TierPay(const TSetMoney& money, int spots, int m) {
  const TPrizeTier* tier = money.Prizes->Find(spots, m, 0);
  // A match count with no tier in the table pays 0.
  return tier != nullptr ? tier->Value(money.JackpotOf()) : 0;
}

}  // namespace

std::vector<double> WheelPays(const TLottery& lottery, const TSetMoney& money, int k) {
  if (!money.Prizes || k < 0) return {};
  std::vector<double> pays(static_cast<size_t>(k) + 1, 0);
  const int big = lottery.BallsInDraw;
  for (int i = 0; i <= k; ++i) {
    if (k <= big) {
      // For k up to K, the tier of i matches is used directly: at k spots for a keno ticket, at 0
      // spots for a full one.
      pays[static_cast<size_t>(i)] = TierPay(money, k < big ? k : 0, i);
      continue;
    }
    // For K = 6, k = 8, i = 7: C(7, 6) C(1, 0) = 7 held tickets match 6, and C(7, 5) C(1, 1) = 21
    // match 5. The pay is 7 times the 6-match tier plus 21 times the 5-match tier.
    for (int m = 0; m <= std::min(i, big); ++m)
      pays[static_cast<size_t>(i)] += static_cast<double>(BinomialCount(i, m)) *
                                      static_cast<double>(BinomialCount(k - i, big - m)) *
                                      TierPay(money, 0, m);
  }
  return pays;
}

TShownTickets WheelTickets(const TLottery& lottery, int64_t played, int k) {
  const int big = lottery.BallsInDraw;
  // With fewer than K balls, the played tickets are keno tickets of k spots.
  if (k < big) return {played, k};
  const int64_t each = BinomialCount(k, big);
  // Each ticket of k ≥ K balls stands for C(k, K) game tickets, saturating at INT64_MAX: k = 8, K
  // = 6 gives 28 each, so 10 played tickets count as 280.
  return {each != 0 && played > INT64_MAX / each ? INT64_MAX : played * each, 0};
}

namespace {

QJsonArray RowsJson(const TWheelMoney& wheel) {
  QJsonArray rows;
  for (const TWheelWon& row : wheel.Rows)
    rows.append(row.Tallied ? QJsonObject{{u"drawn"_s, row.Drawn},
                                          {u"least"_s, row.Least},
                                          {u"mean"_s, row.Mean},
                                          {u"most"_s, row.Most}}
                            : QJsonObject{{u"drawn"_s, row.Drawn}, {u"tallied"_s, false}});
  return rows;
}

}  // namespace

QJsonObject WheelMoneyJson(const TLottery& lottery, const TSetMoney& money,
                           const TWheelMoney& wheel) {
  if (!money.Prizes) return {};
  const TShownTickets tickets = WheelTickets(lottery, wheel.Tickets, wheel.K);
  return {{u"value"_s, SetMoneyJson(lottery, money, tickets.Count, tickets.Spots)},
          {u"prizes_money"_s, RowsJson(wheel)}};
}

void ShowWheelMoney(const TLottery& lottery, const TSetMoney& money, const TWheelMoney& wheel,
                    TReportPane& pane) {
  if (!money.Prizes) return;
  const TShownTickets tickets = WheelTickets(lottery, wheel.Tickets, wheel.K);
  ShowSetValue(lottery, money, tickets.Count, tickets.Spots, pane);
  // "prizes_money" is set even when there are no rows, as an empty array; the text table follows
  // only when rows exist.
  pane.JsonKeys.insert(u"prizes_money"_s, RowsJson(wheel));
  if (wheel.Rows.empty()) return;
  const auto text = [&](double amount) { return MoneyText(amount, money.Prizes->Currency); };
  pane.AddLine(QString());
  pane.AddLine(lottery.Second.Has()
                   ? TText::tr("Prize table in money: what the whole wheel wins when j drawn "
                               "balls are among the chosen numbers, no second-pool ball matched "
                               "(least / mean / most)")
                   : TText::tr("Prize table in money: what the whole wheel wins when j drawn "
                               "balls are among the chosen numbers (least / mean / most)"));
  for (const TWheelWon& row : wheel.Rows)
    pane.AddLine(IntPadLeft(4, row.Drawn) + u"    "_s +
                 (row.Tallied
                      ? text(row.Least) + u" / "_s + text(row.Mean) + u" / "_s + text(row.Most)
                      : TText::tr("not tallied")));
}
