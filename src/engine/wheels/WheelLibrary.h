#pragma once
// The library of wheels made in advance for the common cases (wheels/ in the source tree,
// share/lotrix/wheels when installed): a file "v-k-t-m.txt" each, re-verified when loaded.

#include <QStringList>
#include <optional>

#include "engine/wheels/Wheel.h"

// Where the library is looked for: beside the program, under its installation prefix, and in
// the source tree it was built from.
QStringList WheelLibraryFolders();
// The library's wheel of this shape, when there is one and the verifier proves it.
std::optional<TWheel> LibraryWheel(int v, int k, int t, int m);

// The chosen numbers of a field: numbers and ranges ("1 .. 20 25 30", "3 ... 8"), parted by
// blanks, commas or semicolons; distinct, ascending, within 1 … 255. Anything else (0, 256,
// -3, "1 - 10", a letter) is refused, the fault naming it, and no number is given.
struct TWheelNumbers {
  iArray Numbers;
  QString Fault;
};
TWheelNumbers ParseWheelNumbers(QStringView text);
iArray WheelNumbers(QStringView text);  // ParseWheelNumbers' numbers
// Why chosen numbers do not fit a lottery whose largest ball is maxBall, naming those above
// it ("" when they fit, or when maxBall ≤ 0: no lottery).
QString WheelNumbersAboveFault(const iArray& numbers, int maxBall);

// A wheel asked for by the panel's fields or the command's options: the chosen numbers, the
// ticket size and the guarantee "t if m" (m ≤ 0: m = t); Fault says why none can be made
// (the numbers, their shape, or numbers above maxBall, the lottery's N when one is open).
struct TWheelRequest {
  iArray Numbers;
  int K = 0, T = 0, M = 0;
  QString Fault;
  int V() const { return static_cast<int>(Numbers.size()); }
};
TWheelRequest WheelRequest(QStringView numbers, int k, int t, int m, int maxBall = 0);
