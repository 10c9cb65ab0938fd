// Fuzzes reading a draws file: line splitting, number extraction, validation and the
// written forms. The first two bytes choose the lottery (K, N); a third byte, when its high bit
// is set, a second pool (K2 of N2 from its low bits) whose rows are split off and joined back.
#include <cstddef>
#include <cstdint>

#include "engine/base/Arrays.h"
#include "engine/base/NumbersInText.h"
#include "engine/base/SilentHost.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/SecondPool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int balls = data[0] % 40;
  const int maxBall = data[1];
  const TSecondPool second = (data[2] & 0x80) != 0
                                 ? TSecondPool{1 + (data[2] & 0x03), 4 + ((data[2] >> 2) & 0x1F)}
                                 : TSecondPool{};
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));
  const iArray2D rows = TextToRows(SplitLines(text));
  // The file reader reads exactly what the text helpers read; every noted row exists.
  const TDrawRows read = ReadDrawRows(text);
  if (read.Rows != rows) __builtin_trap();
  for (int64_t row : read.RowsWithTooLargeNumbers)
    if (row < 0 || row >= static_cast<int64_t>(rows.size())) __builtin_trap();
  for (const TNegativeNumber& negative : read.NegativeNumbers)
    if (negative.Row < 0 || negative.Row >= static_cast<int64_t>(rows.size()) ||
        negative.Value >= 0)
      __builtin_trap();
  TSilentHost host;
  const bool valid = ValidateDraws(rows, balls, maxBall, host, read.RowsWithTooLargeNumbers, second,
                                   read.NegativeNumbers);
  if (valid && !read.NegativeNumbers.empty()) __builtin_trap();
  const int mainBalls = second.Has() ? balls : 0;
  const QString written = ShowDraws(rows, TBallOrder::AsDrawn, mainBalls);
  if (valid && second.Has()) {
    // The pools split and joined give the rows back; the written form reads back to them.
    iArray2D main = rows, pool;
    SplitPools(main, balls, pool);
    if (JoinPools(main, pool) != rows) __builtin_trap();
    if (ReadDrawRows(written).Rows != rows) __builtin_trap();
    if (ReadDrawRows(ShowDraws(rows, TBallOrder::Sorted, mainBalls)).Rows !=
        OrderedDraws(rows, mainBalls))
      __builtin_trap();
  } else if (valid) {
    // The written forms read back to the same table and its ordered view.
    if (TextToRows(SplitLines(written)) != rows) __builtin_trap();
    if (ReadDrawRows(ShowDraws(rows, TBallOrder::Sorted)).Rows != OrderedDraws(rows))
      __builtin_trap();
  }
  return 0;
}
