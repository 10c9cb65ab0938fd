// One bare walk of every combination of K of N balls, counted one by one with no filter, as a
// whole process: the yardstick a forecast run of lotrix-cli over the same space is timed
// against, start-up included.
// Run by hand: build/bench/lotrix_bare_walk [N [K [THREADS]]]   (default 49 7 2)
#include <cstdio>
#include <cstdlib>

#include "engine/forecast/ForecastWalk.h"

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 49;
  const int k = argc > 2 ? std::atoi(argv[2]) : 7;
  const int threads = argc > 3 ? std::atoi(argv[3]) : 2;
  if (n < 1 || n > 64 || k < 1 || k > n || threads < 1) {
    std::fprintf(stderr, "usage: lotrix_bare_walk [N (1..64) [K (1..N) [THREADS (1..)]]]\n");
    return 2;
  }
  std::printf("%lld\n", static_cast<long long>(CountCombinationsBare(n, k, threads)));
  return 0;
}
