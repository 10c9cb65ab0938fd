#include "engine/stats/Randomness.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <limits>

#include "engine/stats/Chance.h"
#include "engine/stats/RunsUpDown.h"
#include "engine/stats/ValueLaws.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct THistory {
  std::span<const iArray> Draws;
  int H, K, N;
  double Share() const { return static_cast<double>(K) / N; }  // a ball's chance in a draw
};

TRandomnessTest Test(const char16_t* name, TPMethod method) {
  TRandomnessTest test;
  test.Name = name;
  test.Method = method;
  test.P = test.PHolm = kNaN;
  return test;
}

// A Pearson result as a test: run when it has at least one degree of freedom.
TRandomnessTest FromPearson(const char16_t* name, const chance::TPearson& pearson) {
  TRandomnessTest test = Test(name, TPMethod::ChiSquared);
  test.Run = !std::isnan(pearson.P);
  test.Statistic = pearson.Statistic;
  test.Dof = pearson.Dof;
  test.P = pearson.P;
  return test;
}

std::vector<int> BallCounts(const THistory& h) {
  std::vector<int> counts(static_cast<size_t>(h.N) + 1, 0);
  for (const iArray& draw : h.Draws)
    for (int32_t ball : draw) ++counts[static_cast<size_t>(ball)];
  return counts;
}

// Pearson's X² of the ball counts, corrected for drawing K balls without replacement (Genest,
// Lockhart and Stephens): X²·(N − 1)/(N − K) is asymptotically χ²(N − 1).
TRandomnessTest BallsTest(const THistory& h, const std::vector<int>& counts, TRandomnessFacts& f) {
  TRandomnessTest test = Test(u"balls", TPMethod::ChiSquared);
  const double e = h.H * h.Share();
  f.BallExpected = e;
  if (e < chance::kMinExpected) return test;
  double x2 = 0;
  for (size_t b = 1; b < counts.size(); ++b) x2 += (counts[b] - e) * (counts[b] - e) / e;
  test.Run = true;
  test.Statistic = x2 * (h.N - 1) / (h.N - h.K);
  test.Dof = h.N - 1;
  test.P = chance::ChiSquaredUpper(test.Statistic, test.Dof);
  return test;
}

// The most and the least drawn ball (the lowest number on a tie), each count against its
// exact binomial law (H draws at K/N), two-sided. The smaller of the two p-values is the
// smallest of all N balls', so Šidák's adjustment over N balls makes it the test's p-value.
TRandomnessTest ExtremesTest(const THistory& h, const std::vector<int>& counts,
                             TRandomnessFacts& f) {
  TRandomnessTest test = Test(u"ball-extremes", TPMethod::BinomialSidak);
  if (h.H < 1) return test;
  const auto first = counts.begin() + 1;
  const auto most = std::max_element(first, counts.end());
  const auto least = std::min_element(first, counts.end());
  f.MostBall = static_cast<int>(most - counts.begin());
  f.LeastBall = static_cast<int>(least - counts.begin());
  f.MostCount = *most;
  f.LeastCount = *least;
  f.MostP = chance::BinomialTwoSided(*most, h.H, h.Share());
  f.LeastP = chance::BinomialTwoSided(*least, h.H, h.Share());
  test.Run = true;
  test.Statistic = f.MostP <= f.LeastP ? f.MostCount : f.LeastCount;
  test.P = chance::Sidak(std::min(f.MostP, f.LeastP), h.N);
  return test;
}

// The even counts against the hypergeometric law, and the independence of consecutive ones.
std::pair<TRandomnessTest, TRandomnessTest> EvenTests(const THistory& h, TRandomnessFacts& f) {
  const auto cells = static_cast<size_t>(h.K) + 1;
  f.EvenMarked = h.N / 2;
  std::vector<double> observed(cells, 0), probability(cells);
  std::vector<std::vector<double>> transitions(cells, std::vector<double>(cells, 0));
  int before = -1;
  for (const iArray& draw : h.Draws) {
    const auto even = static_cast<int>(
        std::count_if(draw.begin(), draw.end(), [](int32_t b) { return b % 2 == 0; }));
    ++observed[static_cast<size_t>(even)];
    if (before >= 0) ++transitions[static_cast<size_t>(before)][static_cast<size_t>(even)];
    before = even;
  }
  for (size_t v = 0; v < cells; ++v)
    probability[v] = chance::Hypergeometric(static_cast<int>(v), f.EvenMarked, h.K, h.N);
  const chance::TPearson fit = chance::PearsonFit(observed, probability);
  const chance::TPearson markov = chance::PearsonIndependence(transitions);
  f.EvenCells = static_cast<int>(fit.Groups.size());
  f.MarkovCells = static_cast<int>(markov.Groups.size());
  return {FromPearson(u"even", fit), FromPearson(u"markov-even", markov)};
}

