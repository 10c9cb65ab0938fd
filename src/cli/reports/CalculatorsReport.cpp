// lotrix-cli report calculator / martingale: the two tools of the Advanced menu.
#include <QJsonObject>
#include <QLocale>

#include "cli/framework/Command.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/reports/Report.h"

using namespace Qt::StringLiterals;

namespace {

// {"label": the calculator's label}
QJsonObject CalculatorJson(const TCalculatorParams& params, const TLottery*) {
  return {{u"label"_s, CombinationsCalculatorText(params)}};
}

int GroupByLocale(const TOptionContext&, TCalculatorParams& params) {
  params.GroupSeparator = QLocale::system().groupSeparator();
  return kExitOk;
}

const auto calculator = Declare<TCalculatorParams>([] {
  using P = TCalculatorParams;
  return TReportDeclaration<P>{
      .Options = {Spin(u"calc-draw"_s, u"D"_s, TCli::tr("D: the balls drawn"), &P::Draw,
                       {1, kCalculatorDrawMax, 5}),
                  Spin(u"calc-lotto"_s, u"L"_s, TCli::tr("L: the highest ball"), &P::Lotto,
                       {1, kCalculatorLottoMax, 36}),
                  Spin(u"calc-balls"_s, u"B"_s,
                       TCli::tr(
                           "B: the matched balls, %1..%2 (default %3). The number is grouped by "
                           "the locale's thousands separator."),
                       &P::Balls, {1, kCalculatorBallsMax, 5})},
      .Check = &GroupByLocale,
      .Extra = &CalculatorJson};
});

using TPlan = TMartingaleParams;

// An amount field as typed; one that starts with a sign is refused here, not read away.
TOption<TPlan> Amount(const QString& name, const QString& help, QString TPlan::*field) {
  return Custom<TPlan>(name, u"T"_s, help, [=](const TOptionContext& context, TPlan& params) {
    if (!context.Parser.isSet(name)) return int{kExitOk};
    params.*field = context.Parser.value(name);
    if (!(params.*field).trimmed().startsWith(u'-')) return int{kExitOk};
    Err() << TCli::tr("lotrix-cli: --%1 needs an amount of 0 or more, not \"%2\"")
                 .arg(name, context.Parser.value(name))
          << '\n'
          << Qt::flush;
    return int{kExitUsage};
  });
}

// Odds that no win can pay back (k not above the stakes n) give no table.
int CheckOdds(const TOptionContext&, TPlan& params) {
  const std::optional<double> odds = ReadDecimalText(params.Odds);
  const QString refused = !odds ? InvalidNumberMessage(params.Odds)
                          : *odds <= static_cast<double>(ReadIntegerText(params.NumStakes))
                              ? OddsNotAboveStakesMessage(*odds, ReadIntegerText(params.NumStakes))
                              : QString();
  const QString chance = refused.isEmpty() && !params.WinChance.trimmed().isEmpty() &&
                                 !ReadChanceText(params.WinChance)
                             ? InvalidChanceMessage(params.WinChance)
                             : refused;
  if (chance.isEmpty()) return kExitOk;
  Err() << "lotrix-cli: " << chance << '\n' << Qt::flush;
  return kExitInvalidData;
}

// The integer fields as the panel rewrites them; the odds as typed.
QJsonObject PlanJson(const TPlan& p, const TLottery*) {
  auto plain = [](const QString& text) { return QString::number(ReadIntegerText(text)); };
  return {{u"fields"_s, QJsonObject{{u"start_stake"_s, plain(p.StartStake)},
                                    {u"num_stakes"_s, plain(p.NumStakes)},
                                    {u"start_cost"_s, plain(p.StartCost)},
                                    {u"profit"_s, plain(p.Profit)},
                                    {u"odds"_s, p.Odds},
                                    {u"win_chance"_s, p.WinChance}}}};
}

const auto martingale = Declare<TPlan>([] {
  using P = TPlan;
  TOption<P> odds = Custom<P>(
      u"odds"_s, u"T"_s,
      TCli::tr(
          "k, the payout factor of a winning stake (default 45,0; \",\" or \".\" as the decimal "
          "separator, an exponent allowed)."),
      [](const TOptionContext& context, P& params) {
        if (context.Parser.isSet(u"odds"_s)) params.Odds = context.Parser.value(u"odds"_s);
        return int{kExitOk};
      });
  return TReportDeclaration<P>{
      .Options = {Amount(u"start-stake"_s,
                         TCli::tr("S0, the smallest stake (default 20; its first "
                                  "number)."),
                         &P::StartStake),
                  Amount(u"num-stakes"_s, TCli::tr("n, the stakes placed per step (default 1)."),
                         &P::NumStakes),
                  Amount(u"start-cost"_s, TCli::tr("C0, the money already spent (default 0)."),
                         &P::StartCost),
                  Amount(u"profit"_s, TCli::tr("P, the profit wanted (default 1000)."), &P::Profit),
                  odds,
                  Custom<P>(u"win-chance"_s, u"Q"_s,
                            TCli::tr("q, a step's chance of winning: 0,02, 2 %, 1/45 or \"1 in "
                                     "45\" (default: none; given, the money at risk follows the "
                                     "table)."),
                            [](const TOptionContext& context, P& params) {
                              params.WinChance = context.Parser.value(u"win-chance"_s);
                              return int{kExitOk};
                            }),
                  Spin(u"steps"_s, u"N"_s, TCli::tr("N, the number of steps"), &P::Steps,
                       {kMartingaleStepsMin, kMartingaleStepsMax, kMartingaleStepsDefault})},
      .Check = &CheckOdds,
      .Extra = &PlanJson};
});

}  // namespace
