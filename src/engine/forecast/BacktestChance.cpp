#include "engine/forecast/BacktestChance.h"

#include <QCoreApplication>
#include <cmath>

#include "engine/base/NumbersInText.h"
#include "engine/forecast/Backtest.h"
#include "engine/stats/Chance.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Backtest)
};

// The survivors' matches of the draws that counted them: per level j = 1 .. K the observed
// and expected means and the null's 95 % range. Under the null the survivors with at least j
// matches are S of T combinations drawn without replacement, of which T·p_j qualify
// (hypergeometric: mean S·p_j, variance S·p_j·(1 − p_j)·(T − S)/(T − 1)); the draws are
// independent, so the means' variances add.
std::vector<TMatchLevel> JudgeMatches(const std::vector<TBacktestDraw>& draws) {
  int k = 0, counted = 0;
  for (const TBacktestDraw& draw : draws)
    if (draw.Matches) {
      k = static_cast<int>(draw.Matches->size()) - 1;
      ++counted;
    }
  std::vector<TMatchLevel> levels;
  if (counted == 0 || k < 1) return levels;
  for (int j = 1; j <= k; ++j) {
    double observed = 0, expected = 0, variance = 0;
    for (const TBacktestDraw& draw : draws) {
      if (!draw.Matches || static_cast<int>(draw.Matches->size()) != k + 1) continue;
      for (int x = j; x <= k; ++x) observed += (*draw.Matches)[static_cast<size_t>(x)];
      double p = 0;
      for (int x = j; x <= k; ++x)
        p += chance::Hypergeometric(x, draw.DrawnInPool, k, draw.PoolBalls);
      const auto s = static_cast<double>(draw.Filtered), t = static_cast<double>(draw.Total);
      expected += s * p;
      if (t > 1) variance += s * p * (1 - p) * (t - s) / (t - 1);
    }
    const double half = chance::kZ95 * std::sqrt(variance) / counted;
    const double mean = expected / counted;
    levels.push_back({j, observed / counted, mean, std::max(0.0, mean - half), mean + half});
  }
  return levels;
}

}  // namespace

double ChanceOfHit(const TBacktestDraw& draw) {
  if (draw.Total <= 0 || !draw.InSpace) return 0;
  return static_cast<double>(draw.Filtered) / static_cast<double>(draw.Total);
}

TBacktestChance JudgeBacktest(const std::vector<TBacktestDraw>& draws, int tries) {
  TBacktestChance c;
  c.Tries = std::max(1, tries);
  std::vector<double> s;
  int hits = 0;
  for (const TBacktestDraw& draw : draws) {
    s.push_back(ChanceOfHit(draw));
    c.ExpectedHits += s.back();
    hits += draw.Hit;
  }
  const chance::TTails tails = chance::Tails(chance::PoissonBinomial(s), hits);
  c.PBetter = tails.AtLeast;
  c.PWorse = tails.AtMost;
  c.PTwoSided = std::min(1.0, 2 * std::min(c.PBetter, c.PWorse));
  const double meanChance = draws.empty() ? 0 : c.ExpectedHits / static_cast<double>(draws.size());
  if (meanChance > 0) {
    const chance::TInterval rate = chance::Wilson(hits, static_cast<int>(draws.size()));
    c.LiftLow = rate.Low / meanChance;
    c.LiftHigh = rate.High / meanChance;
  }
  c.PAdjusted = chance::Sidak(c.PBetter, c.Tries);
  if (c.PAdjusted < chance::kLevel)
    c.Verdict = TVerdict::Better;
  else if (c.PWorse < chance::kLevel)
    c.Verdict = TVerdict::Worse;
  c.Matches = JudgeMatches(draws);
  return c;
}

QString VerdictKey(TVerdict verdict) {
  switch (verdict) {
    case TVerdict::Better:
      return u"better"_s;
    case TVerdict::Worse:
      return u"worse"_s;
    case TVerdict::Chance:
      break;
  }
  return u"chance"_s;
}

QString PValueText(double p, QChar decimalSeparator) {
  if (std::isnan(p)) return u"—"_s;
  if (p < 0.001) return u"< "_s + DecimalText(0.001, 3, decimalSeparator);
  return u"= "_s + DecimalText(p, p < 0.01 ? 3 : 2, decimalSeparator);
}

