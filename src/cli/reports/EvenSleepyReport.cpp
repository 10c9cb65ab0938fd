// lotrix-cli report even / consecutive: the Even and the Consecutive analyses of a draws file.
#include "cli/reports/Report.h"
#include "engine/analyses/EvenSleepy.h"

using namespace Qt::StringLiterals;

namespace {

// The two panels have the same controls: T and the history H.
template <typename TParams>
TReportDeclaration<TParams> HistoryReport() {
  return {
      {Draw<TParams>(),
       Spin(u"history"_s, u"H"_s, TCli::tr("H: the length of the value series"), &TParams::History,
            {kEvenSleepyHistoryMin, kEvenSleepyHistoryMax, kEvenSleepyHistoryDefault})}};
}

const auto even = Declare<TEvenParams>(HistoryReport<TEvenParams>);
const auto consecutive = Declare<TConsecutiveParams>(HistoryReport<TConsecutiveParams>);

}  // namespace
