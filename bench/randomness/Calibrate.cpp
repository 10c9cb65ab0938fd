// Calibration of the randomness battery (run by hand): how often it calls simulated fair
// histories (6 of 49, keno's 20 of 80, second pools of 1 of 26 and 2 of 12) "not fair" (at most 6.5
// % wanted, 5 % ideal) and how often it catches a history in which one ball is drawn 1.3 times as
// often as each other (at least 90 % wanted). Prints, per scenario, each test's share of raw
// p-values below 5 %, of Holm-adjusted ones below 5 %, and the verdict's share of "not fair".
//   lotrix_randomness_calibrate [HISTORIES]   (1,000 by default; fixed seeds)

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>

#include "engine/stats/Randomness.h"

namespace {

struct TScenario {
  const char* Title;
  int K, N, Draws;
  double Favour;  // the first ball's chance in a draw over each other ball's; 1 for fair
};

// One draw of K of N in which ball 1 comes `favour` times as often as each other ball: it is
// in with chance favour·K/(N − 1 + favour), the rest are taken at random from the others.
iArray Draw(std::mt19937_64& rng, iArray& balls, int k, double favour) {
  const auto n = static_cast<int>(balls.size());
  int taken = 0;
  iArray draw;
  if (favour != 1) {
    // balls[0] is ball 1; it is kept out of the shuffle below.
    std::bernoulli_distribution in(favour * k / (n - 1 + favour));
    if (in(rng)) draw.push_back(1);
    taken = 1;
  }
  for (int i = taken; static_cast<int>(draw.size()) < k; ++i) {
    std::uniform_int_distribution<int> pick(i, n - 1);
    std::swap(balls[static_cast<size_t>(i)], balls[static_cast<size_t>(pick(rng))]);
    draw.push_back(balls[static_cast<size_t>(i)]);
  }
  return draw;
}

std::string Ascii(const char16_t* name) {
  std::string text;
  for (; *name != 0; ++name) text += static_cast<char>(*name);
  return text;
}

void Run(const TScenario& s, int histories, uint64_t seed) {
  std::mt19937_64 rng(seed);
  iArray balls(static_cast<size_t>(s.N));
  std::iota(balls.begin(), balls.end(), 1);
  std::array<int, kRandomnessTests> raw{}, holm{}, ran{};
  int notFair = 0;
  std::vector<iArray> draws(static_cast<size_t>(s.Draws));
  for (int h = 0; h < histories; ++h) {
    for (iArray& draw : draws) draw = Draw(rng, balls, s.K, s.Favour);
    const TRandomness r = TestRandomness(draws, s.K, s.N);
    for (size_t i = 0; i < r.Tests.size(); ++i) {
      if (!r.Tests[i].Run) continue;
      ++ran[i];
      raw[i] += r.Tests[i].P < 0.05;
      holm[i] += r.Tests[i].PHolm < 0.05;
    }
    notFair += !r.Rejected().empty();
  }
  std::printf("%s: %d histories of %d draws, %d of %d, seed %llu\n", s.Title, histories, s.Draws,
              s.K, s.N, static_cast<unsigned long long>(seed));
  std::printf("  %-14s %8s %10s %10s\n", "test", "ran", "p < 5 %", "Holm < 5 %");
  const TRandomness names = TestRandomness({}, s.K, s.N);
  for (size_t i = 0; i < raw.size(); ++i) {
    const double n = std::max(ran[i], 1);
    std::printf("  %-14s %8d %9.1f%% %9.1f%%\n", Ascii(names.Tests[i].Name).c_str(), ran[i],
                100.0 * raw[i] / n, 100.0 * holm[i] / n);
  }
  std::printf("  verdict \"not fair\": %.1f%%\n\n", 100.0 * notFair / histories);
}

}  // namespace

int main(int argc, char** argv) {
  const int histories = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const TScenario scenarios[] = {
      {"Fair 6 of 49", 6, 49, 1000, 1.0},
      {"Fair 20 of 80 (keno)", 20, 80, 1000, 1.0},
      {"Fair 1 of 26 (a second pool)", 1, 26, 1000, 1.0},
      {"Fair 2 of 12 (a second pool)", 2, 12, 1000, 1.0},
      {"Ball 1 drawn 1.3 times as often, 6 of 49", 6, 49, 3000, 1.3},
  };
  uint64_t seed = 20240601;
  for (const TScenario& s : scenarios) Run(s, histories, seed++);
  return 0;
}
