// lotrix-cli report skips / skip-frequency / flash / parsec: the fotons of PanelSkips and of
// the Test panel's flash listing.
#include <QJsonObject>

#include "cli/reports/Report.h"

using namespace Qt::StringLiterals;

namespace {

// --kind K into the record's foton type; a name that is none is bad usage.
template <typename TParams>
TOption<TParams> Kind() {
  return Custom<TParams>(
      u"kind"_s, u"K"_s,
      TCli::tr(
          "The foton kind: Single, Double (default), Triple, Four, Drop2.3, Drop2.4 or Drop3.4 "
          "(\"Drop 2.3\" too)."),
      [](const TOptionContext& context, TParams& params) {
        if (!context.Parser.isSet(u"kind"_s)) return int{kExitOk};
        params.FotonType = FotonTypeOfName(context.Parser.value(u"kind"_s));
        if (params.FotonType != 0) return int{kExitOk};
        Err() << TCli::tr(
                     "lotrix-cli: --kind must be Single, Double, Triple, Four, Drop2.3, Drop2.4 "
                     "or Drop3.4, not \"%1\"")
                     .arg(context.Parser.value(u"kind"_s))
              << '\n'
              << Qt::flush;
        return int{kExitUsage};
      });
}

template <typename TParams>
TOption<TParams> History() {
  return Spin(u"history"_s, u"H"_s, TCli::tr("H: the history length"), &TParams::History,
              {kSkipsHistoryMin, kSkipsHistoryMax, kSkipsHistoryDefault});
}

template <typename TParams>
TOption<TParams> Available() {
  return Text(u"available"_s, u"LIST"_s,
              TCli::tr("The balls the fotons are made of (default: all)."),
              &TParams::AvailableBalls);
}

// The fields as the panel rewrites them.
QJsonObject SkipsJson(const TSkipsParams& p, const TLottery* lottery) {
  QString available;
  AvailableBalls(p.AvailableBalls, lottery->MaxBall, &available);
  return {
      {u"fields"_s,
       QJsonObject{{u"filter"_s, p.Filtered ? TNumberRanges::Parse(p.Filter).Format() : p.Filter},
                   {u"available"_s, available}}}};
}

const auto skips = Declare<TSkipsParams>([] {
  using P = TSkipsParams;
  return TReportDeclaration<P>{
      .Options =
          {Draw<P>(), Kind<P>(), History<P>(),
           Switch(u"sort"_s, TCli::tr("Sort the list by skip (never-flashed fotons last)."),
                  &P::Sort),
           Custom<P>(u"filter"_s, u"TEXT"_s,
                     TCli::tr("List only fotons whose skip is in TEXT, e.g. \"0 .. 5\" (the Filter "
                              "box ticked)."),
                     [](const TOptionContext& context, P& params) {
                       params.Filtered = context.Parser.isSet(u"filter"_s);
                       params.Filter = context.Parser.value(u"filter"_s);
                       return int{kExitOk};
                     }),
           Available<P>()},
      .Extra = &SkipsJson};
});

const auto frequency = Declare<TSkipsFrequencyParams>([] {
  using P = TSkipsFrequencyParams;
  return TReportDeclaration<P>{{
      Draw<P>(),
      Kind<P>(),
      History<P>(),
      Switch(u"show20"_s, TCli::tr("Print at most 20 values."), &P::Show20),
      Switch(u"sort"_s, TCli::tr("Sort the table by count."), &P::Sort),
  }};
});

const auto flash = Declare<TFlashListingParams>([] {
  using P = TFlashListingParams;
  return TReportDeclaration<P>{{Draw<P>(), Kind<P>(), Available<P>()}};
});

// {"value": V, "history": the spin edit's value after the button}
QJsonObject ParsecJson(const TParsecParams& p, const TLottery* lottery) {
  return {{u"value"_s, SkipsParsec(*lottery, p.FotonType)},
          {u"history"_s, ParsecHistory(*lottery, p)}};
}

const auto parsec = Declare<TParsecParams>([] {
  using P = TParsecParams;
  return TReportDeclaration<P>{.Options = {Kind<P>(), History<P>()}, .Extra = &ParsecJson};
});

}  // namespace