// The balls each draw shares with the one before against the hypergeometric law (K of N
// marked, K drawn). Given every earlier draw that number has this law, so the H − 1 numbers
// are independent and Pearson's test applies as to a multinomial sample.
TRandomnessTest RepeatsTest(const THistory& h, TRandomnessFacts& f) {
  const auto cells = static_cast<size_t>(h.K) + 1;
  std::vector<double> observed(cells, 0), probability(cells);
  std::vector<char> before(static_cast<size_t>(h.N) + 1, 0), now(before.size(), 0);
  for (size_t d = 0; d < h.Draws.size(); ++d) {
    std::fill(now.begin(), now.end(), 0);
    int shared = 0;
    for (int32_t b : h.Draws[d]) {
      now[static_cast<size_t>(b)] = 1;
      shared += before[static_cast<size_t>(b)];
    }
    if (d > 0) ++observed[static_cast<size_t>(shared)];
    std::swap(before, now);
  }
  for (size_t v = 0; v < cells; ++v)
    probability[v] = chance::Hypergeometric(static_cast<int>(v), h.K, h.K, h.N);
  const chance::TPearson fit = chance::PearsonFit(observed, probability);
  f.RepeatCells = static_cast<int>(fit.Groups.size());
  return FromPearson(u"repeats", fit);
}

// Pearson's X² of the N(N − 1)/2 pair counts holds the balls' own counts (an (N − 1)-
// dimensional part: a frequent ball raises all its pairs) and what pairs add beyond them.
// Under the null the pair counts' covariance has three eigenspaces (the Johnson scheme): the
// constant (variance 0), the balls' part and the pairs' own part of dimension N(N − 3)/2 with
// variance e·(N − K)(N − K − 1)/((N − 2)(N − 3)). The balls' part is Σᵢ rᵢ²/(N − 2), rᵢ the sum
// of ball i's pair deviations; what is left, divided by that variance, is asymptotically
// χ²(N(N − 3)/2) and independent of the balls test.
TRandomnessTest PairsTest(const THistory& h, const std::vector<int>& counts, TRandomnessFacts& f) {
  TRandomnessTest test = Test(u"pairs", TPMethod::ChiSquared);
  const double n = h.N, k = h.K;
  const double chance = k * (k - 1) / (n * (n - 1));
  f.PairExpected = h.H * chance;
  f.PairScale = (n - k) * (n - k - 1) / ((n - 2) * (n - 3));
  if (h.K < 2 || h.N < 4 || !(f.PairScale > 0)) {
    test.LeftOut = h.K < 2 ? TLeftOut::OneBall : TLeftOut::Game;
    return test;
  }
  if (f.PairExpected < chance::kMinExpected) return test;
  const auto N = static_cast<size_t>(h.N);
  std::vector<int> pairs((N + 1) * (N + 1), 0);
  for (const iArray& draw : h.Draws)
    for (size_t i = 0; i < draw.size(); ++i)
      for (size_t j = i + 1; j < draw.size(); ++j) {
        const auto [lo, hi] = std::minmax(draw[i], draw[j]);
        ++pairs[static_cast<size_t>(lo) * (N + 1) + static_cast<size_t>(hi)];
      }
  const double e = f.PairExpected;
  double total = 0, balls = 0;
  for (size_t i = 1; i <= N; ++i)
    for (size_t j = i + 1; j <= N; ++j) {
      const double d = pairs[i * (N + 1) + j] - e;
      total += d * d;
    }
  for (size_t i = 1; i <= N; ++i) {
    const double r = (k - 1) * counts[i] - (n - 1) * e;  // Σⱼ (cᵢⱼ − e)
    balls += r * r;
  }
  test.Run = true;
  test.Statistic = (total - balls / (n - 2)) / (e * f.PairScale);
  test.Dof = h.N * (h.N - 3) / 2;
  test.P = chance::ChiSquaredUpper(test.Statistic, test.Dof);
  return test;
}

