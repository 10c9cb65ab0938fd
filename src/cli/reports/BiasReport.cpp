// lotrix-cli report bias: how strongly is each ball of a draws file favoured? Its json holds
// each ball's posterior ("balls") beside the report's lines.
#include "engine/analyses/BiasReport.h"

#include "cli/reports/Report.h"

using namespace Qt::StringLiterals;

namespace {

const auto bias = Declare<TBiasParams>([] {
  using P = TBiasParams;
  return TReportDeclaration<P>{
      .Options = {Draw<P>(),
                  Spin(u"history"_s, u"H"_s, TCli::tr("H: the draws before T that are read"),
                       &P::History, {kBiasHistoryMin, kBiasHistoryMax, kBiasHistoryDefault})},
      .Details = TCli::tr(
          "A draw takes its balls one by one, each in proportion to its weight. For each ball, "
          "its count of draws gives the posterior of its weight ω against the others (weight "
          "1; prior flat on log ω from 0.01 to 100): the median, the 95 % credible interval "
          "and the chance that ω > 1.1, the balls sorted by that chance. A fair game has ω = 1 "
          "for every ball; the last line names the balls whose interval does not hold 1."),
      .Extra = [](const P& params, const TLottery* lottery) {
        return BiasJson(BiasOf(*lottery, params));
      }};
});

}  // namespace
