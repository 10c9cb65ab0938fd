#include "engine/money/Expected.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>

#include "engine/money/Odds.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Expected)
};

void Add(TTicketLaw& law, TPrizeOutcome outcome, const TPrizeTier* tier, double jackpot) {
  outcome.Tier = tier;
  outcome.Prize = tier != nullptr ? tier->Value(jackpot) : 0;
  law.MeanPrize += outcome.Probability * outcome.Prize;
  if (tier != nullptr && tier->Kind == TPrizeKind::Jackpot)
    law.JackpotChance += outcome.Probability;
  law.Outcomes.push_back(outcome);
}

}  // namespace

TTicketLaw TicketLaw(const TLottery& lottery, const TPrizeTable& table, double jackpot, int spots,
                     TBonus bonus) {
  TTicketLaw law;
  for (const TOddsTier& odds : GameOdds(lottery, spots).Tiers) {
    if (odds.Probability <= 0) continue;
    TPrizeOutcome outcome{odds.Main, odds.Second, false, odds.Probability};
    const TPrizeTier* withBonus =
        spots == 0 && bonus == TBonus::Drawn ? table.FindBonus(odds.Main) : nullptr;
    if (withBonus != nullptr) {
      // The bonus is one of the N - K balls left after the main draw: it is among the
      // ticket's K - m unmatched balls with chance (K - m) / (N - K).
      const double chance = static_cast<double>(lottery.BallsInDraw - odds.Main) /
                            (lottery.MaxBall - lottery.BallsInDraw);
      TPrizeOutcome drawn = outcome;
      drawn.Bonus = true;
      drawn.Probability *= chance;
      outcome.Probability -= drawn.Probability;
      Add(law, drawn, withBonus, jackpot);
    }
    Add(law, outcome, table.Find(spots, odds.Main, odds.Second), jackpot);
  }
  return law;
}

TExpectedValue ExpectedValue(const TLottery& lottery, const TPrizeTable& table, double jackpot,
                             int spots) {
  const TTicketLaw law = TicketLaw(lottery, table, jackpot, spots);
  TExpectedValue value;
  value.Price = table.Price;
  value.MeanPrize = law.MeanPrize;
  value.PerTicket = law.MeanPrize - table.Price;
  value.JackpotChance = law.JackpotChance;
  if (law.JackpotChance > 0) {
    const double others = law.MeanPrize - law.JackpotChance * jackpot;
    value.BreakEvenJackpot = std::max(0.0, (table.Price - others) / law.JackpotChance);
  }
  return value;
}

QString SetValueText(int64_t tickets, const TExpectedValue& value, const TPrizeTable& table,
                     double jackpot, QChar separator) {
  const auto money = [&](double amount) { return MoneyText(amount, table.Currency, separator); };
  const double n = static_cast<double>(tickets);
  QString text = TText::tr(
                     "Tickets: %1, costing %2; they win %3 on average: an expected net of "
                     "%4 (%5 a ticket)")
                     .arg(QString::number(tickets))
                     .arg(money(n * value.Price), money(n * value.MeanPrize),
                          money(n * value.PerTicket), money(value.PerTicket));
  if (value.JackpotChance > 0) text += TText::tr(", with the jackpot at %1").arg(money(jackpot));
  return text + u'.';
}

QJsonObject SetValueJson(int64_t tickets, const TExpectedValue& value, const TPrizeTable& table) {
  const double n = static_cast<double>(tickets);
  return {{u"cost"_s, n * value.Price},
          {u"expected_won"_s, n * value.MeanPrize},
          {u"expected_net"_s, n * value.PerTicket},
          {u"ev_per_ticket"_s, value.PerTicket},
          {u"currency"_s, table.Currency}};
}

namespace {

// The spot counts a keno table pays, ascending.
std::vector<int> TableSpots(const TPrizeTable& table) {
  std::vector<int> spots;
  for (const TPrizeTier& tier : table.Tiers)
    if (tier.Spots > 0 && std::find(spots.begin(), spots.end(), tier.Spots) == spots.end())
      spots.push_back(tier.Spots);
  std::sort(spots.begin(), spots.end());
  return spots;
}

QString ValueLine(const TExpectedValue& value, const QString& currency, QChar separator) {
  return TText::tr("Expected value of a ticket: it wins %1 on average, a net of %2.")
      .arg(MoneyText(value.MeanPrize, currency, separator),
           MoneyText(value.PerTicket, currency, separator));
}

}  // namespace

namespace {

// The expected value of one kind of ticket (k spots, 0: the game's own balls) and, with a
// jackpot tier, the jackpot at which it turns positive.
void ShowTicketValue(const TLottery& game, const TPrizeTable& table, double jackpot, int spots,
                     QChar separator, TReportPane& pane) {
  const TExpectedValue value = ExpectedValue(game, table, jackpot, spots);
  pane.AddLine(ValueLine(value, table.Currency, separator));
  pane.JsonKeys.insert(u"ev_per_ticket"_s, value.PerTicket);
  if (!value.BreakEvenJackpot) {
    pane.JsonKeys.insert(u"break_even_jackpot"_s, QJsonValue());
    return;
  }
  pane.AddLine(TText::tr("It turns positive with a jackpot of %1 or more (taxes, annuities and "
                         "a jackpot shared with other winners aside).")
                   .arg(MoneyText(*value.BreakEvenJackpot, table.Currency, separator)));
  pane.JsonKeys.insert(u"break_even_jackpot"_s, *value.BreakEvenJackpot);
}

}  // namespace

void ShowExpectedValue(const TLottery& game, const TOddsParams& params, TReportPane& pane) {
  const TPrizeTable& table = *params.Prizes;
  const double jackpot = params.Jackpot.value_or(table.Jackpot);
  const auto money = [&](double amount) {
    return MoneyText(amount, table.Currency, params.DecimalSeparator);
  };
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Prize table: a ticket costs %1, the jackpot is taken as %2.")
                   .arg(money(table.Price), money(jackpot)));
  pane.JsonKeys.insert(u"price"_s, table.Price);
  pane.JsonKeys.insert(u"jackpot"_s, jackpot);
  pane.JsonKeys.insert(u"currency"_s, table.Currency);
  // A table of keno tiers alone values each spot count it pays; one that also pays tickets of
  // the game's own balls values those first, so that neither kind hides the other.
  if (params.Spots > 0 || !table.Keno() || table.Pays(0))
    ShowTicketValue(game, table, jackpot, params.Spots, params.DecimalSeparator, pane);
  if (params.Spots > 0 || !table.Keno()) return;
  QJsonArray bySpots;
  for (const int spots : TableSpots(table)) {
    const TExpectedValue value = ExpectedValue(game, table, jackpot, spots);
    pane.AddLine(TText::tr("k = %1: ").arg(spots) +
                 ValueLine(value, table.Currency, params.DecimalSeparator));
    bySpots.append(QJsonObject{{u"spots"_s, spots}, {u"ev_per_ticket"_s, value.PerTicket}});
  }
  pane.JsonKeys.insert(u"ev_by_spots"_s, bySpots);
}
