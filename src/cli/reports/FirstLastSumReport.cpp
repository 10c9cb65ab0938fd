// lotrix-cli report first-last / sum / sum-for-bets: the smallest and largest ball and the sum
// of the balls of every draw.
#include "cli/reports/Report.h"
#include "engine/analyses/FirstLastSum.h"

using namespace Qt::StringLiterals;

namespace {

template <typename TParams>
TOption<TParams> History() {
  return Spin(u"history"_s, u"H"_s, TCli::tr("H: the length of the value series"),
              &TParams::History,
              {kFirstLastSumHistoryMin, kFirstLastSumHistoryMax, kFirstLastSumHistoryDefault});
}

const auto firstLast = Declare<TFirstLastBallParams>([] {
  using P = TFirstLastBallParams;
  return TReportDeclaration<P>{{
      Draw<P>(),
      History<P>(),
      Switch(u"sort"_s, TCli::tr("Sort both frequency tables by count."), &P::Sort),
      Switch(u"series"_s, TCli::tr("Show where each value occurs in the series."), &P::Series),
  }};
});

const auto sum = Declare<TSumParams>([] {
  using P = TSumParams;
  return TReportDeclaration<P>{{
      Draw<P>(),
      History<P>(),
      Switch(u"no-sort"_s, TCli::tr("List the frequency table by sum instead of by count."),
             &P::Sort, false),
  }};
});

const auto sumForBets = Declare<TSumForBetsParams>([] {
  using P = TSumForBetsParams;
  return TReportDeclaration<P>{{
      Draw<P>(),
      History<P>(),
      Spin(u"level"_s, u"V"_s, TCli::tr("V: the level"), &P::Level,
           {kSumForBetsLevelMin, kSumForBetsLevelMax, kSumForBetsLevelDefault}),
      Switch(u"high"_s, TCli::tr("A hit is a sum >= V (default: a sum <= V)."), &P::High),
  }};
});

}  // namespace
