#include "engine/forecast/FilterDefaults.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "engine/forecast/FilterSyntax.h"
#include "engine/stats/ValueLaws.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kTail = 0.025;

// The values of the law without its tails of less than 2.5 % each: "lo .. hi", "lo hi" or
// "lo" as the filter fields write them, with their leading space.
QString MiddleText(const chance::TLaw& law) {
  if (law.empty()) return {};
  double cut = 0;
  auto low = law.begin();
  while (std::next(low) != law.end() && cut + low->second < kTail) cut += (low++)->second;
  cut = 0;
  auto high = std::prev(law.end());
  while (high != low && cut + high->second < kTail) cut += (high--)->second;
  const int lo = low->first, hi = high->first;
  if (lo == hi) return u' ' + QString::number(lo);
  return u' ' + QString::number(lo) + (hi == lo + 1 ? u" "_s : u" .. "_s) + QString::number(hi);
}

// The codes of three counts adding up to `total`, as even as can be (in descending order of
// the codes, at most two), then "0XX".
QString EvenCodes(int total) {
  if (total < 0 || total > 27) return u"0XX"_s;
  std::array<int, 3> digits{};
  for (int i = 0; i < 3; ++i) digits[static_cast<size_t>(i)] = total / 3 + (i < total % 3 ? 1 : 0);
  QStringList codes;
  do {
    QString code;
    for (const int digit : digits) code += QString::number(digit);
    codes.append(code);
  } while (codes.size() < 2 && std::prev_permutation(digits.begin(), digits.end()));
  codes.append(u"0XX"_s);
  return codes.join(u"  "_s);
}

}  // namespace

TPrognozFields GameFilterDefaults(int ballsInDraw, int maxBall) {
  TPrognozFields fields;
  const int k = ballsInDraw, n = maxBall;
  if ((k == 5 && n == 36) || k < 1 || n < k) return fields;
  const iArray balls = chance::AllBalls(n);
  fields.Chetnie.Text = MiddleText(chance::CountLaw(n / 2, k, n));
  fields.Sleepy.Text = MiddleText(chance::NeighbourPairsLaw(balls, k, n));
  fields.SumBalls.Text = MiddleText(chance::WeightedSumLaw(balls, k));
  fields.FirstBall.Text = MiddleText(chance::SmallestLaw(balls, k)) + u" /"_s +
                          MiddleText(chance::LargestLaw(balls, k));
  fields.HotCold.Text = EvenCodes(k);
  fields.Differences.Text = EvenCodes(k - 1);
  // In the normal form a run writes back, so that New leaves them as they are.
  for (TFilterField* field : {&fields.Chetnie, &fields.Sleepy, &fields.SumBalls})
    ReadNumberListEdit(field->Text);
  ReadFirstLastEdit(fields.FirstBall.Text);
  ReadWinCodeEdit(fields.HotCold.Text);
  ReadWinCodeEdit(fields.Differences.Text);
  return fields;
}
