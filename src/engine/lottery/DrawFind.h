#pragma once
// "Was this ever drawn?": the draws of a history holding every ball of a few, the main pool's
// and, in a game of two pools, the second pool's after a "+" ("3 14 22 + 9").

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/lottery/Lottery.h"

struct TDrawFind {
  iArray Main;    // distinct, ascending
  iArray Second;  // of the second pool; empty: any
};

struct TDrawFindRead {
  TDrawFind Find;
  QString Fault;  // why the balls are refused; empty when read
};

// The balls of a text for the lottery: whole numbers of each pool's range ("1 .. 4" a range),
// at most a draw's count per pool, at least one ball; a "+" only in a game of two pools.
TDrawFindRead ReadDrawFind(QStringView text, const TLottery& lottery);

// The rows of lottery.Tirazhi (indexes, ascending) whose draws hold every ball of `find`.
std::vector<int64_t> DrawsHolding(const TLottery& lottery, const TDrawFind& find);