QString VerdictText(const TBacktestChance& c, QChar decimalSeparator) {
  // The p of the side the hits fall on; the better side counts the tries.
  const bool worseSide =
      c.Verdict == TVerdict::Worse || (c.Verdict == TVerdict::Chance && c.PWorse < c.PBetter);
  QString p = u"p "_s + PValueText(worseSide ? c.PWorse : c.PAdjusted, decimalSeparator);
  if (!worseSide && c.Tries > 1) p += TText::tr(", after %n tries", nullptr, c.Tries);
  switch (c.Verdict) {
    case TVerdict::Better:
      return TText::tr("Better than a random selection (%1)").arg(p);
    case TVerdict::Worse:
      return TText::tr("Worse than a random selection (%1)").arg(p);
    case TVerdict::Chance:
      break;
  }
  return TText::tr("Not distinguishable from a random selection of the same size (%1)").arg(p);
}

void WriteBacktestChance(const TBacktestChance& c, int hits, QChar decimalSeparator,
                         TReportPane& pane) {
  const auto number = [decimalSeparator](double value, int decimals) {
    return DecimalText(value, decimals, decimalSeparator);
  };
  const auto line = [&pane](const QString& label, const QString& value) {
    pane.AddLine(PadRight(27, label) + u' ' + value);
  };
  line(TText::tr("Expected hits by chance:"), number(c.ExpectedHits, 2));
  line(TText::tr("Lift, 95 % interval:"), number(c.LiftLow, 3) + u" … "_s + number(c.LiftHigh, 3));
  line(TText::tr("P(hits ≥ %1) by chance:").arg(hits), number(c.PBetter, 4));
  line(TText::tr("P(hits ≤ %1) by chance:").arg(hits), number(c.PWorse, 4));
  line(TText::tr("Chains tried:"),
       QString::number(c.Tries) + TText::tr(" (P adjusted: %1)").arg(number(c.PAdjusted, 4)));
  pane.AddLine(TText::tr("Verdict: ") + VerdictText(c, decimalSeparator));
  pane.AddLine(TText::tr(
      "Chance here: at every draw as many combinations as the chain kept, taken at random from"));
  pane.AddLine(TText::tr(
      "the combinations of the available balls; the hits' law is then exact (Poisson-binomial)."));
  pane.AddLine(TText::tr(
      "The verdict is at the 5 % level; what was tested shows the past, not the next draw."));
  if (c.Matches.empty()) return;
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Survivors with at least j balls of the draw, mean per draw:"));
  pane.AddLine(TText::tr("   j      observed      expected   95 % range by chance"));
  for (const TMatchLevel& level : c.Matches)
    pane.AddLine(IntPadLeft(4, level.AtLeast) + PadLeft(14, number(level.Observed, 3)) +
                 PadLeft(14, number(level.Expected, 3)) + u"   "_s + number(level.Low, 3) +
                 u" … "_s + number(level.High, 3));
}

TChartModel CumulativeHitsChart(const std::vector<TBacktestDraw>& draws) {
  TChartModel chart;
  chart.Title = u"Бэктест: попадания против случая (Backtest: hits against chance)"_s;
  // The law of the hits so far, one convolution step a draw.
  std::vector<double> law = {1.0};
  int64_t hits = 0;
  double expected = 0;
  const auto quantile = [&law](double level) {
    double sum = 0;
    for (size_t x = 0; x < law.size(); ++x)
      if ((sum += law[x]) >= level - 1e-12) return static_cast<double>(x);
    return static_cast<double>(law.size() - 1);
  };
  for (const TBacktestDraw& draw : draws) {
    const double s = ChanceOfHit(draw);
    chance::AddTrial(law, s);
    hits += draw.Hit;
    expected += s;
    chart.Draws.push_back(draw.Draw);
    chart.Values.push_back(hits);
    chart.SeriesExpected.push_back(expected);
    chart.SeriesLow.push_back(quantile(0.025));
    chart.SeriesHigh.push_back(quantile(0.975));
  }
  return chart;
}
