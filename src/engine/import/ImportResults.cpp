#include "engine/import/ImportResults.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>
#include <span>
#include <unordered_set>

#include "engine/base/Language.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

// Whether a problem of the kind is still listed (at most kMaxListedProblems of each kind).
bool Listing(const TImport& import, TImportProblem::TKind kind) {
  return std::count_if(import.Problems.begin(), import.Problems.end(),
                       [&](const TImportProblem& p) { return p.Kind == kind; }) <
         kMaxListedProblems;
}

// Adds a problem, or counts it past the listed ones; its text is made only when listed (a
// file of a million bad rows is not described a million times).
template <typename TTextOf>
void AddProblem(TImport& import, TImportProblem::TKind kind, TTextOf&& text) {
  if (Listing(import, kind))
    import.Problems.push_back({kind, text()});
  else
    ++import.UnlistedProblems;
}

// One row as read: its draw number (-1 when the file has none or it does not read), its date,
// the table row it is; its balls are kept apart, K bytes a row (TReadRows).
struct TReadRow {
  int64_t Number = -1;
  QDate Date;
  int32_t Row = 0;
  bool Bad = false;
};

struct TReadRows {
  std::vector<TReadRow> Rows;
  std::vector<uint8_t> Balls;  // K a row, ascending; zeros for a bad row
  size_t K = 0;
  std::span<const uint8_t> BallsOf(const TReadRow& row) const {
    return {Balls.data() + static_cast<size_t>(row.Row) * K, K};
  }
};

