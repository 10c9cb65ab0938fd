#include "engine/money/Expected.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "engine/base/Language.h"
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

double JackpotShare(double coWinners) {
  return coWinners > 1e-12 ? -std::expm1(-coWinners) / coWinners : 1.0;
}

TCashValue CashValue(const TLottery& lottery, const TPrizeTable& table, double jackpot, int spots) {
  const TTicketLaw law = TicketLaw(lottery, table, jackpot, spots);
  const double kept = 1 - table.Tax.value_or(0);
  TCashValue value;
  value.JackpotCash = jackpot * table.CashShare.value_or(1);
  value.CoWinners = table.Sales.value_or(0) * law.JackpotChance;
  value.Share = JackpotShare(value.CoWinners);
  // What the jackpot classes pay in cash for each unit of the advertised jackpot, and what the
  // other classes pay; both before tax.
  const double perUnit = law.JackpotChance * table.CashShare.value_or(1) * value.Share;
  const double others = law.MeanPrize - law.JackpotChance * jackpot;
  value.MeanPrize = kept * (others + perUnit * jackpot);
  value.PerTicket = value.MeanPrize - table.Price;
  if (perUnit > 0 && kept > 0)
    value.BreakEvenJackpot = std::max(0.0, (table.Price / kept - others) / perUnit);
  return value;
}

QString SetValueText(int64_t tickets, const TExpectedValue& value, const TPrizeTable& table,
                     double jackpot) {
  const auto money = [&](double amount) { return MoneyText(amount, table.Currency); };
  const double n = static_cast<double>(tickets);
  QString text = TText::tr(
                     "Tickets: %1, costing %2; they win %3 on average: an expected net of "
                     "%4 (%5 a ticket)")
                     .arg(CountText(tickets))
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

QString ValueLine(const TExpectedValue& value, const QString& currency) {
  return TText::tr("Expected value of a ticket: it wins %1 on average, a net of %2.")
      .arg(MoneyText(value.MeanPrize, currency), MoneyText(value.PerTicket, currency));
}

}  // namespace

namespace {

// The value in cash of one kind of ticket: the terms the table states, one line each, then
// the value and the advertised jackpot at which it turns positive; json "cash".
void ShowCashValue(const TLottery& game, const TPrizeTable& table, double jackpot, int spots,
                   TReportPane& pane) {
  const TCashValue value = CashValue(game, table, jackpot, spots);
  const auto money = [&](double amount) { return MoneyText(amount, table.Currency); };
  const auto percent = [](double fraction) { return NumberText(100 * fraction, 1); };
  QJsonObject json{{u"jackpot_cash"_s, value.JackpotCash},
                   {u"co_winners"_s, value.CoWinners},
                   {u"jackpot_share"_s, value.Share},
                   {u"tax"_s, table.Tax.value_or(0)},
                   {u"ev_per_ticket"_s, value.PerTicket}};
  if (table.CashShare)
    pane.AddLine(TText::tr("The jackpot in cash: %1, %2 % of the advertised %3.")
                     .arg(money(value.JackpotCash), percent(*table.CashShare), money(jackpot)));
  if (table.Tax) pane.AddLine(TText::tr("Tax on every prize: %1 %.").arg(percent(*table.Tax)));
  if (table.Sales)
    pane.AddLine(TText::tr("Sharing: of %1 other tickets sold, %2 are expected to win the jackpot "
                           "too (λ = sales × its chance; the co-winners Poisson), so a winning "
                           "ticket takes (1 − e^−λ)/λ = %3 % of it on average.")
                     .arg(NumberText(*table.Sales, 0), NumberText(value.CoWinners, 3),
                          percent(value.Share)));
  pane.AddLine(TText::tr("In cash, after tax and sharing: it wins %1 on average, a net of %2.")
                   .arg(money(value.MeanPrize), money(value.PerTicket)));
  if (value.BreakEvenJackpot) {
    pane.AddLine(TText::tr("In cash, after tax and sharing, it turns positive with an advertised "
                           "jackpot of %1 or more, the sales the same.")
                     .arg(money(*value.BreakEvenJackpot)));
    json.insert(u"break_even_jackpot"_s, *value.BreakEvenJackpot);
  } else {
    json.insert(u"break_even_jackpot"_s, QJsonValue());
  }
  pane.JsonKeys.insert(u"cash"_s, json);
}

// The expected value of one kind of ticket (k spots, 0: the game's own balls) as advertised
// and, with a jackpot tier, the jackpot at which it turns positive; then in cash when the table
// states its terms.
void ShowTicketValue(const TLottery& game, const TPrizeTable& table, double jackpot, int spots,
                     TReportPane& pane) {
  const TExpectedValue value = ExpectedValue(game, table, jackpot, spots);
  pane.AddLine(ValueLine(value, table.Currency));
  pane.JsonKeys.insert(u"ev_per_ticket"_s, value.PerTicket);
  pane.JsonKeys.insert(u"break_even_jackpot"_s,
                       value.BreakEvenJackpot ? QJsonValue(*value.BreakEvenJackpot) : QJsonValue());
  if (value.BreakEvenJackpot)
    pane.AddLine(TText::tr("It turns positive with a jackpot of %1 or more (taxes, annuities and "
                           "a jackpot shared with other winners aside).")
                     .arg(MoneyText(*value.BreakEvenJackpot, table.Currency)));
  if (table.HasCashTerms()) ShowCashValue(game, table, jackpot, spots, pane);
}

// A keno table's value of each spot count it pays; json "ev_by_spots".
void ShowSpotValues(const TLottery& game, const TPrizeTable& table, double jackpot,
                    TReportPane& pane) {
  QJsonArray bySpots;
  for (const int spots : TableSpots(table)) {
    const TExpectedValue value = ExpectedValue(game, table, jackpot, spots);
    pane.AddLine(TText::tr("k = %1: ").arg(spots) + ValueLine(value, table.Currency));
    bySpots.append(QJsonObject{{u"spots"_s, spots}, {u"ev_per_ticket"_s, value.PerTicket}});
  }
  pane.JsonKeys.insert(u"ev_by_spots"_s, bySpots);
}

// The table's note, under the figures it may change (a multiplier, a prize paid otherwise);
// json "note".
void ShowNote(const TPrizeTable& table, TReportPane& pane) {
  const QString note = table.Note();
  if (note.isEmpty()) return;
  pane.AddLine(TText::tr("The prize table's note: %1").arg(note));
  pane.JsonKeys.insert(u"note"_s, note);
}

}  // namespace

void ShowExpectedValue(const TLottery& game, const TOddsParams& params, TReportPane& pane) {
  const TPrizeTable& table = *params.Prizes;
  const double jackpot = params.Jackpot.value_or(table.Jackpot);
  const auto money = [&](double amount) { return MoneyText(amount, table.Currency); };
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Prize table: a ticket costs %1, the jackpot is taken as %2.")
                   .arg(money(table.Price), money(jackpot)));
  pane.JsonKeys.insert(u"price"_s, table.Price);
  pane.JsonKeys.insert(u"jackpot"_s, jackpot);
  pane.JsonKeys.insert(u"currency"_s, table.Currency);
  // A table of keno tiers alone values each spot count it pays; one that also pays tickets of
  // the game's own balls values those first, so that neither kind hides the other.
  if (params.Spots > 0 || !table.Keno() || table.Pays(0))
    ShowTicketValue(game, table, jackpot, params.Spots, pane);
  if (params.Spots == 0 && table.Keno()) ShowSpotValues(game, table, jackpot, pane);
  ShowNote(table, pane);
}
