#pragma once
// A published result file read as a table of text cells: delimited text (comma, semicolon,
// tab, bar, or runs of blanks; fields quoted as spreadsheets quote them) or JSON (a list of
// objects or of arrays, or an object holding such lists), with its column names when it has
// them. What the cells mean is the importer's business (ImportResults.h).
//
// A row keeps only where its text is; its cells are split when they are read (RowCells), so
// a table of two million rows costs a few dozen bytes a row beside the text it was read from.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "engine/base/Arrays.h"

enum class TTableFormat { Comma, Semicolon, Tab, Bar, Blanks, Json };

struct TTableRow {
  qsizetype Begin = 0;  // the row's text: in the source, or (JSON) in the table's own store
  qsizetype Length = 0;
  int Place = 0;     // the file's line the row starts on, or the record's number in JSON (from 1)
  int LastLine = 0;  // the line it ends on: later than Place when a quoted field holds line ends
};

// The cells of one row: views into the table's text, or into Scratch where a quoted cell had
// to be unescaped. Valid until the next split and while the table's text lives.
struct TRowCells {
  std::vector<QStringView> Cells;
  QString Scratch;
  // The cell of a column; empty past the row's last cell.
  QStringView operator[](int column) const {
    return column >= 0 && column < static_cast<int>(Cells.size())
               ? Cells[static_cast<size_t>(column)]
               : QStringView();
  }
  int Size() const { return static_cast<int>(Cells.size()); }
};

class TResultTable {
public:
  TTableFormat Format = TTableFormat::Blanks;
  QStringList Header;  // the column names: a header row or the JSON keys; empty when none
  std::vector<TTableRow> Rows;
  int Columns = 0;  // the most cells of a row, or of the header
  QString Fault;    // why the text gives no table (empty, bad JSON, over a bound)
  // JSON: the key of the list read ("results", "data.draws"; empty for a list at the top), and
  // the other lists of records the file holds, in its order.
  QString ListKey;
  QStringList OtherLists;

  // Splits a row into its cells (the source text the table was read from must still live).
  void Split(const TTableRow& row, TRowCells& cells) const;
  // Forgets the source text (once the rows are read): no row can be split after it.
  void DropText();

private:
  friend TResultTable ReadResultTable(QStringView text);
  QStringView m_source;  // delimited text: the caller's, which must outlive the reading
  QString m_store;       // JSON: each record's cells, separated by U+001F
};

// The most rows a table holds: a history's bound and a header row.
inline constexpr int64_t kMaxTableRows = 2'000'001;
// The most columns of a row: wider rows are no result listing.
inline constexpr int kMaxTableColumns = 256;

// Reads the text as a table. The table's rows point into the text: keep it alive while the
// rows are split.
TResultTable ReadResultTable(QStringView text);

// A cell of digits alone, at most maxDigits of them (a draw number or a ball: 9).
bool IsWholeNumber(QStringView cell, qsizetype maxDigits = 9);

// The numbers of a cell, each run of digits one (capped at 10^9), at most kMaxBallLimit + 1 of
// them: "18|30|40|48|52" gives five.
void NumbersInCell(QStringView cell, iArray& numbers);
// A cell of numbers and what separates them, no letter: "9", "3|7" (not "3X", nor "N/A").
bool OnlyNumbers(QStringView cell);

// "comma-separated", "JSON", … (translated), for the import's report.
QString TableFormatName(TTableFormat format);
// The same in English, for machine-read output (the JSON of lotrix-cli).
QString TableFormatKey(TTableFormat format);
// "line 12", "lines 12–14" (a row whose quoted field holds line ends) or, for JSON,
// "record 12": where a row is, as messages name it.
QString RowPlace(const TResultTable& table, const TTableRow& row);
// Every column's name, separated by commas (for a message that lists them).
QString ColumnList(const TResultTable& table);
// A column's name as the report shows it: its header in quotes, or "column 3".
QString ColumnName(const TResultTable& table, int column);
// A cell as a message shows it: cut to its first 40 characters ("…" after them), and the same
// in double quotes.
QString CutCell(QStringView cell);
QString QuotedCell(QStringView cell);
