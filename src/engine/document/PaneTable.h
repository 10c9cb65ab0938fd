#pragma once
// A table the result pane shows, as an export writes it: its title, the lines that say what
// its rows assume, its column heads and its rows as the pane lists them, a number per cell.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "engine/base/Arrays.h"

struct TPaneTable {
  QString Title;
  QStringList Notes;
  QStringList Heads;
  std::vector<std::vector<int64_t>> Rows;
};

// The heads of a ticket's or a draw's balls: "1" … "K", then "+" for one ball of a second
// pool, or "+1" … "+K2" for several.
QStringList BallHeads(int mainBalls, int secondBalls = 0);
// A table of these rows, without title or heads.
TPaneTable TableOfRows(const iArray2D& rows);
