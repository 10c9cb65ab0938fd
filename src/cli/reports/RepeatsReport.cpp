// lotrix-cli report repeats: how many balls of each draw repeat from a group of earlier draws.
#include "cli/reports/Report.h"
#include "engine/analyses/Repeats.h"

using namespace Qt::StringLiterals;

namespace {

const auto repeats = Declare<TRepeatsParams>([] {
  using P = TRepeatsParams;
  const P defaults;
  return TReportDeclaration<P>{{
      Draw<P>(),
      Spin(u"history"_s, u"H"_s, TCli::tr("Past draws listed"), &P::History,
           {kRepeatsHistoryMin, kRepeatsHistoryMax, defaults.History}),
      Spin(u"count"_s, u"C"_s, TCli::tr("Draws in the source group"), &P::Count,
           {kRepeatsCountMin, kRepeatsCountMax, defaults.Count}),
      Spin(u"indent"_s, u"O"_s, TCli::tr("From a draw back to the newest draw of its group"),
           &P::Otstup, {kRepeatsOtstupMin, kRepeatsOtstupMax, defaults.Otstup}),
  }};
});

}  // namespace
