/*
 * Runs the randomness battery on the draws of a history and reports it as text or as JSON.
 * RandomnessOf keeps the draws of the range chosen by HistoryRange that IsDraw accepts, and hands
 * them to TestRandomness. ShowRandomnessReport writes the heading, one table line per test whether
 * it ran or was left out, and an explanation for each test that ran. It follows with the Holm
 * verdict, the raw p-values of the run tests in the pane's ChanceP, and a closing sentence.
 * Explanations and Finding are indexed by a test's position in r.Tests, so both rely on the
 * battery's order.
 */
#include "engine/analyses/RandomnessReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QString>
#include <algorithm>
#include <cmath>

#include "engine/analyses/AgainstChance.h"
#include "engine/base/NumbersInText.h"

using namespace Qt::StringLiterals;

namespace {

// Gives the file's strings their translation context for tr.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(Randomness)
};

// The table's columns: test, statistic, dof, p, Holm p, then how p was computed.
constexpr int kNameWidth = 15, kStatisticWidth = 11, kDofWidth = 7, kPWidth = 10;

// The first and the last draw of the history.
std::pair<int64_t, int64_t> HistoryRange(const TLottery& lottery, const TRandomnessParams& params) {
  // The history ends at T - 1, and never after NewTira - 1. It starts at T - H, and never before
  // FirstTira. With T = 500, H = 100, FirstTira 1 and NewTira 1000 it is 400 .. 499; with T = 50
  // it is 1 .. 49.
  const int64_t h = std::clamp(params.History, kRandomnessHistoryMin, kRandomnessHistoryMax);
  const int64_t last = std::min<int64_t>(params.NextTira, lottery.NewTira) - 1;
  return {std::max<int64_t>(int64_t{params.NextTira} - h, lottery.FirstTira), last};
}

// A p-value: four decimals, or two significant digits in e-notation below 0.0001.
QString PText(double p, QChar separator) {
  // For example 0.03412 prints as 0.0341. Smaller values switch to e-notation with one decimal in
  // the mantissa, and the separator replaces the point there too.
  if (p >= 1e-4) return DecimalText(p, 4, separator);
  return QString::number(p, 'e', 1).replace(u'.', separator);
}

QString MethodText(const TRandomness& r, const TRandomnessTest& test) {
  // Normal breaks out to the return after the switch, so every method yields a text.
  switch (test.Method) {
    case TPMethod::ChiSquared:
      return TText::tr("χ² asymptotic");
    case TPMethod::BinomialSidak:
      return TText::tr("exact binomial, Šidák over %1 balls").arg(r.MaxBall);
    case TPMethod::Normal:
      break;
  }
  return TText::tr("normal asymptotic");
}

QString TestLine(const TRandomness& r, const TRandomnessTest& test, QChar separator) {
  const QString name = PadRight(kNameWidth, QString::fromUtf16(test.Name));
  // A left-out test prints its reason in place of the figures. ShortHistory and any LeftOut value
  // not listed fall through to the short-history message.
  if (!test.Run) {
    switch (test.LeftOut) {
      case TLeftOut::OneBall:
        return name + TText::tr("does not apply to draws of one ball: left out");
      case TLeftOut::Game:
        return name + TText::tr("does not apply to this game: left out");
      case TLeftOut::ShortHistory:
        break;
    }
    return name + TText::tr("too short a history for this test: left out");
  }
  // The exact-binomial statistic is printed by QString::number without fixed decimals; every other
  // statistic gets two.
  const QString statistic = test.Method == TPMethod::BinomialSidak
                                ? QString::number(test.Statistic)
                                : DecimalText(test.Statistic, 2, separator);
  return name + PadLeft(kStatisticWidth, statistic) +
         PadLeft(kDofWidth, test.Dof > 0 ? QString::number(test.Dof) : u"-"_s) +
         PadLeft(kPWidth, PText(test.P, separator)) +
         PadLeft(kPWidth, PText(test.PHolm, separator)) + u"   "_s + MethodText(r, test);
}

// Unreduced, so Fraction(6, 49) gives "6/49" and Fraction(48, 42) stays 48/42.
QString Fraction(int k, int n) { return QString::number(k) + u'/' + QString::number(n); }