void NumbersIn(QStringView cell, iArray& numbers) {
  numbers.clear();
  int64_t run = -1;
  for (const QChar c : cell) {
    if (c >= u'0' && c <= u'9') {
      run = std::min<int64_t>((run < 0 ? 0 : run * 10) + (c.unicode() - u'0'), 1'000'000'000);
    } else if (run >= 0) {
      numbers.push_back(static_cast<int32_t>(run));
      run = -1;
    }
    if (numbers.size() > static_cast<size_t>(kMaxBallLimit)) return;
  }
  if (run >= 0) numbers.push_back(static_cast<int32_t>(run));
}

// The balls of a row; false (and why, when asked) when they make no draw.
bool ReadBalls(const TImport& import, const TImportOptions& options, const TRowCells& cells,
               iArray& balls, QString* why) {
  const auto fail = [why](auto&& text) {
    if (why != nullptr) *why = text();
    return false;
  };
  const TImportColumns& columns = import.Columns;
  const int k = options.BallsInDraw;
  if (columns.BallList()) {
    NumbersIn(cells[columns.Balls.front()], balls);
    if (static_cast<int>(balls.size()) < k)
      return fail([&]() -> QString {
        return TText::tr("%1 numbers in %2, and a draw has %3 balls")
            .arg(balls.size())
            .arg(ColumnName(import.Table, columns.Balls.front()))
            .arg(k);
      });
    balls.resize(static_cast<size_t>(k));
  } else {
    balls.clear();
    for (const int column : columns.Balls) {
      const QStringView cell = cells[column].trimmed();
      if (cell.isEmpty())
        return fail([&]() -> QString {
          return TText::tr("no ball in %1").arg(ColumnName(import.Table, column));
        });
      if (!IsWholeNumber(cell))
        return fail([&]() -> QString {
          return TText::tr("\"%1\" in %2 is no ball number")
              .arg(CutCell(cell), ColumnName(import.Table, column));
        });
      balls.push_back(cell.toInt());
    }
  }
  std::sort(balls.begin(), balls.end());
  for (size_t i = 0; i < balls.size(); ++i) {
    if (balls[i] < 1 || balls[i] > options.MaxBall)
      return fail([&]() -> QString {
        return TText::tr("ball %1 is outside 1 … %2").arg(balls[i]).arg(options.MaxBall);
      });
    if (i > 0 && balls[i] == balls[i - 1])
      return fail([&]() -> QString { return TText::tr("ball %1 is there twice").arg(balls[i]); });
  }
  return true;
}

bool ReadRowNumber(const TImport& import, const TRowCells& cells, TReadRow& row, QString* why) {
  const QStringView cell = cells[import.Columns.Draw].trimmed();
  if (IsWholeNumber(cell) && cell.toLongLong() >= 1) {
    row.Number = cell.toLongLong();
    return true;
  }
  if (why != nullptr)
    *why = TText::tr("the draw number \"%1\" is no whole number from 1 to %2")
               .arg(CutCell(cell), CountText(kMaxDrawNumber));
  return false;
}

QString Place(const TImport& import, const TReadRow& row) {
  return RowPlace(import.Table, import.Table.Rows[static_cast<size_t>(row.Row)]);
}

TReadRows ReadRows(TImport& import, const TImportOptions& options) {
  const TResultTable& table = import.Table;
  const TImportColumns& columns = import.Columns;
  TReadRows read;
  read.K = static_cast<size_t>(options.BallsInDraw);
  read.Rows.reserve(table.Rows.size());
  read.Balls.reserve(table.Rows.size() * read.K);
  TRowCells cells;
  iArray balls;
  for (size_t r = 0; r < table.Rows.size(); ++r) {
    table.Split(table.Rows[r], cells);
    TReadRow row;
    row.Row = static_cast<int32_t>(r);
    QString why;
    QString* asked = Listing(import, TImportProblem::BadRow) ? &why : nullptr;
    row.Bad = (columns.Draw >= 0 && !ReadRowNumber(import, cells, row, asked)) ||
              !ReadBalls(import, options, cells, balls, asked);
    if (row.Bad)
      AddProblem(import, TImportProblem::BadRow,
                 [&]() -> QString { return Place(import, row) + u": "_s + why; });
    for (size_t b = 0; b < read.K; ++b)
      read.Balls.push_back(row.Bad ? 0 : static_cast<uint8_t>(balls[b]));
    const QStringView date = cells[columns.Date].trimmed();
    if (!date.isEmpty() && columns.Dates.Reads()) {
      row.Date = ReadPublishedDate(date, columns.Dates.DayFirst);
      if (!row.Date.isValid())
        AddProblem(import, TImportProblem::Warning, [&]() -> QString {
          return TText::tr("%1: the date \"%2\" does not read as a date (%3, as the others)")
              .arg(Place(import, row), CutCell(date), columns.Dates.Shape);
        });
    }
    read.Rows.push_back(row);
  }
  return read;
}

// Whether the dates run newest first: the first and last dates and most neighbouring pairs
// must agree (a typo moves neither), else the dates do not tell.
enum class TDateOrder { Unknown, OldestFirst, NewestFirst };
TDateOrder DateOrder(const std::vector<TReadRow>& rows) {
  const TReadRow* first = nullptr;
  const TReadRow* previous = nullptr;
  int64_t up = 0, down = 0;
  for (const TReadRow& row : rows) {
    if (!row.Date.isValid()) continue;
    if (first == nullptr) first = &row;
    if (previous != nullptr) {
      up += row.Date > previous->Date ? 1 : 0;
      down += row.Date < previous->Date ? 1 : 0;
    }
    previous = &row;
  }
  if (first == nullptr) return TDateOrder::Unknown;
  if (first->Date > previous->Date && down >= up) return TDateOrder::NewestFirst;
  if (first->Date < previous->Date && up >= down) return TDateOrder::OldestFirst;
  return TDateOrder::Unknown;
}

// The rows oldest first: by draw number (a repeated number is a bad row), else the file's
// order, reversed when its dates (or the user) say it runs newest first.
std::vector<int32_t> Ordered(TImport& import, const std::vector<TReadRow>& rows,
                             TImportOrder given) {
  std::vector<int32_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  if (import.OwnNumbers) {
    const auto firstNumbered =
        std::find_if(rows.begin(), rows.end(), [](const TReadRow& r) { return r.Number >= 0; });
    const auto lastNumbered =
        std::find_if(rows.rbegin(), rows.rend(), [](const TReadRow& r) { return r.Number >= 0; });
    import.NewestFirst =
        firstNumbered != rows.end() && firstNumbered->Number > lastNumbered->Number;
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
      return rows[static_cast<size_t>(a)].Number < rows[static_cast<size_t>(b)].Number;
    });
    return order;
  }
  const TDateOrder dates = DateOrder(rows);
  import.OrderGiven = given != TImportOrder::FromFile;
  if (import.OrderGiven) {
    import.NewestFirst = given == TImportOrder::NewestFirst;
    if (dates != TDateOrder::Unknown && (dates == TDateOrder::NewestFirst) != import.NewestFirst)
      AddProblem(import, TImportProblem::Sequence, [&]() -> QString {
        return import.NewestFirst ? TText::tr(
                                        "the order given is the newest draw first, and "
                                        "the file's dates run the oldest first")
                                  : TText::tr(
                                        "the order given is the oldest draw first, and "
                                        "the file's dates run the newest first");
      });
  } else {
    import.NewestFirst = dates == TDateOrder::NewestFirst;
    import.OrderKnown = dates != TDateOrder::Unknown || rows.size() < 2;
  }
  if (import.NewestFirst) std::reverse(order.begin(), order.end());
  return order;
}

