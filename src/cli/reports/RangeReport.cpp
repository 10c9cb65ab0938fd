// lotrix-cli report range: the frequency and Markov tables of a typed series.
#include "cli/reports/Report.h"
#include "engine/analyses/RangeStat.h"

using namespace Qt::StringLiterals;

namespace {

const auto range = Declare<TRangeStatParams>([] {
  using P = TRangeStatParams;
  TOption<P> series =
      Text(u"series-text"_s, u"TEXT"_s,
           TCli::tr("The series, newest value first: every run of digits is one value."),
           &P::SourceText);
  series.Usage = u"--series-text TEXT"_s;
  return TReportDeclaration<P>{
      .Options =
          {series, Switch(u"sort"_s, TCli::tr("Sort the frequency table by count."), &P::Sort),
           Switch(u"series"_s, TCli::tr("Show where each value occurs in the series."), &P::Series),
           Switch(u"steps"_s, TCli::tr("Show the gaps between the occurrences of each value."),
                  &P::Steps),
           Switch(u"steps-sort"_s, TCli::tr("Sort the gaps after the first one."), &P::StepsSort),
           Switch(u"markov"_s, TCli::tr("Add the Markov table of the series."), &P::Markov)},
      .Check = Required<P>(u"series-text"_s, u"TEXT"_s)};
});

}  // namespace
