// Fuzzes the import of result files: any text, any lottery (of one pool or two), any order and
// part of the file given. Every draw it gives holds K distinct balls of 1..N in ascending order
// (then K2 of 1..N2 with a second pool); a plan that may be written, onto nothing or onto a
// real history of 300 draws, numbers its new draws one after another from the history's last,
// and never writes past the reader's bounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/import/ImportResults.h"
#include "engine/lottery/Lottery.h"

namespace {

// Balls first..first+k-1 of a draw: distinct, ascending, within 1..n.
void CheckPool(const iArray& draw, int first, int k, int n) {
  for (int b = first; b < first + k; ++b)
    if (draw[b] < 1 || draw[b] > n || (b > first && draw[b] <= draw[b - 1])) __builtin_trap();
}

void CheckDraws(const iArray2D& draws, const TImportOptions& options, int64_t after) {
  const int k = options.BallsInDraw, k2 = options.Second.BallsInDraw;
  for (size_t i = 0; i < draws.size(); ++i) {
    const iArray& draw = draws[i];
    if (static_cast<int>(draw.size()) != k + k2 + 1) __builtin_trap();
    CheckPool(draw, 1, k, options.MaxBall);
    CheckPool(draw, 1 + k, k2, options.Second.MaxBall);
    if (after >= 0 && draw[0] != after + 1 + static_cast<int64_t>(i)) __builtin_trap();
  }
}

// k distinct balls of 1..n after the draw's others.
void AddBalls(iArray& draw, int k, int n, uint32_t& state) {
  std::vector<bool> taken(static_cast<size_t>(n) + 1);
  for (int added = 0; added < k;) {
    state = state * 1103515245 + 12345;
    const int ball = 1 + static_cast<int>((state >> 16) % static_cast<uint32_t>(n));
    if (taken[static_cast<size_t>(ball)]) continue;
    draw.push_back(ball);
    taken[static_cast<size_t>(ball)] = true;
    ++added;
  }
}

// 300 draws of K of N (then K2 of N2), the same for every input of the lottery (made once).
const iArray2D& History(const TImportOptions& options) {
  static std::map<std::array<int, 4>, iArray2D> made;
  const TSecondPool second = options.Second;
  iArray2D& history =
      made[{options.BallsInDraw, options.MaxBall, second.BallsInDraw, second.MaxBall}];
  if (!history.empty()) return history;
  uint32_t state = 12345;
  for (int d = 1; d <= 300; ++d) {
    iArray draw{d};
    AddBalls(draw, options.BallsInDraw, options.MaxBall, state);
    AddBalls(draw, second.BallsInDraw, second.MaxBall, state);
    history.push_back(std::move(draw));
  }
  return history;
}

void CheckPlan(const iArray2D& history, const TImport& import, const TImportOptions& options) {
  const TAppendPlan plan = PlanAppend(history, import);
  if (!CanWrite(import, plan)) return;
  const iArray2D added = plan.NewDraws(import);
  CheckDraws(added, options, history.empty() ? added.front().front() - 1 : history.back().front());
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
  // Bits the other choices leave: a second pool of 1 or 2 balls, and a part of the file.
  if (const int second = (data[2] >> 3) & 0x0F; second > 0)
    options.Second = {1 + second % 2, 3 + second};
  if ((data[0] & 0x40) != 0) options.Part = QStringLiteral("3..40");
  const TImport import = ImportResults(
      QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3)),
      options);
  CheckDraws(import.Draws, options, -1);
  CheckPlan({}, import, options);
  CheckPlan(History(options), import, options);
  ImportReport(import);
  return 0;
}
