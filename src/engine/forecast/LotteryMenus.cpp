/*
 * Decides from a lottery's K and N which optional menus the window shows. It also gives the
 * forecast's refusal text when C(N, K) is not below kMaxStoredSpace. ForecastRefusal calls
 * LotteryMenus with an empty Prof, so the menu and the refusal follow one rule.
 */
#include "engine/forecast/LotteryMenus.h"

#include <QCoreApplication>

#include "engine/base/Combinatorics.h"
#include "engine/base/Language.h"
#include "engine/forecast/PrognozExt.h"
#include "engine/lottery/Lottery.h"

TLotteryMenus LotteryMenus(const TLottery& lottery, const QString& prof) {
  const int k = lottery.BallsInDraw, n = lottery.MaxBall;
  TLotteryMenus menus;
  menus.Researches = prof.left(3) == QString::fromUtf16(kResearchAccessCode);
  menus.Irish49s = k == 7 && n == 49;
  menus.Keno = k == 20 && n == 80;
  // Exact, not through the floating Binomial, which is 0 for 171 balls or more.
  const int64_t combinations = BinomialCount(n, k);
  // A count of 0, as for K above N, offers no forecast menus either.
  menus.Forecast = combinations > 0 && combinations < kMaxStoredSpace;
  return menus;
}

std::optional<QString> ForecastRefusal(const TLottery& lottery) {
  const int k = lottery.BallsInDraw, n = lottery.MaxBall;
  if (LotteryMenus(lottery, QString()).Forecast) return std::nullopt;
  return QCoreApplication::translate(
             "Forecast", "%1 of %2 has %3 combinations; the forecast is offered below %4")
      .arg(k)
      .arg(n)
      .arg(CountText(BinomialText(n, k)), CountText(kMaxStoredSpace));
}
