// Fuzzes the import of result files: any text, any lottery, any order given. Every draw it
// gives holds K distinct balls of 1..N in ascending order; a plan that may be written, onto
// nothing or onto a real history of 300 draws, numbers its new draws one after another from
// the history's last, and never writes past the reader's bounds.
#include <cstddef>
#include <cstdint>
#include <map>

#include "engine/import/ImportResults.h"
#include "engine/lottery/Lottery.h"

namespace {

void CheckDraws(const iArray2D& draws, int k, int n, int64_t after) {
  for (size_t i = 0; i < draws.size(); ++i) {
    const iArray& draw = draws[i];
    if (static_cast<int>(draw.size()) != k + 1) __builtin_trap();
    for (int b = 1; b <= k; ++b)
      if (draw[b] < 1 || draw[b] > n || (b > 1 && draw[b] <= draw[b - 1])) __builtin_trap();
    if (after >= 0 && draw[0] != after + 1 + static_cast<int64_t>(i)) __builtin_trap();
  }
}

// 300 draws of K of N, the same for every input of the lottery (made once).
const iArray2D& History(int k, int n) {
  static std::map<std::pair<int, int>, iArray2D> made;
  iArray2D& history = made[{k, n}];
  if (!history.empty()) return history;
  uint32_t state = 12345;
  for (int d = 1; d <= 300; ++d) {
    iArray draw{d};
    std::vector<bool> taken(static_cast<size_t>(n) + 1);
    while (static_cast<int>(draw.size()) <= k) {
      state = state * 1103515245 + 12345;
      const int ball = 1 + static_cast<int>((state >> 16) % static_cast<uint32_t>(n));
      if (!taken[static_cast<size_t>(ball)]) draw.push_back(ball);
      taken[static_cast<size_t>(ball)] = true;
    }
    history.push_back(std::move(draw));
  }
  return history;
}

void CheckPlan(const iArray2D& history, const TImport& import, int k, int n) {
  const TAppendPlan plan = PlanAppend(history, import);
  if (!CanWrite(import, plan)) return;
  const iArray2D added = plan.NewDraws(import);
  CheckDraws(added, k, n, history.empty() ? added.front().front() - 1 : history.back().front());
  if (static_cast<int64_t>(history.size() + added.size()) > kMaxDrawRows) __builtin_trap();
  AppendReport(plan, history);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  TImportOptions options;
  options.BallsInDraw = 1 + data[0] % 8;
  options.MaxBall = options.BallsInDraw + 1 + data[1] % 60;
  options.SkipBad = (data[0] & 0x80) != 0;
  options.Order = static_cast<TImportOrder>(data[2] % 3);
  options.FirstDraw = (data[2] & 0x80) != 0 ? 290 : 0;
  const TImport import = ImportResults(
      QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3)),
      options);
  CheckDraws(import.Draws, options.BallsInDraw, options.MaxBall, -1);
  CheckPlan({}, import, options.BallsInDraw, options.MaxBall);
  CheckPlan(History(options.BallsInDraw, options.MaxBall), import, options.BallsInDraw,
            options.MaxBall);
  ImportReport(import);
  return 0;
}
