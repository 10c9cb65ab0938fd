#pragma once
// Which columns of a result table hold the draw number, the date and the balls: the user's
// choice where given (by name or by number from 1), else a guess from the column names and
// from what the first rows hold.

#include <QString>
#include <vector>

#include "engine/import/ImportDates.h"
#include "engine/import/ResultTable.h"

// The order of a file's rows: as its draw numbers or dates show it, or as the user says when
// the file shows none.
enum class TImportOrder { FromFile, OldestFirst, NewestFirst };

struct TImportOptions {
  int BallsInDraw = 0;  // K
  int MaxBall = 0;      // N
  // The ball columns: "Num1..Num6", "3..8" or a list "N1 N2 N3 N4 N5 N6" (names or numbers
  // from 1), or one column holding all K numbers; empty: guessed.
  QString Balls;
  QString DrawColumn;    // a name or a number; "none": the file has no draw numbers; empty: guessed
  QString DateColumn;    // the same, for the date
  QString SkipColumns;   // columns never read, names or numbers separated by commas
  int FirstDraw = 0;     // the oldest draw's number when the file has none (0: 1)
  bool SkipBad = false;  // write the good rows, the bad ones listed
  TImportOrder Order = TImportOrder::FromFile;
};

struct TImportColumns {
  int Draw = -1;
  int Date = -1;
  TDateReading Dates;      // how the date column reads
  std::vector<int> Balls;  // K columns, or one column holding the K numbers (then a list)
  std::vector<int> Ignored;
  bool BallList() const { return Balls.size() == 1; }
};

// The columns, or (fault) why no K ball columns were found or a named column is not there.
TImportColumns FindImportColumns(const TResultTable& table, const TImportOptions& options,
                                 QString& fault);