// What each test measured, in the battery's order.
QStringList Explanations(const TRandomness& r, QChar sep) {
  const TRandomnessFacts& f = r.Facts;
  // Eight texts, one per test in battery order. The caller prints only those whose test ran,
  // matched by index. For N = 49 the pairs text counts 49 · 48 / 2 = 1176 pairs, and with K = 6
  // the balls text shows the factor 48/43.
  const int n = r.MaxBall, k = r.BallsInDraw;
  auto decimal = [sep](double value, int decimals) { return DecimalText(value, decimals, sep); };
  return {
      TText::tr("balls: Pearson's X² of the %1 ball counts (%2 expected each) times (N − 1)/(N − "
                "K) = %3, as a draw takes its balls without replacement.")
          .arg(n)
          .arg(decimal(f.BallExpected, 1), Fraction(n - 1, n - k)),
      TText::tr("ball-extremes: the most drawn ball %1 (%2 times, p = %3) and the least drawn "
                "ball %4 (%5 times, p = %6), each against the binomial law of %7 draws at %8, "
                "two-sided; the smaller p Šidák-adjusted over the %9 balls.")
          .arg(f.MostBall)
          .arg(f.MostCount)
          .arg(PText(f.MostP, sep))
          .arg(f.LeastBall)
          .arg(f.LeastCount)
          .arg(PText(f.LeastP, sep))
          .arg(r.Draws)
          .arg(Fraction(k, n))
          .arg(n),
      TText::tr("even: the even balls per draw against the hypergeometric law (%1 of the %2 "
                "balls are even), %3 cells after pooling the tails to at least 5 expected.")
          .arg(f.EvenMarked)
          .arg(n)
          .arg(f.EvenCells),
      TText::tr("markov-even: independence of the even counts of consecutive draws, Pearson's "
                "test on their table of transitions, %1 × %1 after pooling.")
          .arg(f.MarkovCells),
      TText::tr("pairs: Pearson's X² of the %1 pairs' counts (%2 expected each) less the part "
                "the balls' own counts explain, divided by %3, the variance of the rest.")
          .arg(n * (n - 1) / 2)
          .arg(decimal(f.PairExpected, 2), decimal(f.PairScale, 4)),
      TText::tr("gaps: each ball's waiting times against the geometric law: at each lag g, how "
                "often a ball absent for g − 1 draws is drawn at the g-th, against %1; lags "
                "below %2 one by one, %2 and longer pooled.")
          .arg(Fraction(k, n))
          .arg(f.GapLastLag),
      TText::tr("sum-runs: runs up and down of the draws' sums (%1 values, equal neighbours taken "
                "once): %2 runs, %3 expected, standard deviation %4; the statistic is the "
                "normal score.")
          .arg(f.SumValues)
          .arg(f.SumRuns)
          .arg(decimal(f.SumRunsExpected, 1), decimal(f.SumRunsSd, 1)),
      TText::tr("repeats: the balls each draw shares with the draw before against the "
                "hypergeometric law, %1 cells after pooling the tails to at least 5 expected.")
          .arg(f.RepeatCells),
  };
}

// What each test finds when it rejects, in a player's words, in the battery's order.
QString Finding(size_t test) {
  // Positions 0 .. 6 have their own texts; position 7 and anything beyond fall to the repeats
  // text, which matches the eighth explanation.
  switch (test) {
    case 0:
      return TText::tr("some balls are drawn more often than others");
    case 1:
      return TText::tr("the most or the least drawn ball");
    case 2:
      return TText::tr("the even counts");
    case 3:
      return TText::tr("the even count leans on the draw before");
    case 4:
      return TText::tr("some pairs come together more often than others");
    case 5:
      return TText::tr("how long the balls wait between draws");
    case 6:
      return TText::tr("the sums' ups and downs");
    default:
      break;
  }
  return TText::tr("the balls repeated from the draw before");
}

// The report's plain closing sentence: the smallest p of the tests, adjusted as the verdict is
// (Holm's smallest adjusted p is that of the smallest p), and what the rejected tests found.
QString PlainSentence(const TRandomness& r, QChar sep) {
  // NaN marks that no run test has been seen. The caller writes this sentence only when some test
  // ran, so both values end up as real p-values.
  double smallest = NAN, holm = NAN;
  QStringList findings;
  for (size_t i = 0; i < r.Tests.size(); ++i) {
    const TRandomnessTest& test = r.Tests[i];
    if (!test.Run) continue;
    // The smallest raw p and the smallest Holm p are tracked separately, each over the run tests
    // only.
    if (std::isnan(smallest) || test.P < smallest) smallest = test.P;
    if (std::isnan(holm) || test.PHolm < holm) holm = test.PHolm;
    // A finding is listed only for a test whose Holm-adjusted p is below chance::kLevel.
    if (test.PHolm < chance::kLevel) findings.append(Finding(i));
  }
  return ChanceSentence(r.Ran(), smallest, holm, findings.join(u"; "_s), sep);
}

QString VerdictLine(const TRandomness& r) {
  // Checked first, so that an empty battery is never reported as consistent with fair draws.
  if (r.Ran() == 0) return TText::tr("No test could run: the history is too short.");
  const std::vector<const char16_t*> rejected = r.Rejected();
  if (rejected.empty()) return TText::tr("Consistent with fair draws");
  QStringList names;
  for (const char16_t* name : rejected) names.append(QString::fromUtf16(name));
  return TText::tr("Not consistent with fair draws: %1").arg(names.join(u", "_s));
}