// Waiting times against the geometric law, as its constant hazard: after each draw of a ball,
// at every lag g at which it has not come back yet (and the history goes on), it comes back
// with chance K/N whatever g. Per lag, the times at risk R and the returns D; Pearson's
// Σ (D − pR)²/(p(1 − p)R) over the lags (the long ones pooled until each cell expects at
// least 5 returns and 5 absences) is a sum of martingale differences, and since each draw
// spreads exactly K returns over the balls at risk it is asymptotically χ²(cells − 1).
TRandomnessTest GapsTest(const THistory& h, TRandomnessFacts& f) {
  TRandomnessTest test = Test(u"gaps", TPMethod::ChiSquared);
  const auto H = static_cast<size_t>(h.H);
  std::vector<double> risk(H + 2, 0), returns(H + 2, 0);
  std::vector<int> last(static_cast<size_t>(h.N) + 1, -1);
  std::vector<char> in(last.size(), 0);
  for (size_t d = 0; d < H; ++d) {
    for (int32_t b : h.Draws[d]) in[static_cast<size_t>(b)] = 1;
    for (size_t b = 1; b < last.size(); ++b) {
      if (last[b] < 0) continue;
      const size_t lag = d - static_cast<size_t>(last[b]);
      ++risk[lag];
      returns[lag] += in[b];
    }
    for (int32_t b : h.Draws[d]) {
      in[static_cast<size_t>(b)] = 0;
      last[static_cast<size_t>(b)] = static_cast<int>(d);
    }
  }
  const double p = h.Share(), least = chance::kMinExpected / std::min(p, 1 - p);
  std::vector<double> riskFrom(H + 2, 0), returnsFrom(H + 2, 0);  // lags g and longer
  for (size_t g = H; g >= 1; --g) {
    riskFrom[g] = riskFrom[g + 1] + risk[g];
    returnsFrom[g] = returnsFrom[g + 1] + returns[g];
  }
  size_t t = 1;  // lags 1 .. t − 1 alone, t and longer pooled
  while (t < H && risk[t] >= least && riskFrom[t + 1] >= least) ++t;
  f.GapLastLag = static_cast<int>(t);
  if (t < 2) return test;
  auto cell = [&](double r, double d) { return (d - p * r) * (d - p * r) / (p * (1 - p) * r); };
  for (size_t g = 1; g < t; ++g) test.Statistic += cell(risk[g], returns[g]);
  test.Statistic += cell(riskFrom[t], returnsFrom[t]);
  test.Run = true;
  test.Dof = static_cast<int>(t) - 1;
  test.P = chance::ChiSquaredUpper(test.Statistic, test.Dof);
  return test;
}

// Runs up and down of the draws' sums (equal neighbours taken once): too many turns or too few
// depart from independence. The sums of a fair draw tie often (a second pool's one ball of 26
// ties one time in 26), so the count's mean and variance are those of the sums' exact law with
// its ties (RunsUpDownMoments), and its normal score is asymptotically standard normal.
TRandomnessTest SumRunsTest(const THistory& h, TRandomnessFacts& f) {
  TRandomnessTest test = Test(u"sum-runs", TPMethod::Normal);
  constexpr int kLeastValues = 25;  // below it the normal law is too rough
  std::vector<int64_t> sums;
  for (const iArray& draw : h.Draws) {
    int64_t sum = 0;
    for (int32_t b : draw) sum += b;
    sums.push_back(sum);
  }
  f.SumValues = sums.empty() ? 0 : 1;
  for (size_t i = 1; i < sums.size(); ++i) f.SumValues += sums[i] != sums[i - 1];
  if (f.SumValues < kLeastValues) return test;
  std::vector<double> law;
  for (const auto& [sum, p] : chance::WeightedSumLaw(chance::AllBalls(h.N), h.K)) law.push_back(p);
  const TRunsMoments moments = RunsUpDownMoments(law, h.H);
  f.SumRunsExpected = moments.Mean;
  f.SumRunsSd = std::sqrt(moments.Variance);
  if (!(f.SumRunsSd > 0)) {
    test.LeftOut = TLeftOut::Game;
    return test;
  }
  f.SumRuns = RunsUpDown(sums);
  test.Run = true;
  test.Statistic = (f.SumRuns - f.SumRunsExpected) / f.SumRunsSd;
  test.P = 2 * boost::math::cdf(
                   boost::math::complement(boost::math::normal(), std::abs(test.Statistic)));
  return test;
}

}  // namespace

int TRandomness::Ran() const {
  return static_cast<int>(
      std::count_if(Tests.begin(), Tests.end(), [](const TRandomnessTest& t) { return t.Run; }));
}

std::vector<const char16_t*> TRandomness::Rejected() const {
  std::vector<const char16_t*> names;
  for (const TRandomnessTest& test : Tests)
    if (test.Run && test.PHolm < chance::kLevel) names.push_back(test.Name);
  return names;
}

TRandomness TestRandomness(std::span<const iArray> draws, int ballsInDraw, int maxBall) {
  TRandomness r;
  r.Draws = static_cast<int>(draws.size());
  r.BallsInDraw = ballsInDraw;
  r.MaxBall = maxBall;
  const THistory h{draws, r.Draws, ballsInDraw, maxBall};
  const std::vector<int> counts = BallCounts(h);
  TRandomnessFacts& f = r.Facts;
  const auto [even, markov] = EvenTests(h, f);
  r.Tests = {BallsTest(h, counts, f),
             ExtremesTest(h, counts, f),
             even,
             markov,
             PairsTest(h, counts, f),
             GapsTest(h, f),
             SumRunsTest(h, f),
             RepeatsTest(h, f)};
  std::array<double, kRandomnessTests> p{};
  for (size_t i = 0; i < p.size(); ++i) p[i] = r.Tests[i].Run ? r.Tests[i].P : kNaN;
  const std::vector<double> holm = chance::Holm(p);
  for (size_t i = 0; i < p.size(); ++i) r.Tests[i].PHolm = holm[i];
  return r;
}
