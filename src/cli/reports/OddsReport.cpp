// lotrix-cli report odds NAME [--spots k]: every prize tier of a game, or of a keno ticket.
#include "cli/framework/Command.h"
#include "cli/framework/MoneyOptions.h"
#include "cli/reports/Report.h"

using namespace Qt::StringLiterals;

namespace {

int CheckSpots(const TOptionContext& context, TOddsParams& params) {
  const QString fault = OddsSpotsFault(*context.Lottery, params.Spots);
  if (fault.isEmpty()) return kExitOk;
  Err() << "lotrix-cli report odds: " << fault << '\n' << Qt::flush;
  return kExitUsage;
}

const auto odds = Declare<TOddsParams>([] {
  using P = TOddsParams;
  TOptions<P> options{
      LotterySpin<P>(u"spots"_s, u"k"_s,
                     TCli::tr("k: a keno ticket of k spots against the game's draw, 0..min(20, "
                              "K) (default 0: a ticket of the game's own balls, both pools)."),
                     &P::Spots, [](const TLottery& game) {
                       // A game of two pools takes no spots: the check says why.
                       return TSpinBounds{0, game.Second.Has() ? kMaxSpots : MaxSpots(game), 0};
                     })};
  for (TOption<P>& option : MoneyOptions<P>(u"report odds"_s)) options.push_back(option);
  return TReportDeclaration<P>{
      .Options = options,
      .Details = TCli::tr(
          "A ticket of the game's K main and K2 second-pool balls matches m main and b "
          "second-pool balls of a draw in C(K, m) C(N - K, K - m) C(K2, b) C(N2 - K2, K2 - b) of "
          "the C(N, K) C(N2, K2) tickets; \"1 in\" is all tickets over that count. With --spots "
          "k, a ticket of k spots hits j of the K drawn balls with the hypergeometric chance "
          "C(K, j) C(N - K, k - j) / C(N, k). json: {\"tiers\": [{\"main\", \"second\", "
          "\"combinations\", \"probability\", \"one_in\"}], \"total\": ...}; with --spots the "
          "tiers hold \"hits\" and \"at_least\" instead of \"main\" and \"second\", and "
          "\"spots\" is k. \"any_prize\": {\"probability\", \"one_in\"}, the chance of a tier "
          "the prize table pays (without --prizes, of a tier matching a ball). With --prizes "
          "FILE: each tier's \"prize\" (a tier paid apart with the bonus ball is split, "
          "\"bonus\": true), the expected value of a ticket, sum of P(tier) times its prize less "
          "the price, and the jackpot at which it turns positive; json \"ev_per_ticket\", "
          "\"break_even_jackpot\" (null without a jackpot tier), \"price\", \"jackpot\", "
          "\"currency\"; a table of keno tiers gives \"ev_by_spots\" beside them unless --spots "
          "k chooses one. A table that states \"cash_share\", \"tax\" or \"sales\" adds the "
          "value in cash: the jackpot at its cash share, shared with the co-winners expected "
          "among the sales (Poisson, mean λ = sales × its chance: a winning ticket keeps "
          "(1 − e^−λ)/λ of it), every prize less the tax; json \"cash\": {\"jackpot_cash\", "
          "\"co_winners\", \"jackpot_share\", \"tax\", \"ev_per_ticket\", "
          "\"break_even_jackpot\"}; the table's note follows (json \"note\")."),
      .Check = &CheckSpots};
});

}  // namespace
