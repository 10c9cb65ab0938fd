// lotrix-cli report randomness: is the history of a draws file consistent with fair draws?
// Its json holds the battery ("tests", "verdict") beside the report's lines.
#include "engine/analyses/RandomnessReport.h"

#include "cli/reports/Report.h"

using namespace Qt::StringLiterals;

namespace {

const auto randomness = Declare<TRandomnessParams>([] {
  using P = TRandomnessParams;
  return TReportDeclaration<P>{
      .Options = {Draw<P>(),
                  Spin(u"history"_s, u"H"_s, TCli::tr("H: the draws before T that are tested"),
                       &P::History,
                       {kRandomnessHistoryMin, kRandomnessHistoryMax, kRandomnessHistoryDefault})},
      .Details = TCli::tr(
          "Tests the null hypothesis that each draw is K balls taken at random from N, every "
          "combination equally likely, draws independent: the balls' counts, the most and the "
          "least drawn ball, the even counts and their transitions, the pairs, the gaps, the "
          "runs of the sums and the repeats. Each test gives its statistic, p and Holm-adjusted "
          "p; the verdict is taken at the 5 % level."),
      .Extra = [](const P& params, const TLottery* lottery) {
        return RandomnessJson(RandomnessOf(*lottery, params));
      }};
});

}  // namespace
