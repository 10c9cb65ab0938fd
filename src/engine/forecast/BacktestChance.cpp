/*
 * Judges a backtest against chance. Each draw's chance of a hit is the share of its space the
 * chain kept, so the number of hits follows a Poisson-binomial law over those shares.
 * JudgeBacktest takes both tails of that law, a two-sided p adjusted through chance::Sidak for the
 * chains tried, a Wilson interval for the lift and a verdict at chance::kLevel. JudgeMatches
 * averages the survivors' matches against their null. The text functions and CumulativeHitsChart
 * render these same values.
 */
#include "engine/forecast/BacktestChance.h"

#include <QCoreApplication>
#include <cmath>

#include "engine/base/NumbersInText.h"
#include "engine/forecast/Backtest.h"
#include "engine/forecast/MatchNull.h"
#include "engine/stats/Chance.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Backtest)
};

// The survivors' matches of the draws that counted them: per level j = 1 .. K the observed
// and expected means and the null's 95 % range. Under the null (MatchNull.h) the draws are
// independent, so the means' variances add; the range is the normal law's around the mean, none
// when some draw kept more survivors than the forecast keeps.
std::vector<TMatchLevel> JudgeMatches(const std::vector<TBacktestDraw>& draws, int* simulated) {
  // k is taken from the counted draws; the band needs every counted draw to carry a null of width
  // k + 1. simulated becomes the smallest positive Simulated count among them, or stays as it came
  // in.
  int k = 0, counted = 0;
  bool band = true;
  for (const TBacktestDraw& draw : draws)
    if (draw.Matches) {
      k = static_cast<int>(draw.Matches->size()) - 1;
      ++counted;
      band = band && draw.Null && static_cast<int>(draw.Null->Mean.size()) == k + 1;
      if (draw.Null && draw.Null->Simulated > 0)
        *simulated =
            *simulated == 0 ? draw.Null->Simulated : std::min(*simulated, draw.Null->Simulated);
    }
  std::vector<TMatchLevel> levels;
  // Nothing is judged without a counted draw or with K below 1.
  if (counted == 0 || k < 1) return levels;
  for (int j = 1; j <= k; ++j) {
    double observed = 0, expected = 0, variance = 0;
    for (const TBacktestDraw& draw : draws) {
      if (!draw.Matches || static_cast<int>(draw.Matches->size()) != k + 1) continue;
      // Bins j .. K are summed, which counts "at least j": Matches {5, 3, 1, 0} with j = 1 adds 4.
      for (int x = j; x <= k; ++x) observed += (*draw.Matches)[static_cast<size_t>(x)];
      if (!band) continue;
      expected += draw.Null->Mean[static_cast<size_t>(j)];
      variance += draw.Null->Variance[static_cast<size_t>(j)];
    }
    // The expected value and the range stay NaN when there is no band.
    TMatchLevel level{j, observed / counted, NAN, NAN, NAN};
    if (band) {
      // The variances of independent draws add, and dividing by counted gives the spread of the
      // mean; the low end is floored at 0, since a count cannot be negative.
      const double half = chance::kZ95 * std::sqrt(variance) / counted;
      level.Expected = expected / counted;
      level.Low = std::max(0.0, level.Expected - half);
      level.High = level.Expected + half;
    }
    levels.push_back(level);
  }
  return levels;
}

// The survivors' matches against their null, and how the range was found.
void WriteMatchLevels(const TBacktestChance& c, QChar decimalSeparator, TReportPane& pane) {
  if (c.Matches.empty()) return;
  const auto number = [decimalSeparator](double value) {
    return std::isnan(value) ? u"—"_s : DecimalText(value, 3, decimalSeparator);
  };
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Survivors with at least j balls of the draw, mean per draw:"));
  pane.AddLine(TText::tr("   j      observed      expected   95 % range by chance"));
  for (const TMatchLevel& level : c.Matches)
    pane.AddLine(IntPadLeft(4, level.AtLeast) + PadLeft(14, number(level.Observed)) +
                 PadLeft(14, number(level.Expected)) + u"   "_s +
                 (std::isnan(level.Low) ? number(level.Low)
                                        : number(level.Low) + u" … "_s + number(level.High)));
  // The band holds for all levels or for none, so the first level decides.
  if (std::isnan(c.Matches.front().Low)) {
    pane.AddLine(TText::tr("No range: the survivors of some draw were too many to keep."));
    return;
  }
  pane.AddLine(
      TText::tr("Chance here: the same survivors against fair random draws of the whole "
                "game, independent"));
  pane.AddLine(
      TText::tr("from draw to draw; the expected mean is exact, the range counts every "
                "pair of survivors"));
  if (c.NullSimulated > 0)
    pane.AddLine(TText::tr("(where a draw kept more than %1: from %2 or more fair draws simulated "
                           "against them, seeds %3 and the draw).")
                     .arg(QString::number(kMatchNullPairs), QString::number(c.NullSimulated),
                          QString::number(kMatchNullSeed)));
  else
    pane.AddLine(TText::tr("(all of them: the range is exact up to the normal law)."));
}

}  // namespace

// A draw with a ball outside the pool scores 0, since no selection of the walked space could hold
// it.
double ChanceOfHit(const TBacktestDraw& draw) {
  if (draw.Total <= 0 || !draw.InSpace) return 0;
  return static_cast<double>(draw.Filtered) / static_cast<double>(draw.Total);
}

