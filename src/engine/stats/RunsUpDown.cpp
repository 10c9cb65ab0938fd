#include "engine/stats/RunsUpDown.h"

#include <array>
#include <cmath>
#include <vector>

int RunsUpDown(std::span<const int64_t> values) {
  int runs = 1, direction = 0;  // 0 before the first move, else +1 up or −1 down
  for (size_t i = 1; i < values.size(); ++i) {
    if (values[i] == values[i - 1]) continue;
    const int now = values[i] > values[i - 1] ? 1 : -1;
    if (direction != 0 && now != direction) ++runs;
    direction = now;
  }
  return runs;
}

namespace {

// Per last direction (none yet, up, down) and last value: the chance of the state (P), and
// the first and second moments of the turns so far less their mean, on the state (A, B).
enum : size_t { kNone = 0, kUp = 1, kDown = 2 };
struct TMoments {
  std::array<std::vector<double>, 3> P, A, B;
  explicit TMoments(size_t values) {
    for (size_t d = 0; d < 3; ++d) P[d] = A[d] = B[d] = std::vector<double>(values, 0);
  }
};

// One more value. A move up from a state whose last move was down is a turn (and the other
// way round): it adds 1 to the turns, so P·(X + 1) and P·(X + 1)² feed A and B.
TMoments Step(const TMoments& m, std::span<const double> law) {
  const size_t n = law.size();
  TMoments next(n);
  for (size_t d = 0; d < 3; ++d)
    for (size_t v = 0; v < n; ++v) {  // a tie keeps the state
      next.P[d][v] = law[v] * m.P[d][v];
      next.A[d][v] = law[v] * m.A[d][v];
      next.B[d][v] = law[v] * m.B[d][v];
    }
  // Moves up into w come from every value below it, moves down from every value above.
  const auto moves = [&](size_t into, size_t turning, auto order) {
    double p = 0, a = 0, b = 0;
    for (size_t i = 0; i < n; ++i) {
      const size_t w = order(i);
      next.P[into][w] += law[w] * p;
      next.A[into][w] += law[w] * a;
      next.B[into][w] += law[w] * b;
      p += m.P[kNone][w] + m.P[kUp][w] + m.P[kDown][w];
      a += m.A[kNone][w] + m.A[kUp][w] + m.A[kDown][w] + m.P[turning][w];
      b += m.B[kNone][w] + m.B[kUp][w] + m.B[kDown][w] + 2 * m.A[turning][w] + m.P[turning][w];
    }
  };
  moves(kUp, kDown, [](size_t i) { return i; });
  moves(kDown, kUp, [n](size_t i) { return n - 1 - i; });
  return next;
}

// Moves the moments' centre by the mean the step added, which it returns.
double Recentre(TMoments& m) {
  double shift = 0;
  for (const auto& a : m.A)
    for (const double x : a) shift += x;
  for (size_t d = 0; d < 3; ++d)
    for (size_t v = 0; v < m.P[d].size(); ++v) {
      m.B[d][v] += shift * (shift * m.P[d][v] - 2 * m.A[d][v]);
      m.A[d][v] -= shift * m.P[d][v];
    }
  return shift;
}

double Variance(const TMoments& m) {
  double sum = 0;
  for (const auto& b : m.B)
    for (const double x : b) sum += x;
  return sum;
}

}  // namespace

TRunsMoments RunsUpDownMoments(std::span<const double> law, int64_t length) {
  TRunsMoments r{.Mean = 1};
  if (law.empty() || length < 2) return r;
  constexpr int64_t kLeastSteps = 64;  // before the rates are trusted
  constexpr double kSteady = 1e-13;    // how closely two steps' growths must agree
  TMoments m(law.size());
  m.P[kNone].assign(law.begin(), law.end());
  double lastMean = 0, lastVariance = 0;
  for (int64_t step = 1; step < length; ++step) {
    m = Step(m, law);
    const double mean = Recentre(m), variance = Variance(m) - r.Variance;
    r.Mean += mean;
    r.Variance += variance;
    const bool steady = std::abs(mean - lastMean) <= kSteady * std::abs(mean) &&
                        std::abs(variance - lastVariance) <= kSteady * std::abs(variance);
    if (step >= kLeastSteps && steady) {
      const auto left = static_cast<double>(length - 1 - step);
      r.Mean += left * mean;
      r.Variance += left * variance;
      break;
    }
    lastMean = mean;
    lastVariance = variance;
  }
  r.Variance = std::max(0.0, r.Variance);
  return r;
}