void CheckNumbers(TImport& import, std::vector<TReadRow>& rows, const std::vector<int32_t>& order) {
  const TReadRow* previous = nullptr;  // the last row with a number
  for (const int32_t index : order) {
    TReadRow& row = rows[static_cast<size_t>(index)];
    if (row.Number < 0) continue;
    if (previous != nullptr && row.Number == previous->Number && !row.Bad) {
      row.Bad = true;
      AddProblem(import, TImportProblem::BadRow, [&]() -> QString {
        return TText::tr("%1: draw %2 again (%3 has it too)")
            .arg(Place(import, row))
            .arg(row.Number)
            .arg(Place(import, *previous));
      });
    } else if (previous != nullptr && row.Number > previous->Number + 1) {
      AddProblem(import, TImportProblem::Sequence, [&]() -> QString {
        return TText::tr("draws %1 … %2 are missing (between %3 and %4)")
            .arg(previous->Number + 1)
            .arg(row.Number - 1)
            .arg(Place(import, *previous), Place(import, row));
      });
    }
    previous = &row;
  }
}

uint64_t BallsHash(std::span<const uint8_t> balls) {
  uint64_t hash = 1469598103934665603ULL;
  for (const uint8_t ball : balls) hash = (hash ^ ball) * 1099511628211ULL;
  return hash;
}

// A row with the balls and the date of an earlier one is that row again: a bad row.
void CheckRepeats(TImport& import, TReadRows& read, const std::vector<int32_t>& order) {
  std::unordered_set<uint64_t> sameDay;
  std::vector<const TReadRow*> run;  // the good rows of the date being read
  QDate day;
  for (const int32_t index : order) {
    TReadRow& row = read.Rows[static_cast<size_t>(index)];
    if (row.Bad || !row.Date.isValid()) continue;
    if (row.Date != day) {
      day = row.Date;
      sameDay.clear();
      run.clear();
    }
    const std::span<const uint8_t> balls = read.BallsOf(row);
    if (!sameDay.insert(BallsHash(balls)).second) {
      const auto earlier = std::find_if(run.begin(), run.end(), [&](const TReadRow* other) {
        return std::ranges::equal(read.BallsOf(*other), balls);
      });
      if (earlier != run.end()) {
        row.Bad = true;
        AddProblem(import, TImportProblem::BadRow, [&]() -> QString {
          return TText::tr("%1: the same draw as %2 (the same balls on the same date)")
              .arg(Place(import, row), Place(import, **earlier));
        });
        continue;
      }
    }
    run.push_back(&row);
  }
}