TBacktestChance JudgeBacktest(const std::vector<TBacktestDraw>& draws, int tries) {
  TBacktestChance c;
  // At least one chain, so the adjustment below is always over one try or more.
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
  // Twice the smaller tail, capped at 1.
  c.PTwoSided = std::min(1.0, 2 * std::min(c.PBetter, c.PWorse));
  // The Wilson interval of the hit rate divided by the mean chance: 5 hits in 100 draws at mean
  // chance 0.02 gives a lift of 2.5 at the centre. With mean chance 0 the interval stays at its
  // defaults.
  const double meanChance = draws.empty() ? 0 : c.ExpectedHits / static_cast<double>(draws.size());
  if (meanChance > 0) {
    const chance::TInterval rate = chance::Wilson(hits, static_cast<int>(draws.size()));
    c.LiftLow = rate.Low / meanChance;
    c.LiftHigh = rate.High / meanChance;
  }
  // Two-sided: each side at half the level, each allowing for every chain tried.
  c.PAdjusted = std::min(1.0, 2 * chance::Sidak(std::min(c.PBetter, c.PWorse), c.Tries));
  if (c.PAdjusted < chance::kLevel)
    c.Verdict = c.PBetter <= c.PWorse ? TVerdict::Better : TVerdict::Worse;
  c.Matches = JudgeMatches(draws, &c.NullSimulated);
  return c;
}

// Untranslated keys; Chance, and any value outside the cases, gives "chance".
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

// Three decimals below 0.01 and two above: 0.0042 gives "= 0.004" and 0.27 gives "= 0.27"; below
// 0.001 only the bound "< 0.001" is shown.
QString PValueText(double p, QChar decimalSeparator) {
  if (std::isnan(p)) return u"—"_s;
  if (p < 0.001) return u"< "_s + DecimalText(0.001, 3, decimalSeparator);
  return u"= "_s + DecimalText(p, p < 0.01 ? 3 : 2, decimalSeparator);
}

QString VerdictText(const TBacktestChance& c, QChar decimalSeparator) {
  QString p = TText::tr("two-sided p %1").arg(PValueText(c.PAdjusted, decimalSeparator));
  if (c.Tries > 1) p += TText::tr(", after %n tries", nullptr, c.Tries);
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

QString VerdictSentence(const TBacktestChance& c) {
  if (c.Verdict == TVerdict::Chance)
    return TText::tr(
        "This looks like chance: the filters do no better than a random pick of the same size.");
  const QString what =
      c.Verdict == TVerdict::Better
          ? TText::tr(
                "the filters kept the real draw more often than a random pick of the same "
                "size")
          : TText::tr(
                "the filters kept the real draw less often than a random pick of the same "
                "size");
  // Below 0.001 the once-in-n wording would need n over 1000, so a fixed bound is said.
  if (c.PAdjusted < 0.001)
    return TText::tr(
               "Unusual at the 5 % level: %1, which happens by chance less than once in "
               "1000 backtests.")
        .arg(what);
  // n is 1 / PAdjusted rounded: a p of 0.02 gives about once in 50.
  return TText::tr(
             "Unusual at the 5 % level: %1, which happens by chance about once in %n "
             "backtests.",
             nullptr, static_cast<int>(std::lround(1 / c.PAdjusted)))
      .arg(what);
}

void WriteBacktestChance(const TBacktestChance& c, int hits, QChar decimalSeparator,
                         TReportPane& pane) {
  const auto number = [decimalSeparator](double value, int decimals) {
    return DecimalText(value, decimals, decimalSeparator);
  };
  // Labels are padded to 27 characters, so the values line up in one column.
  const auto line = [&pane](const QString& label, const QString& value) {
    pane.AddLine(PadRight(27, label) + u' ' + value);
  };
  line(TText::tr("Expected hits by chance:"), number(c.ExpectedHits, 2));
  line(TText::tr("Lift, 95 % interval:"), number(c.LiftLow, 3) + u" … "_s + number(c.LiftHigh, 3));
  line(TText::tr("P(hits ≥ %1) by chance:").arg(hits), number(c.PBetter, 4));
  line(TText::tr("P(hits ≤ %1) by chance:").arg(hits), number(c.PWorse, 4));
  line(TText::tr("Chains tried:"),
       QString::number(c.Tries) +
           TText::tr(" (two-sided p after them: %1)").arg(number(c.PAdjusted, 4)));
  pane.AddLine(TText::tr("Verdict: ") + VerdictText(c, decimalSeparator));
  pane.AddLine(TText::tr(
      "Chance here: at every draw as many combinations as the chain kept, taken at random from"));
  pane.AddLine(TText::tr(
      "the combinations of the available balls; the hits' law is then exact (Poisson-binomial)."));
  pane.AddLine(
      TText::tr("The verdict is two-sided at the 5 % level (2.5 % a side, each allowing "
                "for the chains tried);"));
  pane.AddLine(TText::tr("what was tested shows the past, not the next draw."));
  WriteMatchLevels(c, decimalSeparator, pane);
  pane.AddLine(QString());
  pane.AddLine(VerdictSentence(c));
}

TChartModel CumulativeHitsChart(const std::vector<TBacktestDraw>& draws) {
  TChartModel chart;
  chart.Title = TText::tr("Backtest: hits against chance");
  // The law of the hits so far, one convolution step a draw.
  std::vector<double> law = {1.0};
  int64_t hits = 0;
  double expected = 0;
  // The smallest hit count whose cumulative probability reaches the level; the 1e-12 slack absorbs
  // rounding in the sums, and the last count is the fallback.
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
    // The band between the 2.5 % and 97.5 % quantiles of the hits so far, beside their expected
    // number.
    chart.SeriesLow.push_back(quantile(0.025));
    chart.SeriesHigh.push_back(quantile(0.975));
  }
  return chart;
}
