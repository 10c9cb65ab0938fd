// Fuzzes the readers of number lists typed by the user: plain numbers, available balls (and the
// backtest's check of them), the forecast's number-list syntax with its ranges and its check, and
// the balls a find asks for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "engine/base/Arrays.h"
#include "engine/base/NumbersInText.h"
#include "engine/document/ReportPane.h"
#include "engine/forecast/AvailableBallsFault.h"
#include "engine/forecast/FilterSyntax.h"
#include "engine/lottery/DrawFind.h"
#include "engine/lottery/Lottery.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const iArray numbers = ExtractNumbers(text);
  const iArray signedNumbers = ExtractSignedNumbers(text);
  if (signedNumbers.size() < numbers.size()) __builtin_trap();
  for (int32_t v : numbers)
    if (v < 0) __builtin_trap();

  QString field;
  const iArray balls = AvailableBalls(text, 49, &field);
  if (balls.empty() || balls.size() > 49) __builtin_trap();
  if (ExtractNumbers(field) != balls) __builtin_trap();
  // Available balls the backtest lets through: every number a ball, enough for a combination.
  if (!AvailableBallsFault(text, 49, 6) &&
      (balls.size() < 6 || std::ranges::any_of(numbers, [](int32_t v) { return v > 49; })))
    __builtin_trap();

  if (!numbers.empty() && FindNumberInLine(numbers.back(), text) < 0) __builtin_trap();

  // A number list: distinct ascending values, every written number among them, ranges
  // bounded; its normal form reads back to the same values and is itself normal.
  QString list = text;
  const iArray values = ReadNumberListEdit(list);
  if (!std::is_sorted(values.begin(), values.end()) ||
      std::adjacent_find(values.begin(), values.end()) != values.end())
    __builtin_trap();
  for (int32_t v : numbers)
    if (!std::binary_search(values.begin(), values.end(), v)) __builtin_trap();
  if (values.size() > numbers.size() + static_cast<size_t>(kMaxRangeValue) + 1) __builtin_trap();
  QString again = list;
  if (ReadNumberListEdit(again) != values || again != list) __builtin_trap();

  // A field the check lets through holds numbers, none negative and none dropped as too large.
  if (NumberFieldFault(text).isEmpty() && (numbers.empty() || signedNumbers != numbers))
    __builtin_trap();

  // The balls of a find: each pool's distinct, in range, no more than a draw holds.
  TLottery game;
  game.BallsInDraw = 5;
  game.MaxBall = 36;
  game.Second = {1, 10};
  game.Tirazhi = {{1, 1, 2, 3, 4, 5}, {2, 3, 14, 22, 30, 36}};
  game.SecondDraws = {{1, 9}, {2, 10}};
  const TDrawFindRead find = ReadDrawFind(text, game);
  if (find.Fault.isEmpty()) {
    for (const auto& [pool, k, n] :
         {std::tuple{&find.Find.Main, 5, 36}, std::tuple{&find.Find.Second, 1, 10}}) {
      const int top = n;  // a structured binding is not captured by a lambda before C++20's fix
      if (std::ssize(*pool) > k || !std::is_sorted(pool->begin(), pool->end()) ||
          std::adjacent_find(pool->begin(), pool->end()) != pool->end() ||
          std::ranges::any_of(*pool, [top](int32_t b) { return b < 1 || b > top; }))
        __builtin_trap();
    }
    if (DrawsHolding(game, find.Find).size() > 2) __builtin_trap();
  }
  return 0;
}
