/*
 * The two Advanced-menu tools as text: the readers turn typed fields into numbers, and
 * CombinationsPerMatch gives the quotient of binomials that both the calculator caption and the
 * match-chance text show. ShowMartingale carries the cost from step to step through NextStep. It
 * writes each step both as a pane line and as a row of an export table, then the money at risk
 * when a win chance is given. The amounts are 64-bit integers checked for overflow at every step,
 * and the first step that would overflow ends the table.
 */
#include "engine/tools/Calculators.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/base/Combinatorics.h"
#include "engine/base/NumbersInText.h"
#include "engine/document/PaneTable.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

// x rounded to an integer, as digits of which at most 18 are significant (the rest zeros).
QString Digits18(long double x) {
  // Below 1e17 the rounded value fits in an int64, and a long double holds it exactly, so every
  // digit is printed as it is.
  if (x < 1e17L) return QString::number(static_cast<int64_t>(std::nearbyint(x)));
  char buffer[48];
  // One digit before the point and 17 after make 18 significant digits, for example "3.53...e+18"
  // for a count near 3.5e18.
  std::snprintf(buffer, sizeof buffer, "%.17Le", x);  // d.ddddddddddddddddde+XX
  const QString text = QString::fromLatin1(buffer);
  const int exponent = text.mid(text.indexOf(u'e') + 1).toInt();
  // The first digit and the 17 after the point, with the point itself left out.
  QString digits = text.left(1) + text.mid(2, 17);
  // Pads to the integer's length with exponent − 17 zeros: exponent 18 gives 18 digits and one
  // zero, 19 in all. Since x >= 1e17, the exponent is at least 17 and the count is never negative.
  return digits + QString(exponent - 17, u'0');
}

QString Grouped(const QString& digits, const QString& separator) {
  QString out;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // Puts a separator before a digit when the digits from it to the end number a multiple of
    // three: "1234567" becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace

namespace {

// C(L, D) / C(D, B) / C(L − D, D − B): the binomials exactly (C(80, 20) is 3.5e18) and their
// quotient with a 64-bit mantissa, so that a whole count keeps all its digits; nothing when D,
// L and B make no sense.
std::optional<long double> CombinationsPerMatch(const TCalculatorParams& p) {
  const int D = p.Draw, L = p.Lotto, B = p.Balls;
  // Each binomial needs its lower index no greater than its upper one, so L >= D, D >= B and L − D
  // >= D − B. For D = 5, L = 36, B = 5 the quotient is C(36, 5) / 1 / 1 = 376992.
  if (L <= 0 || D <= 0 || B <= 0 || L < D || D < B || L - D < D - B) return std::nullopt;
  const long double x = static_cast<long double>(BinomialCount(L, D)) /
                        static_cast<long double>(BinomialCount(D, B)) /
                        static_cast<long double>(BinomialCount(L - D, D - B));
  // A quotient that is not finite or is below 1 gives no count.
  if (!std::isfinite(x) || x < 1) return std::nullopt;
  return x;
}

}  // namespace

QString CombinationsCalculatorText(const TCalculatorParams& p) {
  const QString caption = u"Number of Combinations = "_s;
  const std::optional<long double> x = CombinationsPerMatch(p);
  // Without a count, only the caption is returned.
  return x ? caption + Grouped(Digits18(*x), p.GroupSeparator) : caption;
}

QString MatchChanceText(const TCalculatorParams& p) {
  const std::optional<long double> x = CombinationsPerMatch(p);
  if (!x) return {};
  // The 'g' format with ten significant digits, the form that ReadChanceText reads back as "1/N".
  return u"1/"_s + QString::number(static_cast<double>(*x), 'g', 10);
}

void ShowCombinationsCalculator(const TCalculatorParams& params, TReportPane& pane) {
  pane.Clear();
  pane.AddLine(CombinationsCalculatorText(params));
}

int64_t ReadIntegerText(QStringView text) {
  const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  // Skips to the first digit, so a sign or leading words are ignored. A text with no digit reads
  // 0.
  const auto first = std::ranges::find_if(text, digit);
  int64_t value = 0;
  // Reads digits up to the first non-digit. An overflow in either the multiply or the add gives
  // INT64_MAX at once.
  for (auto c = first; c != text.end() && digit(*c); ++c)
    if (__builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, c->unicode() - u'0', &value))
      return std::numeric_limits<int64_t>::max();
  return value;
}

QString OddsNotAboveStakesMessage(double k, int64_t n) {
  return QCoreApplication::translate("Tools",
                                     "The odds k = %1 are not above the n = %2 stakes of a step: "
                                     "no win returns what was spent, so there is no table.")
      .arg(QString::number(k), QString::number(n));
}