// Warnings on the dates of the rows to write: out of the file's order, or the same twice.
void CheckDates(TImport& import, const std::vector<TReadRow>& rows,
                const std::vector<int32_t>& order) {
  const TReadRow* previous = nullptr;
  for (const int32_t index : order) {
    const TReadRow& row = rows[static_cast<size_t>(index)];
    if (row.Bad || !row.Date.isValid()) continue;
    if (previous != nullptr && row.Date < previous->Date)
      AddProblem(import, TImportProblem::Warning, [&]() -> QString {
        return TText::tr(
                   "%1: the date %2 comes before that of the draw before it (%3, %4): a "
                   "mistyped date?")
            .arg(Place(import, row), row.Date.toString(Qt::ISODate), Place(import, *previous),
                 previous->Date.toString(Qt::ISODate));
      });
    else if (previous != nullptr && row.Date == previous->Date)
      AddProblem(import, TImportProblem::Warning, [&]() -> QString {
        return TText::tr("%1: the same date as %2 (%3)")
            .arg(Place(import, row), Place(import, *previous), row.Date.toString(Qt::ISODate));
      });
    previous = &row;
  }
}

// The good rows as draws, oldest first. Without draw numbers every row keeps its place in the
// order: a bad row's number stays missing, so no later draw moves.
void TakeDraws(TImport& import, const TReadRows& read, const std::vector<int32_t>& order,
               int64_t firstDraw) {
  import.Draws.reserve(read.Rows.size() - static_cast<size_t>(import.BadRows));
  import.Places.reserve(import.Draws.capacity());
  int64_t slot = firstDraw;
  for (const int32_t index : order) {
    const TReadRow& row = read.Rows[static_cast<size_t>(index)];
    const int64_t number = import.OwnNumbers ? row.Number : slot++;
    if (row.Bad) continue;
    iArray draw;
    draw.reserve(read.K + 1);
    draw.push_back(static_cast<int32_t>(std::min<int64_t>(number, kMaxDrawNumber + 1LL)));
    for (const uint8_t ball : read.BallsOf(row)) draw.push_back(ball);
    import.Draws.push_back(std::move(draw));
    import.Places.push_back(import.Table.Rows[static_cast<size_t>(row.Row)].Place);
  }
}

}  // namespace

bool TImport::Has(TImportProblem::TKind kind) const {
  return std::any_of(Problems.begin(), Problems.end(),
                     [&](const TImportProblem& p) { return p.Kind == kind; });
}

bool TImport::Writable() const {
  return Fault.isEmpty() && !Draws.empty() && OrderKnown && !Has(TImportProblem::Sequence) &&
         (SkipBad || !Has(TImportProblem::BadRow));
}

TImport ImportResults(QStringView text, const TImportOptions& options) {
  TImport import;
  import.SkipBad = options.SkipBad;
  import.Table = ReadResultTable(text);
  import.Fault = import.Table.Fault;
  if (import.Fault.isEmpty())
    import.Columns = FindImportColumns(import.Table, options, import.Fault);
  if (!import.Fault.isEmpty()) {
    import.Table.DropText();
    return import;
  }
  import.OwnNumbers = import.Columns.Draw >= 0;
  import.Numbered = import.OwnNumbers || options.FirstDraw > 0;
  TReadRows read = ReadRows(import, options);
  const std::vector<int32_t> order = Ordered(import, read.Rows, options.Order);
  CheckNumbers(import, read.Rows, order);
  CheckRepeats(import, read, order);
  CheckDates(import, read.Rows, order);
  import.Rows = static_cast<int64_t>(read.Rows.size());
  import.BadRows = std::ranges::count_if(read.Rows, &TReadRow::Bad);
  TakeDraws(import, read, order, options.FirstDraw > 0 ? options.FirstDraw : 1);
  if (!import.Draws.empty() && import.Draws.back().front() > kMaxDrawNumber)
    import.Fault = TText::tr("The draws would be numbered past %1.").arg(CountText(kMaxDrawNumber));
  import.Table.DropText();
  return import;
}
