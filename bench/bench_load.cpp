// Loading a long history: read + split + extract + validate + both written forms; the same
// history with a second pool beside it (each draw's "+ b" split off and written back).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "engine/base/SilentHost.h"
#include "engine/lottery/Lottery.h"

namespace {

// A 6-of-49 history of `draws` random draws, written as a user's file would be; with
// `twoPools` each draw also has a ball of 1 … 10 after a "+".
QString WriteHistory(const QTemporaryDir& dir, int draws, bool twoPools = false) {
  const QString path = dir.filePath(twoPools ? QStringLiteral("6x49+1x10 bench.txt")
                                             : QStringLiteral("6x49 bench.txt"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  std::mt19937 rng(49);
  QByteArray text;
  for (int n = 1; n <= draws; ++n) {
    std::vector<int> balls(49);
    for (int b = 0; b < 49; ++b) balls[static_cast<size_t>(b)] = b + 1;
    std::shuffle(balls.begin(), balls.end(), rng);
    text += QByteArray::number(n);
    for (int i = 0; i < 6; ++i) text += ' ' + QByteArray::number(balls[static_cast<size_t>(i)]);
    if (twoPools) text += " + " + QByteArray::number(1 + static_cast<int>(rng() % 10));
    text += '\n';
  }
  file.write(text);
  return path;
}

void TimeLoad(benchmark::State& state, bool twoPools) {
  QTemporaryDir dir;
  const QString path = WriteHistory(dir, static_cast<int>(state.range(0)), twoPools);
  TSilentHost host;
  for (auto _ : state) {
    TLottery lottery;
    lottery.ReadLotteryFromFileName(path);
    const TDrawsTexts texts = LoadDraws(lottery, path, host).Texts(lottery);
    if (lottery.Tirazhi.size() != static_cast<size_t>(state.range(0)))
      state.SkipWithError("load failed");
    benchmark::DoNotOptimize(texts.MemoTirazhiUp.size());
  }
}
void BM_LoadDraws100k(benchmark::State& state) { TimeLoad(state, false); }
void BM_LoadDraws100kTwoPools(benchmark::State& state) { TimeLoad(state, true); }
BENCHMARK(BM_LoadDraws100k)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LoadDraws100kTwoPools)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
