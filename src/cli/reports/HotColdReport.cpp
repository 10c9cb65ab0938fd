// lotrix-cli report hot-cold: the Hot/Warm/Cold report of one draw of a draws file.
#include "engine/analyses/HotColdReport.h"

#include "cli/reports/Report.h"
#include "engine/stats/HotWarmCold.h"

using namespace Qt::StringLiterals;

namespace {

// The shell puts P into the window's spin edit when it opens a lottery.
int HotWindowOf(const TLottery& lottery) { return HotWindow(lottery.BallsInDraw, lottery.MaxBall); }

const auto hotCold = Declare<THotWarmColdParams>([] {
  using P = THotWarmColdParams;
  return TReportDeclaration<P>{{
      Draw<P>(),
      Spin(u"history"_s, u"H"_s, TCli::tr("H: the draws before T in the history lines"),
           &P::History, {kHotColdHistoryMin, kHotColdHistoryMax, kHotColdHistoryDefault}),
      LotterySpin<P>(
          u"okno"_s, u"O"_s,
          TCli::tr("O: the draws before T whose balls feed the ball frequency table, %1..%2 "
                   "(default: the hot window P = round(10 x MaxBall / BallsInDraw)).")
              .arg(kHotColdOknoMin)
              .arg(kHotColdOknoMax),
          &P::Okno,
          [](const TLottery& lottery) {
            return TSpinBounds{kHotColdOknoMin, kHotColdOknoMax,
                               std::clamp(HotWindowOf(lottery), kHotColdOknoMin, kHotColdOknoMax)};
          }),
      Switch(u"markov"_s, TCli::tr("Add the Markov tables of Total and Win of the three classes."),
             &P::Markov),
      Switch(u"win-code"_s, TCli::tr("Add the WinCodes of the history and their frequency table."),
             &P::WinCode),
      Switch(u"frequency"_s, TCli::tr("Add the frequency table of the balls of the last O draws."),
             &P::FrequencyTable),
      Switch(u"sort"_s, TCli::tr("Sort that table by frequency."), &P::Sort),
  }};
});

}  // namespace
