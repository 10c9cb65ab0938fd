#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>

#include "engine/analyses/EvenSleepy.h"
#include "engine/analyses/FirstLastSum.h"
#include "engine/stats/HotWarmCold.h"
#include "engine/stats/ValueLaws.h"

using namespace Qt::StringLiterals;

namespace {

// Every set of `drawn` of the balls, ascending, handed to `visit`.
void EverySet(const iArray& balls, int drawn, const std::function<void(const iArray&)>& visit) {
  std::vector<bool> chosen(balls.size(), false);
  std::fill(chosen.begin(), chosen.begin() + drawn, true);
  do {
    iArray set;
    for (size_t i = 0; i < balls.size(); ++i)
      if (chosen[i]) set.push_back(balls[i]);
    visit(set);
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
}

// The law of a value over every set, counted one by one.
chance::TLaw BruteForce(const iArray& balls, int drawn,
                        const std::function<int(const iArray&)>& value) {
  chance::TLaw law;
  double sets = 0;
  EverySet(balls, drawn, [&](const iArray& set) {
    law[value(set)] += 1;
    sets += 1;
  });
  for (auto& [v, p] : law) p /= sets;
  return law;
}

int CountIn(const iArray& set, const iArray& marked) {
  return static_cast<int>(std::count_if(set.begin(), set.end(), [&](int32_t ball) {
    return std::find(marked.begin(), marked.end(), ball) != marked.end();
  }));
}

constexpr int kDrawn = 5, kMax = 12;

struct TLawCase {
  const char* Name;
  iArray Balls;  // the available balls
  std::function<chance::TLaw(const iArray& balls)> Law;
  std::function<int(const iArray& set)> Value;  // as the report counts it
  int Drawn;
};

// Every law of the reports against the enumeration of the sets of a 5 of 12 lottery, over all
// twelve balls and over eight available ones (a gap in the neighbours, no ball 12).
TEST(ValueLaws, EachLawIsTheCountOfEverySet) {
  const iArray all = chance::AllBalls(kMax);
  const iArray some = {1, 2, 3, 5, 6, 8, 10, 11};
  const iArray interval = {2, 3, 7, 11};
  const iArray hot = {1, 4, 7}, warm = {2, 5, 8, 10};                   // cold: the other five
  const std::vector<int> slice = {2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1};  // ball 1 twice
  const std::vector<TLawCase> cases = {
      {"even", all, [](const iArray&) { return chance::CountLaw(6, kDrawn, kMax); },
       [](const iArray& s) { return EvenCount(s); }, kDrawn},
      {"interval", all, [&](const iArray&) { return chance::CountLaw(4, kDrawn, kMax); },
       [&](const iArray& s) { return CountIn(s, interval); }, kDrawn},
      {"first", all, [](const iArray& b) { return chance::SmallestLaw(b, kDrawn); },
       [](const iArray& s) { return FirstBall(s); }, kDrawn},
      {"first of some", some, [](const iArray& b) { return chance::SmallestLaw(b, kDrawn); },
       [](const iArray& s) { return FirstBall(s); }, kDrawn},
      {"last", all, [](const iArray& b) { return chance::LargestLaw(b, kDrawn); },
       [](const iArray& s) { return LastBall(s); }, kDrawn},
      {"last of some", some, [](const iArray& b) { return chance::LargestLaw(b, kDrawn); },
       [](const iArray& s) { return LastBall(s); }, kDrawn},
      {"sum", all,
       [](const iArray& b) {
         return chance::WeightedSumLaw(std::vector<int>(b.begin(), b.end()), kDrawn);
       },
       [](const iArray& s) { return SumOfBalls(s); }, kDrawn},
      {"sum of some", some,
       [](const iArray& b) {
         return chance::WeightedSumLaw(std::vector<int>(b.begin(), b.end()), kDrawn);
       },
       [](const iArray& s) { return SumOfBalls(s); }, kDrawn},
      {"sum of eleven of twelve", all,
       [](const iArray& b) {
         return chance::WeightedSumLaw(std::vector<int>(b.begin(), b.end()), 11);
       },
       [](const iArray& s) { return SumOfBalls(s); }, 11},
      {"slice weights", all, [&](const iArray&) { return chance::WeightedSumLaw(slice, kDrawn); },
       [&](const iArray& s) {
         int win = 0;
         for (int32_t ball : s) win += slice[static_cast<size_t>(ball - 1)];
         return win;
       },
       kDrawn},
      {"neighbours", all,
       [](const iArray& b) { return chance::NeighbourPairsLaw(b, kDrawn, kMax); },
       [](const iArray& s) { return SleepyCount(s, kMax); }, kDrawn},
      {"neighbours of some", some,
       [](const iArray& b) { return chance::NeighbourPairsLaw(b, kDrawn, kMax); },
       [](const iArray& s) { return SleepyCount(s, kMax); }, kDrawn},
      {"class codes", all,
       [](const iArray&) {
         return chance::ClassCodeLaw({3, 4, 5}, kDrawn);
       },
       [&](const iArray& s) {
         return 100 * CountIn(s, hot) + 10 * CountIn(s, warm) +
                (kDrawn - CountIn(s, hot) - CountIn(s, warm));
       },
       kDrawn},
  };
  for (const TLawCase& c : cases) {
    const chance::TLaw law = c.Law(c.Balls);
    const chance::TLaw expected = BruteForce(c.Balls, c.Drawn, c.Value);
    double total = 0;
    for (const auto& [v, p] : law) total += p;
    EXPECT_NEAR(total, 1, 1e-12) << c.Name;
    ASSERT_EQ(law.size(), expected.size()) << c.Name;
    for (const auto& [v, p] : expected) {
      ASSERT_TRUE(law.contains(v)) << c.Name << " value " << v;
      EXPECT_NEAR(law.at(v), p, 1e-12) << c.Name << " value " << v;
    }
  }
}

// A twelve-ball code has a digit past 9: such codes are one value, −1, as WinCodeToNumber says.
TEST(ValueLaws, CodesPastNineAreOneValue) {
  const chance::TLaw law = chance::ClassCodeLaw({12, 3, 5}, 12);
  // 10, 11 or 12 of the 12 hot balls: C(12,10)·C(8,2) + C(12,11)·C(8,1) + 1 of C(20,12) sets.
  EXPECT_NEAR(law.at(-1), (66.0 * 28 + 12 * 8 + 1) / 125970, 1e-15);
  EXPECT_FALSE(law.contains(1000));
  EXPECT_EQ(WinCodeToNumber(WinCodeFromNumber(-1)), -1);
}

// The laws of 20 of 80 (too many sets to count one by one): they sum to 1 and have the means
// that linearity gives: the sum K·(N + 1)/2, the even balls K/2, the neighbours K·(K − 1)/(N − 1)
// (N pairs on the circle, each of both balls drawn with chance K(K−1)/(N(N−1))).
TEST(ValueLaws, LargeLotteryLawsHaveTheirMeans) {
  const int K = 20, N = 80;
  const iArray balls = chance::AllBalls(N);
  auto mean = [](const chance::TLaw& law) {
    double total = 0, m = 0;
    for (const auto& [v, p] : law) {
      total += p;
      m += v * p;
    }
    EXPECT_NEAR(total, 1, 1e-9);
    return m;
  };
  EXPECT_NEAR(mean(chance::WeightedSumLaw(std::vector<int>(balls.begin(), balls.end()), K)),
              K * (N + 1) / 2.0, 1e-7);
  EXPECT_NEAR(mean(chance::CountLaw(N / 2, K, N)), K / 2.0, 1e-9);
  EXPECT_NEAR(mean(chance::NeighbourPairsLaw(balls, K, N)), K * (K - 1.0) / (N - 1.0), 1e-9);
  // The smallest ball: E = (N + 1)/(K + 1); the largest its mirror.
  EXPECT_NEAR(mean(chance::SmallestLaw(balls, K)), (N + 1.0) / (K + 1), 1e-9);
  EXPECT_NEAR(mean(chance::LargestLaw(balls, K)), N + 1 - (N + 1.0) / (K + 1), 1e-9);
}

TEST(ValueLaws, MixtureAndImpossibleDraws) {
  // Three draws, two of one law (made once) and one of another.
  chance::TMixture<int> mixture;
  int made = 0;
  const auto sure = [&made] {
    ++made;
    return chance::TLaw{{0, 1.0}};
  };
  mixture.Add(1, sure);
  mixture.Add(1, sure);
  mixture.Add(2, [] { return chance::TLaw{{0, 0.25}, {1, 0.75}}; });
  EXPECT_EQ(made, 1);
  EXPECT_EQ(mixture.Distinct(), 2u);
  const chance::TLaw law = mixture.Law();
  EXPECT_DOUBLE_EQ(law.at(0), 0.75);
  EXPECT_DOUBLE_EQ(law.at(1), 0.25);
  EXPECT_TRUE(chance::WeightedSumLaw(std::vector<int>{1, 2}, 3).empty());
  EXPECT_TRUE(chance::SmallestLaw({1, 2}, 0).empty());
  EXPECT_TRUE(chance::NeighbourPairsLaw({1, 2}, -1, 2).empty());
}

}  // namespace
