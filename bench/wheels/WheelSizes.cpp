// The sizes of the wheels the generator proves, beside the lower bound and the best sizes the
// covering-design literature records, and the time the verifier takes on a large wheel. Not a
// test: run by hand, it takes a while (up to --seconds per wheel, on every core).
//   build/bench/lotrix_wheel_sizes [--seconds S] [--covering] [--lotto] [--verify]
//                                  [--write FOLDER]
// --write stores every wheel made as FOLDER/v-k-t-m.txt (the library in wheels/).
#include <QDir>
#include <QFile>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

#include "engine/wheels/WheelGenerate.h"

namespace {

// C(v, k, k - 1), the smallest coverings known (La Jolla Covering Repository; OEIS A066010:
// "Triangle of covering numbers C(n, k, k-1)"); a range where only bounds are known gives its
// upper end. Row v, from k = 3.
struct TKnown {
  int V;
  std::vector<int> ByK;  // k = 3, 4, …
};
const TKnown kCoverings[] = {{6, {6, 6, 5}},
                             {7, {7, 12, 9, 6}},
                             {8, {11, 14, 20, 12, 7}},
                             {9, {12, 25, 30, 30, 16, 8}},
                             {10, {17, 30, 51, 50, 45, 20, 9}},
                             {11, {19, 47, 66, 100, 84, 63, 25, 10}},
                             {12, {24, 57, 113, 132, 176, 126, 84, 30, 11}}};

struct TRun {
  int64_t Size = 0, Bound = 0;
  double Seconds = 0;
  bool Proved = false;
};

TRun Generate(int v, int k, int t, int m, double seconds, int64_t target, const QString& folder) {
  TWheelGenerateParams params{v, k, t, m};
  params.Seconds = seconds;
  params.Target = target;
  const auto start = std::chrono::steady_clock::now();
  const TWheelGenerateResult result = GenerateWheel(params);
  TRun run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.Bound = result.LowerBound;
  run.Proved = result.Wheel && result.Check.Holds;
  run.Size = result.Wheel ? std::ssize(result.Wheel->Tickets) : 0;
  if (run.Proved && !folder.isEmpty()) {
    QFile file(
        QDir(folder).filePath(QStringLiteral("%1-%2-%3-%4.txt").arg(v).arg(k).arg(t).arg(m)));
    if (file.open(QIODevice::WriteOnly)) file.write(WheelText(*result.Wheel).toUtf8());
  }
  return run;
}

void Coverings(double seconds, const QString& folder) {
  std::printf(
      "Covering designs C(v, k, k-1), v <= 12 (best known: La Jolla Covering Repository, "
      "OEIS A066010)\n");
  std::printf("%4s %3s %3s %8s %8s %8s %8s\n", "v", "k", "t", "bound", "known", "made", "s");
  for (const TKnown& row : kCoverings)
    for (size_t i = 0; i < row.ByK.size(); ++i) {
      const int k = static_cast<int>(i) + 3, t = k - 1, known = row.ByK[i];
      const TRun run = Generate(row.V, k, t, t, seconds, known, folder);
      std::printf("%4d %3d %3d %8lld %8d %8lld %8.1f%s\n", row.V, k, t,
                  static_cast<long long>(run.Bound), known, static_cast<long long>(run.Size),
                  run.Seconds, run.Size > known ? "  (over)" : "");
      std::fflush(stdout);
    }
}

// The lotto wheels whose smallest size the literature gives: coverings C(v, k, t) (m = t).
struct TPublished {
  int V, K, T, M, Size;
};
constexpr TPublished kPublished[] = {
    {10, 5, 4, 4, 51},   // OEIS A066010 (C(v, k, k-1))
    {12, 5, 4, 4, 113},  // OEIS A066010
    {12, 6, 3, 3, 15},   // D. M. Gordon, O. Patashnik, J. Petro, "Minimum (12,6,3) covers"
};

int PublishedSize(int v, int k, int t, int m) {
  for (const TPublished& p : kPublished)
    if (p.V == v && p.K == k && p.T == t && p.M == m) return p.Size;
  return 0;
}

void Lotto(double seconds, const QString& folder) {
  std::printf(
      "\nLotto wheels \"t if m\": tickets of k over v chosen numbers (bound: Schönheim for "
      "t = m, the volume bound for m > t; known: the smallest size published, sources in "
      "bench/wheels/WheelSizes.cpp)\n");
  std::printf("%4s %3s %6s %8s %8s %8s %8s\n", "v", "k", "t if m", "bound", "known", "made", "s");
  const std::pair<int, int> guarantees[] = {{3, 3}, {3, 4}, {4, 4}, {3, 6}, {4, 6}, {5, 6}};
  for (const int k : {5, 6, 7})
    for (const int v : {10, 12, 15, 18, 20, 24})
      for (const auto& [t, m] : guarantees) {
        if (!WheelShapeFault(v, k, t, m).isEmpty()) continue;
        const int known = PublishedSize(v, k, t, m);
        const TRun run = Generate(v, k, t, m, seconds, known, folder);
        std::printf("%4d %3d %3d/%-2d %8lld %8s %8lld %8.1f\n", v, k, t, m,
                    static_cast<long long>(run.Bound),
                    known > 0 ? QByteArray::number(known).constData() : "-",
                    static_cast<long long>(run.Size), run.Seconds);
        std::fflush(stdout);
      }
}

// The verifier's two walks, each timed (the median of `runs`): over the m-sets, each against
// the tickets, and ticket by ticket, marking the m-sets each one meets.
void TimeWalks(const char* what, const TWheel& wheel, int runs) {
  for (const auto& [walk, name] :
       {std::pair{TWheelWalk::Sets, "m-sets"}, std::pair{TWheelWalk::Tickets, "tickets"}}) {
    std::vector<double> times;
    TWheelCheck check;
    for (int run = 0; run < runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      check = VerifyWheel(wheel, 0, nullptr, walk);
      times.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "%s, by %s: %lld of %lld sets fail; median of %d runs %.3f s (min %.3f, max %.3f)\n", what,
        name, static_cast<long long>(check.Failing), static_cast<long long>(check.Subsets), runs,
        times[times.size() / 2], times.front(), times.back());
    std::fflush(stdout);
  }
}

// 1,000 random tickets of 6 over 24 numbers, "4 if 6" (134,596 6-sets, each met often); and the
// generator's first wheel of 5 if 5 over 36 numbers (376,992 5-sets, each met by about one of
// some 90,000 tickets: the walk over the sets tries half the tickets for each).
void VerifySpeed() {
  std::mt19937_64 random(1);
  TWheel wheel{24, 6, 4, 6, {}};
  while (wheel.Tickets.size() < 1000) {
    TTicketMask ticket = 0;
    while (std::popcount(ticket) < 6) ticket |= TTicketMask{1} << (random() % 24);
    wheel.Tickets.push_back(ticket);
  }
  std::printf("\n");
  TimeWalks("Verify 24 numbers, tickets of 6, \"4 if 6\", 1,000 random tickets", wheel, 5);
  TWheelGenerateParams params{36, 6, 5, 5};
  params.Seed = 1;
  params.Target = kMaxWheelTickets;  // the first wheel found
  const TWheelGenerateResult greedy = GenerateWheel(params);
  if (greedy.Wheel)
    TimeWalks("Verify 36 numbers, tickets of 6, \"5 if 5\", the generator's first wheel",
              *greedy.Wheel, 1);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 60;
  QString folder;
  bool covering = false, lotto = false, verify = false;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QStringLiteral("--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    if (arg == QStringLiteral("--write") && i + 1 < argc)
      folder = QString::fromLocal8Bit(argv[++i]);
    covering |= arg == QStringLiteral("--covering");
    lotto |= arg == QStringLiteral("--lotto");
    verify |= arg == QStringLiteral("--verify");
  }
  if (!covering && !lotto && !verify) covering = lotto = verify = true;
  if (verify) VerifySpeed();
  if (covering) Coverings(seconds, folder);
  if (lotto) Lotto(seconds, folder);
  return 0;
}
