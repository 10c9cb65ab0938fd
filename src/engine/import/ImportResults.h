#pragma once
// Imports a published result file as draws: reads it as a table (ResultTable.h), finds its
// columns (ImportColumns.h), puts the draws oldest first (by draw number when the file has
// them, else in the file's order, reversed when its dates run newest first: a date never
// moves a draw, as published dates carry typos; when neither numbers nor dates tell the order,
// only the user can), numbers them when the file does not, sorts each draw's balls, and says
// what is wrong row by row. Appending to a history keeps the draws after its last one,
// compares every draw the two share, and says where they disagree.
//
// A row of a file without draw numbers keeps its place: a row left out (a bad row skipped)
// leaves its number missing, so that no later draw is renumbered; whether that gap matters is
// the plan's to say (a gap among the draws to write does, one among the history's does not).
//
// Into a draws file of two pools each draw holds the second pool's balls after the main ones,
// each pool checked within its own range. Values above a pool's highest ball that fill one part
// of the file and are missing from the rest are a change of the game's range (ImportRanges.h):
// nothing is written until the part that fits is chosen (ImportPart.h); only that part is read.

#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/import/ImportColumns.h"
#include "engine/import/ImportPart.h"
#include "engine/lottery/DrawDates.h"

class TLottery;

struct TImportProblem {
  enum TKind {
    Warning,   // said; the row is imported (a date that does not read, out of order, repeated)
    BadRow,    // the row is not imported (a ball out of range or twice, a wrong count, …)
    Sequence,  // the draws cannot be written one after another (a draw number missing)
  };
  TKind Kind = BadRow;
  QString Text;  // names the line (or record) and the reason
};

struct TImport {
  TResultTable Table;  // the file as a table (its rows dropped once read: Header, Format)
  TImportColumns Columns;
  bool NewestFirst = false;  // the file lists its newest draw first
  bool OrderKnown = true;    // false: no draw numbers, no dates that tell, no order given
  bool OrderGiven = false;   // the order is the user's (TImportOptions::Order)
  bool OwnNumbers = false;   // the draw numbers are the file's own
  bool Numbered = false;     // the draw numbers are the file's own or start at FirstDraw
  // Oldest first, the good rows: [draw number, balls ascending], then (with a second pool)
  // the second pool's balls ascending.
  iArray2D Draws;
  int MainBalls = 0;            // K when the draws hold a second pool after K main balls, else 0
  std::vector<int32_t> Places;  // the line (or record) each draw was read from
  std::vector<QDate> Dates;     // each draw's date in the file (invalid: none that reads)
  int64_t Rows = 0;             // rows read
  int64_t BadRows = 0;          // rows not imported
  std::vector<TImportProblem> Problems;
  int64_t UnlistedProblems = 0;  // problems past the listed ones (see kMaxListedProblems)
  QString Fault;                 // why nothing can be imported
  // The part of the file that fits the draws file when the file spans a change of the game's
  // range (the fault says where): by its lines, and by its dates when they tell.
  std::optional<TImportPart> Fitting;
  bool SkipBad = false;  // the user skips the bad rows (checked for what that leaves)

  bool Has(TImportProblem::TKind kind) const;
  // Nothing in the file stops the write: no fault, some draws, a known order, no sequence
  // fault, no bad row unless the user skips them. (The plan judges gaps: CanWrite.)
  bool Writable() const;
};

// The problems of each kind a report lists; the rest are counted.
inline constexpr int kMaxListedProblems = 50;

TImport ImportResults(QStringView text, const TImportOptions& options);

// Where an import's draws go after a history (an empty one for a new file): the file's draws
// from From on, their numbers moved by Renumber (a file without numbers, placed by the date the
// history keeps for its last draw, else by finding that draw's balls among its draws), are new;
// every draw before them the history holds is compared with it.
struct TAppendPlan {
  size_t From = 0;                       // the first new draw in TImport::Draws
  int64_t Renumber = 0;                  // added to the import's draw numbers
  int64_t NewCount = 0;                  // the new draws
  int64_t Overlap = 0;                   // the file's draws the history already holds
  std::vector<TImportProblem> Problems;  // disagreements (bad rows), gaps (sequence)
  QString Fault;                         // why the file's draws cannot be placed after the history

  // The new draws, numbered (a copy: for a preview and tests).
  iArray2D NewDraws(const TImport& import) const;
};
TAppendPlan PlanAppend(const iArray2D& history, const TImport& import,
                       const TDrawDates& dates = {});
// The history's rows as its draws file holds them (both pools), which a plan compares and an
// import writes after: the lottery's own table for one pool, else the pools joined in `joined`.
const iArray2D& FileHistory(const TLottery& lottery, iArray2D& joined);
// Whether the plan's new draws may be written: nothing stops the import (Writable) or the
// plan (no fault, no gap, no bound passed; disagreements only when bad rows are skipped).
bool CanWrite(const TImport& import, const TAppendPlan& plan);
// The history with the plan's new draws after it, the import's draws moved (not copied: a
// history of two million draws is a quarter of a gigabyte).
iArray2D WithNewDraws(iArray2D history, TImport&& import, const TAppendPlan& plan);
// The dates the file gives, by the numbers its draws take in the history (those it holds already
// and the new ones), for the history's dates file (DrawDates.h).
TDrawDates ImportedDates(const TImport& import, const TAppendPlan& plan);
// The plan as the report's last lines: its problems, its fault, and what would be added.
QStringList AppendReport(const TAppendPlan& plan, const iArray2D& history);

// What the import found and will write: the format, the columns, the order, the counts, the
// first and last draws as written, and the problems.
QStringList ImportReport(const TImport& import);
