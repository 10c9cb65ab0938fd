#pragma once
// Which columns of a result table hold the draw number, the date, the balls and a second
// pool's balls: the user's choice where given (by name or by number from 1), else a guess from
// the column names and from what the first rows hold.

#include <QString>
#include <vector>

#include "engine/import/ImportDates.h"
#include "engine/import/ResultTable.h"
#include "engine/lottery/Lottery.h"

// The order of a file's rows: as its draw numbers or dates show it, or as the user says when
// the file shows none.
enum class TImportOrder { FromFile, OldestFirst, NewestFirst };

struct TImportOptions {
  int BallsInDraw = 0;  // K
  int MaxBall = 0;      // N
  TSecondPool Second;   // the draws file's second pool (K2 of N2); none for a file of one pool
  // The ball columns: "Num1..Num6", "3..8" or a list "N1 N2 N3 N4 N5 N6" (names or numbers
  // from 1), or one column holding all K numbers; empty: guessed.
  QString Balls;
  QString DrawColumn;   // a name or a number; "none": the file has no draw numbers; empty: guessed
  QString DateColumn;   // the same, for the date
  QString SkipColumns;  // columns never read, names or numbers separated by commas
  // The second pool's columns, names or numbers separated by commas; "none": the file has none;
  // empty: those named as a second pool ("red_ball", "Powerball", "Lucky Star 1", …).
  QString Bonus;
  // The part of the file to read, "FROM..TO": each end a line (a record in JSON) or a date as
  // the file writes its dates, either end left open ("778..", "..2025-04-04"); empty: all.
  QString Part;
  int FirstDraw = 0;     // the oldest draw's number when the file has none (0: 1)
  bool SkipBad = false;  // write the good rows, the bad ones listed
  TImportOrder Order = TImportOrder::FromFile;
};

struct TImportColumns {
  int Draw = -1;
  int Date = -1;
  TDateReading Dates;      // how the date column reads
  std::vector<int> Balls;  // K columns, or one column holding the K numbers (then a list)
  // The columns that hold the K2 balls of the second pool: the one column of all the balls when
  // its lists hold them after the K main ones.
  std::vector<int> Second;
  // Guessed: the other columns named as a second pool that hold its balls (among Ignored).
  std::vector<int> SecondNotTaken;
  std::vector<int> Ignored;
  bool BallList() const { return Balls.size() == 1; }
  bool SecondInList() const { return BallList() && Second == Balls; }
};

// The columns, or (fault) why no K ball columns were found or a named column is not there.
TImportColumns FindImportColumns(const TResultTable& table, const TImportOptions& options,
                                 QString& fault);
