// lotrix-cli report slices / total-win: the runs of S consecutive balls of a draws file.
#include "cli/reports/Report.h"

using namespace Qt::StringLiterals;

namespace {

// The two reports read the same controls of PanelSlice.
template <typename TParams>
TReportDeclaration<TParams> SliceReport() {
  return {{
      Draw<TParams>(),
      Spin<TParams>(u"size"_s, u"S"_s, TCli::tr("S: balls per slice"), &TParams::Size,
                    {kSliceSizeMin, kSliceSizeMax, kSliceSizeDefault}),
      Spin<TParams>(
          u"max-skip"_s, u"M"_s,
          TCli::tr("M: the largest ball skip a listed slice may hold, %1..%2 (default %3: no "
                   "limit)."),
          &TParams::MaxSkip, {kSliceMaxSkipMin, kSliceMaxSkipMax, kSliceMaxSkipDefault}),
      Spin<TParams>(u"history"_s, u"H"_s, TCli::tr("H: past draws"), &TParams::History,
                    {kSliceHistoryMin, kSliceHistoryMax, kSliceHistoryDefault}),
  }};
}

const auto slices = Declare<TSliceParams>(SliceReport<TSliceParams>);
const auto totalWin = Declare<TSliceTotalWinParams>(SliceReport<TSliceTotalWinParams>);

}  // namespace
