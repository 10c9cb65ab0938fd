#pragma once
// "Was this combination ever drawn?": the draws of a history that hold all of some balls, and
// the reading of a find text as such balls.

#include <QStringView>
#include <optional>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/lottery/Lottery.h"

// The indices into lottery.Tirazhi, in file order, of the draws whose main balls hold every
// ball of `main` and whose second-pool balls hold every ball of `second` (a draw without
// second-pool balls holds none). Both empty: every draw.
std::vector<int> DrawsHolding(const TLottery& lottery, const iArray& main, const iArray& second);

struct TBallsToFind {
  iArray Main, Second;
};
// A find text read as balls of the game: numbers of the main pool ("3 14 22", "3, 14"), then,
// after a "+", of the second pool ("5 12 + 9"). Nothing when the text is anything else (a
// word, a date, a number that is no ball of its pool): it is then found as text.
std::optional<TBallsToFind> ReadBallsToFind(QStringView text, const TLottery& lottery);
