// lotrix-cli report differences: the differences of the recent draws, their zones and codes.
#include "cli/reports/Report.h"
#include "engine/analyses/Differences.h"

using namespace Qt::StringLiterals;

namespace {

const auto differences = Declare<TDifferencesParams>([] {
  using P = TDifferencesParams;
  TOption<P> alias = Switch(u"wincode"_s, QString(), &P::WinCode);  // the earlier spelling
  alias.Hidden = true;
  alias.Apply = [](const TOptionContext& context, P& params) {
    params.WinCode = params.WinCode || context.Parser.isSet(u"wincode"_s);
    return kExitOk;
  };
  return TReportDeclaration<P>{{
      Draw<P>(),
      Spin(u"history"_s, u"H"_s, TCli::tr("Draws in the code history"), &P::History,
           {kDifferenceHistoryMin, kDifferenceHistoryMax, P().History}),
      Switch(u"win-code"_s, TCli::tr("Add the code history and its frequency table."), &P::WinCode),
      Switch(u"zones"_s,
             TCli::tr("Add the frequency table of the pooled differences and the zones."),
             &P::Source),
      alias,
  }};
});

}  // namespace