void AddHeading(const TLottery& lottery, const TRandomnessParams& params, const TRandomness& r,
                TReportPane& pane) {
  // The range is recomputed exactly as RandomnessOf computes it, so the heading names the draws
  // that were tested.
  const auto [first, last] = HistoryRange(lottery, params);
  pane.AddLine(TText::tr("Randomness"));
  pane.AddLine(HistoryLine(r.Draws, first, last, params.NextTira, r.BallsInDraw, r.MaxBall));
  // %n for the Russian forms of the count; one ball has a sentence of its own in English.
  pane.AddLine((r.BallsInDraw == 1
                    ? TText::tr("Null hypothesis: each draw is one ball taken at random from %1, "
                                "every ball equally likely, draws independent.")
                    : TText::tr("Null hypothesis: each draw is %n balls taken at random from %1, "
                                "every combination equally likely, draws independent.",
                                nullptr, r.BallsInDraw))
                   .arg(r.MaxBall));
  pane.AddLine(QString());
}

}  // namespace

bool IsDraw(std::span<const int32_t> balls, int k, int n) {
  // A draw must hold exactly k balls, each in 1 .. n, with no repeats. seen has n + 1 slots so
  // that ball n indexes it. With k = 2 and n = 5, {3, 3} and {0, 4} are both rejected.
  if (static_cast<int>(balls.size()) != k) return false;
  std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
  for (int32_t b : balls) {
    if (b < 1 || b > n || seen[static_cast<size_t>(b)]) return false;
    seen[static_cast<size_t>(b)] = true;
  }
  return true;
}

TRandomness RandomnessOf(const TLottery& lottery, const TRandomnessParams& params) {
  const auto [first, last] = HistoryRange(lottery, params);
  std::vector<iArray> draws;
  // Draws that fail IsDraw are skipped without notice, so they do not enter any test.
  for (int64_t d = first; d <= last; ++d) {
    const std::span<const int32_t> balls = lottery.DrawBallsView(d);
    if (IsDraw(balls, lottery.BallsInDraw, lottery.MaxBall))
      draws.emplace_back(balls.begin(), balls.end());
  }
  return TestRandomness(draws, lottery.BallsInDraw, lottery.MaxBall);
}

void ShowRandomnessReport(const TLottery& lottery, const TRandomnessParams& params,
                          TReportPane& pane) {
  const TRandomness r = RandomnessOf(lottery, params);
  const QChar sep = params.DecimalSeparator;
  pane.Clear();
  AddHeading(lottery, params, r, pane);
  pane.AddLine(PadRight(kNameWidth, TText::tr("Test")) +
               PadLeft(kStatisticWidth, TText::tr("Statistic")) +
               PadLeft(kDofWidth, TText::tr("dof")) + PadLeft(kPWidth, TText::tr("p")) +
               PadLeft(kPWidth, TText::tr("Holm p")) + u"   "_s + TText::tr("p computed by"));
  // Every test gets a line, including the left-out ones.
  for (const TRandomnessTest& test : r.Tests) pane.AddLine(TestLine(r, test, sep));
  pane.AddLine(QString());
  const QStringList explanations = Explanations(r, sep);
  for (size_t i = 0; i < r.Tests.size(); ++i)
    if (r.Tests[i].Run) pane.AddLine(explanations[static_cast<qsizetype>(i)]);
  pane.AddLine(QString());
  pane.AddLine(TText::tr(
      "Verdict at the 5 % level on the Holm-adjusted p-values (tests run: %n):", nullptr, r.Ran()));
  const int verdict = pane.AddLine(VerdictLine(r));
  // The verdict line is always bold; it is red only when some test rejected, otherwise its colour
  // is left as it is.
  pane.HighlightSpan(verdict, 0, static_cast<int>(pane.Line(verdict).size()),
                     r.Rejected().empty() ? clLeave : clRed, clWhite, fsBold);
  // With no test run, neither ChanceP nor the closing sentence is written.
  if (r.Ran() == 0) return;
  // ChanceP receives the raw p-values, not the Holm-adjusted ones, in battery order.
  pane.ChanceP.emplace();
  for (const TRandomnessTest& test : r.Tests)
    if (test.Run) pane.ChanceP->push_back(test.P);
  pane.AddLine(PlainSentence(r, sep));
}

QJsonObject RandomnessJson(const TRandomness& r) {
  QJsonArray tests;
  for (const TRandomnessTest& test : r.Tests) {
    // A test that did not run has null figures; dof is also null when it is 0 or less.
    auto figure = [&test](double value) { return test.Run ? QJsonValue(value) : QJsonValue(); };
    tests.append(QJsonObject{
        {u"name"_s, QString::fromUtf16(test.Name)},
        {u"statistic"_s, figure(test.Statistic)},
        {u"dof"_s, test.Run && test.Dof > 0 ? QJsonValue(test.Dof) : QJsonValue()},
        {u"p"_s, figure(test.P)},
        {u"p_holm"_s, figure(test.PHolm)},
    });
  }
  // The verdict is null when nothing ran, "not fair" when any Holm p rejected, and "fair"
  // otherwise.
  const QJsonValue verdict =
      r.Ran() == 0 ? QJsonValue() : QJsonValue(r.Rejected().empty() ? u"fair"_s : u"not fair"_s);
  return {{u"tests"_s, tests}, {u"verdict"_s, verdict}};
}
