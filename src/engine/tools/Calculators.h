#pragma once
// The two small tools of the Advanced menu: the combinations calculator (how many
// combinations there are per combination matching exactly B of the D drawn balls out of L)
// and the martingale planner (each stake sized so that a win covers everything spent so far
// plus a fixed profit).

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "engine/base/Host.h"
#include "engine/document/ReportInfo.h"
#include "engine/document/ReportPane.h"

constexpr int kCalculatorDrawMax = 20, kCalculatorLottoMax = 80, kCalculatorBallsMax = 20;

struct TCalculatorParams {
  static constexpr TReportInfo Report{
      u"calculator", u"how many combinations there are per combination matching B of D balls",
      TNeeds::Series};
  int Draw = 5;                                  // D, balls drawn (seCalculatorDraw)
  int Lotto = 36;                                // L, highest ball (seCalculatorLotto)
  int Balls = 5;                                 // B, matched balls (seCalculatorBalls)
  QString GroupSeparator = QStringLiteral(",");  // the user's locale's
};

// "Number of Combinations = " followed, when D, L and B make sense, by
// C(L, D) / C(D, B) / C(L - D, D - B) rounded, grouped by thousands, 18 significant digits
// at the most.
QString CombinationsCalculatorText(const TCalculatorParams& params);
// The chance of a ticket matching exactly B of the D drawn balls as the martingale's win chance
// reads it ("1/56.6559274", ten digits); empty when D, L and B make no sense.
QString MatchChanceText(const TCalculatorParams& params);
// The label as the pane's one line (lotrix-cli).
void ShowCombinationsCalculator(const TCalculatorParams& params, TReportPane& pane);

constexpr int kMartingaleStepsDefault = 32, kMartingaleStepsMin = 1, kMartingaleStepsMax = 500;

// The planner's fields as typed; the integer fields are read by ReadIntegerText.
struct TMartingaleParams {
  static constexpr TReportInfo Report{
      u"martingale", u"a betting series: each win covers all spent plus about the profit",
      TNeeds::Series};
  QString StartStake = QStringLiteral("20");  // S0, the smallest stake
  QString NumStakes = QStringLiteral("1");    // n, stakes per step
  QString StartCost = QStringLiteral("0");    // C0, money already spent
  QString Profit = QStringLiteral("1000");    // P, the profit wanted
  QString Odds = QStringLiteral("45,0");      // k, the payout factor of a winning stake
  int Steps = kMartingaleStepsDefault;
  // q, a step's chance of winning ("0,02", "2 %", "1/45", "1 in 45"); empty: not given, and the
  // money at risk is not shown.
  QString WinChance;
};

// The first unsigned number of a text (0 when there is none): "-20" and "20 words" read 20;
// a number past 64 bits reads as the largest 64-bit one, so the planner stops at once.
int64_t ReadIntegerText(QStringView text);
// A decimal number with "," or "." as its separator (at most one), an optional exponent
// ("4,5e1") and spaces around it; nothing when the text is no such number or is not finite.
std::optional<double> ReadDecimalText(QStringView text);
// A chance as a player writes it: a share in (0, 1] ("0,02"), a percentage ("2 %"), or one in
// N ("1/45", "1:45", "1 in 45", N >= 1); nothing for any other text.
std::optional<double> ReadChanceText(QStringView text);
// The message for a win chance that is no chance.
QString InvalidChanceMessage(const QString& text);
// The message for an odds text that is no number.
QString InvalidNumberMessage(const QString& text);

// Why odds k not above the n stakes of a step give no table.
QString OddsNotAboveStakesMessage(double k, int64_t n);
// The series: a header, an empty line and one line per step, then an empty line and what the
// start stake is (the smallest stake, not the first). Odds that are no number, or not
// above the stakes of a step, write nothing and tell the host (when given). A step whose amounts
// would pass 64-bit integers ends the table with one line saying so. With a win chance q per
// step, the money at risk follows the table: the chance of losing every step, (1 − q)^N, the
// stakes lost then, and the expected net result (a win at step i with chance q (1 − q)^(i − 1)
// gains that step's profit; losing every step loses the last step's cost).
void ShowMartingale(const TMartingaleParams& params, TReportPane& pane, THost* host = nullptr);
