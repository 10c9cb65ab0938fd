#pragma once
// Which menus the open lottery offers: the rules the window applies at every opening.

#include <QString>
#include <optional>

class TLottery;

// The research menu is shown when the first three characters of the "Prof" setting are
// this code.
inline constexpr auto kResearchAccessCode = u"731";

struct TLotteryMenus {
  bool Researches = false;  // the "Prof" setting starts with the research access code
  bool Irish49s = false;    // menu49s: 7 of 49
  bool Keno = false;        // menuKENO: 20 of 80
  bool Forecast = false;    // the forecast menus: fewer combinations than the forecast walks
};

TLotteryMenus LotteryMenus(const TLottery& lottery, const QString& prof);

// Why the forecast and the backtest refuse this lottery: C(N, K) is not below the
// kMaxStoredSpace combinations they walk (20 of 80: about 3.5e18, years of walking); nothing
// when they take it. lotrix-cli and the window refuse with this one message.
std::optional<QString> ForecastRefusal(const TLottery& lottery);