std::optional<double> ReadDecimalText(QStringView text) {
  // Anchored, so the whole text must be an optional sign, digits with an optional separator and
  // fraction (or a separator and digits), and an optional exponent, with spaces only around it.
  static const QRegularExpression number(
      u"^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?\\s*$"_s);
  if (!number.match(text.toString()).hasMatch()) return std::nullopt;
  QString plain = text.trimmed().toString();
  plain.replace(u',', u'.');
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ReadChanceText(QStringView text) {
  // Case-insensitive, so "1 IN 45" matches as well. Whatever follows the separator is read as a
  // decimal.
  static const QRegularExpression oneIn(u"^\\s*1\\s*(/|:|in|из|на)\\s*(\\S+)\\s*$"_s,
                                        QRegularExpression::CaseInsensitiveOption);
  const QString trimmed = text.trimmed().toString();
  if (const QRegularExpressionMatch m = oneIn.match(trimmed); m.hasMatch()) {
    const std::optional<double> n = ReadDecimalText(m.captured(2));
    // N below 1 is refused, since 1/N would be above 1.
    if (n && *n >= 1) return 1 / *n;
    return std::nullopt;
  }
  const bool percent = trimmed.endsWith(u'%');
  // "2 %" loses its sign and leaves "2 ", which the decimal pattern accepts, so it reads as 2 and
  // then 0.02.
  std::optional<double> q = ReadDecimalText(percent ? QStringView(trimmed).chopped(1) : trimmed);
  if (q && percent) *q /= 100;
  // Only a share in (0, 1] is a chance: 0, negatives and values above 1 give nothing.
  if (q && *q > 0 && *q <= 1) return q;
  return std::nullopt;
}

QString InvalidChanceMessage(const QString& text) {
  return QCoreApplication::translate(
             "Tools",
             "'%1' is not a win chance: write a share (0,02), a percentage (2 %) or one "
             "in N (1/45).")
      .arg(text);
}

QString InvalidNumberMessage(const QString& text) {
  return QCoreApplication::translate("Tools", "'%1' is not a valid floating point value").arg(text);
}

namespace {

constexpr long double kInt64Max = static_cast<long double>(std::numeric_limits<int64_t>::max());

// x rounded half to even, when it fits in 64 bits.
std::optional<int64_t> RoundedInt64(long double x) {
  // nearbyint follows the current rounding mode; this relies on the default, round to nearest with
  // ties to even.
  const long double rounded = std::nearbyint(x);  // the default mode: half to even
  // Refuses anything at or beyond ±2^63, so the cast below stays defined.
  if (!std::isfinite(rounded) || rounded >= kInt64Max || rounded <= -kInt64Max) return std::nullopt;
  return static_cast<int64_t>(rounded);
}

struct TMartingaleStep {
  int64_t Stake = 0, Total = 0, Cost = 0, Win = 0, Profit = 0;
};

// The next step from the cost so far; nothing when an amount would pass 64 bits.
std::optional<TMartingaleStep> NextStep(int64_t cost, int64_t s0, int64_t n, int64_t p, double k) {
  TMartingaleStep step;
  step.Cost = cost;
  // Only odds above the step's n stakes let a win cover the step. Otherwise the step stakes
  // nothing, keeps the cost and has a profit of −cost.
  if (k - static_cast<double>(n) > 0) {
    // Example: p = 1000, cost 0, k = 45, n = 1 give 1000 / 44 ≈ 22.7, rounded to 23. That is above
    // s0 = 20, so the stake is 23, the win 1035, the cost 23 and the profit 1012.
    const auto stake = RoundedInt64((static_cast<long double>(p) + cost) / (k - n));
    if (!stake) return std::nullopt;
    step.Stake = std::max<int64_t>(*stake, s0);
    const auto win = RoundedInt64(static_cast<long double>(step.Stake) * k);
    // Total = stake · n and the new cost = cost + Total, each refused on overflow.
    if (!win || __builtin_mul_overflow(step.Stake, n, &step.Total) ||
        __builtin_add_overflow(cost, step.Total, &step.Cost))
      return std::nullopt;
    step.Win = *win;
  }
  if (__builtin_sub_overflow(step.Win, step.Cost, &step.Profit)) return std::nullopt;
  return step;
}

}  // namespace

namespace {

struct TText {
  // Gives tr() the "Tools" context, the same context as the translate calls in this file.
  Q_DECLARE_TR_FUNCTIONS(Tools)
};

// The money at risk of a series of steps played until the first win, each won with chance q.
void WriteMoneyAtRisk(const std::vector<TMartingaleStep>& steps, int64_t c0, double q,
                      TReportPane& pane) {
  double reach = 1, expected = 0;  // reach: the chance that step i is played
  for (const TMartingaleStep& step : steps) {
    // Step i is won with chance reach · q, where reach = (1 − q)^(i − 1); that win pays the step's
    // profit.
    expected += reach * q * static_cast<double>(step.Profit);
    reach *= 1 - q;
  }
  const double lost = static_cast<double>(steps.back().Cost);
  // After the loop, reach is (1 − q)^N, the chance of losing every step, which costs the last
  // step's cost.
  expected -= reach * lost;
  const QChar point = u'.';
  const auto line = [&pane](const QString& label, const QString& value) {
    pane.AddLine(PadRight(41, label) + u' ' + value);
  };
  pane.AddLine(QString());
  line(TText::tr("Win chance per step:"), DecimalText(100 * q, 4, point) + u" %"_s);
  line(TText::tr("Chance of losing every step:"), DecimalText(100 * reach, 4, point) + u" %"_s);
  // Only what this series staked: the start cost c0 was spent before it began.
  line(TText::tr("Money at risk (the stakes of every step):"),
       QString::number(steps.back().Cost - c0));
  line(TText::tr("Expected net result of the series:"), DecimalText(expected, 2, point));
  if (expected < 0)
    pane.AddLine(
        TText::tr("On average this series loses money: its expected net result is negative."));
  pane.AddLine(
      TText::tr("(Steps played until the first win; a win at step i pays that step's profit, "
                "losing every step costs the last step's cost.)"));
}

}  // namespace

void ShowMartingale(const TMartingaleParams& params, TReportPane& pane, THost* host) {
  pane.Clear();
  const std::optional<double> k = ReadDecimalText(params.Odds);
  if (!k) {
    // A null host (the command line) gets no message, but the pane stays cleared.
    if (host != nullptr) host->ShowMessage(InvalidNumberMessage(params.Odds));
    return;
  }
  // An empty win chance means none was given. A non-empty one that does not read stops the
  // planner.
  const std::optional<double> q =
      params.WinChance.trimmed().isEmpty() ? std::nullopt : ReadChanceText(params.WinChance);
  if (!q && !params.WinChance.trimmed().isEmpty()) {
    if (host != nullptr) host->ShowMessage(InvalidChanceMessage(params.WinChance));
    return;
  }
  // The step count is held to the range 1 .. 500.
  const int steps = std::clamp(params.Steps, kMartingaleStepsMin, kMartingaleStepsMax);
  const int64_t s0 = ReadIntegerText(params.StartStake), n = ReadIntegerText(params.NumStakes),
                c0 = ReadIntegerText(params.StartCost), p = ReadIntegerText(params.Profit);
  // With k at or below n no stake can win back a step, so no table is made.
  if (*k <= static_cast<double>(n)) {
    if (host != nullptr) host->ShowMessage(OddsNotAboveStakesMessage(*k, n));
    return;
  }
  pane.AddLine(u"Step      Stake      Total        Cost        Win     Profit"_s);
  pane.AddLine(QString());
  // The same series as a table, for the export: a row per step shown.
  auto table = std::make_shared<TPaneTable>();
  table->Title = QCoreApplication::translate("Tools", "Martingale: odds %1, profit %2")
                     .arg(params.Odds.trimmed(), QString::number(p));
  table->Heads = {u"Step"_s, u"Stake"_s, u"Total"_s, u"Cost"_s, u"Win"_s, u"Profit"_s};
  // The table is attached before the loop, so an overflow stop keeps the rows already added plus
  // the stop note.
  pane.Table = table;
  std::vector<TMartingaleStep> played;
  int64_t cost = c0;
  for (int i = 1; i <= steps; ++i) {
    const std::optional<TMartingaleStep> step = NextStep(cost, s0, n, p, *k);
    if (!step) {
      const QString stop =
          TText::tr("The amounts of step %1 pass 64-bit integers; the table stops here.").arg(i);
      pane.AddLine(stop);
      table->Notes.append(stop);
      // Returning here skips the start-stake line and the money at risk.
      return;
    }
    // Each step's cost becomes the spent amount that the next stake must cover.
    cost = step->Cost;
    played.push_back(*step);
    table->Rows.push_back({i, step->Stake, step->Total, step->Cost, step->Win, step->Profit});
    pane.AddLine(IntPadLeft(4, i) + u"  "_s + IntPadLeft(9, step->Stake) + u"  "_s +
                 IntPadLeft(9, step->Total) + u"   "_s + IntPadLeft(9, step->Cost) + u"  "_s +
                 IntPadLeft(9, step->Win) + u"  "_s + IntPadLeft(9, step->Profit));
  }
  // The first stake is seldom the start stake: say what the start stake is.
  pane.AddLine(QString());
  pane.AddLine(TText::tr("The start stake, %1, is the smallest stake: each step stakes (profit + "
                         "all spent) / (k − n), rounded to a whole stake, and never less.")
                   .arg(s0));
  // Shown only when a win chance was given.
  if (q) WriteMoneyAtRisk(played, c0, *q, pane);
}
