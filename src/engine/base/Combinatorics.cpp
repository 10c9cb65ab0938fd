/*
 * Computes binomial coefficients three ways (a double, a saturating 64-bit count, exact decimal
 * text) and walks combinations in lexicographic order. NextIndexCombination is the single step
 * that both NextCombination and AllCombinations drive, working on 1-based positions into an
 * ascending source.
 */
#include "engine/base/Combinatorics.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// A double holds n! up to 170; from 171 on the product becomes infinite, which Binomial checks
// for.
double Factorial(int n) {
  double result = 1.0;
  for (int i = 2; i <= n; ++i) result *= i;
  return result;
}

double Binomial(int n, int k) {
  if (k < 0 || k > n) return 0.0;
  const double fn = Factorial(n);
  const double fk = Factorial(k);
  const double fnk = Factorial(n - k);
  if (!std::isfinite(fn) || !std::isfinite(fk) || !std::isfinite(fnk)) return 0.0;
  const long double quotient =
      static_cast<long double>(fn) / (static_cast<long double>(fk) * static_cast<long double>(fnk));
  const double result = static_cast<double>(quotient);
  return std::isfinite(result) ? result : 0.0;
}

int64_t BinomialCount(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  // C(n, k) equals C(n, n - k), so the smaller of the two takes fewer steps.
  k = std::min(k, n - k);
  // result * (n - k + i) / i stays exact: the product of i consecutive integers divides by i!.
  __extension__ using TWide = unsigned __int128;
  TWide result = 1;
  for (int i = 1; i <= k; ++i) {
    // Each step leaves C(n - k + i, i): C(5, 2) gives 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10. These
    // values grow with i, so once one passes INT64_MAX the final value would too.
    result = result * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    if (result > static_cast<TWide>(std::numeric_limits<int64_t>::max()))
      return std::numeric_limits<int64_t>::max();
  }
  return static_cast<int64_t>(result);
}

QString BinomialText(int n, int k) {
  if (k < 0 || n < 0 || k > n) return QStringLiteral("0");
  k = std::min(k, n - k);
  // Little-endian limbs of nine decimal digits; result * (n - k + i) / i stays exact.
  constexpr uint64_t kBase = 1'000'000'000;
  std::vector<uint64_t> limbs{1};
  for (int i = 1; i <= k; ++i) {
    uint64_t carry = 0;
    for (uint64_t& limb : limbs) {
      // Multiplies the number by n - k + i limb by limb; a limb below 10^9 times a factor of a few
      // thousand still fits in 64 bits.
      const uint64_t product = limb * static_cast<uint64_t>(n - k + i) + carry;
      limb = product % kBase;
      carry = product / kBase;
    }
    for (; carry > 0; carry /= kBase) limbs.push_back(carry % kBase);
    uint64_t remainder = 0;
    // Long division by i from the most significant limb; leading zero limbs are then dropped so
    // that back() is the top digit group.
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
      const uint64_t value = remainder * kBase + *limb;
      *limb = value / static_cast<uint64_t>(i);
      remainder = value % static_cast<uint64_t>(i);
    }
    while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
  }
  QString text = QString::number(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb)
    text += QString::number(*limb).rightJustified(9, u'0');
  return text;
}

// std::nearbyint rounds by the current rounding mode, which by default sends halves to the even
// neighbour.
int64_t RoundHalfEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

bool NextIndexCombination(iArray& positions, int n) {
  const int length = static_cast<int>(positions.size());
  if (length == 0) return false;
  if (positions[length - 1] < n) {
    ++positions[length - 1];
    return true;
  }
  // Finds the rightmost position that can move up, raises it, and packs the rest directly after
  // it: with n = 5, {1, 4, 5} becomes {2, 3, 4}.
  for (int j = length - 1; j >= 1; --j) {
    if (positions[j] - positions[j - 1] >= 2) {
      ++positions[j - 1];
      for (int m = j; m < length; ++m) positions[m] = positions[m - 1] + 1;
      return true;
    }
  }
  return false;
}

void NextCombination(iArray& combination, const iArray& source) {
  const size_t length = combination.size();
  bool last = length <= source.size();
  for (size_t i = 0; last && i < length; ++i)
    last = combination[length - 1 - i] == source[source.size() - 1 - i];
  if (last || length > source.size()) {
    combination.clear();
    return;
  }
  iArray positions(length);
  for (size_t i = 0; i < length; ++i) {
    // Maps each value to its 1-based position, which needs an ascending source: with source {2, 5,
    // 7, 9}, {5, 9} gives positions {2, 4}, then {3, 4}, so {7, 9}.
    const auto at = std::lower_bound(source.begin(), source.end(), combination[i]);
    if (at == source.end() || *at != combination[i]) {  // not a combination of this source
      combination.clear();
      return;
    }
    positions[i] = static_cast<int32_t>(at - source.begin()) + 1;
  }
  NextIndexCombination(positions, static_cast<int>(source.size()));
  for (size_t i = 0; i < length; ++i) combination[i] = At(source, positions[i] - 1);
}

iArray2D AllCombinations(const iArray& source, int k, int64_t maxRows) {
  if (k < 0 || k > static_cast<int64_t>(source.size())) return {};
  // Capped at maxRows; k = 0 counts 1 and yields one empty row.
  const int64_t count = std::min(BinomialCount(static_cast<int>(source.size()), k), maxRows);
  iArray2D table;
  if (count <= 0) return table;
  table.reserve(static_cast<size_t>(count));
  iArray positions(static_cast<size_t>(k));
  for (int i = 0; i < k; ++i) At(positions, i) = i + 1;
  for (int64_t r = 0; r < count; ++r) {
    iArray row(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) At(row, i) = At(source, positions[static_cast<size_t>(i)] - 1);
    table.push_back(std::move(row));
    NextIndexCombination(positions, static_cast<int>(source.size()));
  }
  return table;
}
