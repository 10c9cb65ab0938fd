#include "engine/import/ImportResults.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <unordered_set>

#include "engine/base/Language.h"
#include "engine/import/ImportRanges.h"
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
// the table row it is, and each pool's highest value (0: not read; for the range check); its
// balls are kept apart, K + K2 bytes a row (TReadRows).
struct TReadRow {
  int64_t Number = -1;
  QDate Date;
  int32_t Row = 0;
  std::array<uint16_t, 2> High{};  // the main pool's, the second pool's
  bool Bad = false;
};

struct TReadRows {
  std::vector<TReadRow> Rows;
  std::vector<uint8_t> Balls;  // K + K2 a row, each pool ascending; zeros for a bad row
  size_t K = 0;
  std::span<const uint8_t> BallsOf(const TReadRow& row) const {
    return {Balls.data() + static_cast<size_t>(&row - Rows.data()) * K, K};
  }
};

// Why a row's balls make no draw; a ball out of its pool's range is told apart (a file may
// span a change of the range: ReadRows lists none of those then).
enum class TBallFault { None, Other, MainRange, SecondRange };
using TQuietPools = std::array<bool, 2>;

// Fails with the reason, made only when asked.
template <typename TTextOf>
TBallFault Fail(QString* why, TBallFault fault, TTextOf&& text) {
  if (why != nullptr) *why = text();
  return fault;
}

uint16_t Highest(std::span<const int32_t> balls) {
  return balls.empty() ? 0
                       : static_cast<uint16_t>(std::min(*std::ranges::max_element(balls), 65535));
}

// The balls of a pool, sorted: each within 1 … max, and once.
TBallFault CheckPool(std::span<int32_t> balls, int max, bool second, QString* why) {
  std::sort(balls.begin(), balls.end());
  for (size_t i = 0; i < balls.size(); ++i) {
    if (balls[i] < 1 || balls[i] > max)
      return Fail(why, second ? TBallFault::SecondRange : TBallFault::MainRange, [&] {
        return (second ? TText::tr("ball %1 of the second pool is outside 1 … %2")
                       : TText::tr("ball %1 is outside 1 … %2"))
            .arg(balls[i])
            .arg(max);
      });
    if (i > 0 && balls[i] == balls[i - 1])
      return Fail(why, TBallFault::Other, [&] {
        return (second ? TText::tr("ball %1 of the second pool is there twice")
                       : TText::tr("ball %1 is there twice"))
            .arg(balls[i]);
      });
  }
  return TBallFault::None;
}

// The main balls of a row into balls.
TBallFault ReadMain(const TImport& import, int k, const TRowCells& cells, iArray& balls,
                    QString* why) {
  const TImportColumns& columns = import.Columns;
  balls.clear();
  if (columns.BallList()) {
    NumbersInCell(cells[columns.Balls.front()], balls);
    if (static_cast<int>(balls.size()) < k)
      return Fail(why, TBallFault::Other, [&] {
        return TText::tr("%1 numbers in %2, and a draw has %3 balls")
            .arg(balls.size())
            .arg(ColumnName(import.Table, columns.Balls.front()))
            .arg(k);
      });
    balls.resize(static_cast<size_t>(k));
    return TBallFault::None;
  }
  for (const int column : columns.Balls) {
    const QStringView cell = cells[column].trimmed();
    if (cell.isEmpty())
      return Fail(why, TBallFault::Other,
                  [&] { return TText::tr("no ball in %1").arg(ColumnName(import.Table, column)); });
    if (!IsWholeNumber(cell))
      return Fail(why, TBallFault::Other, [&] {
        return TText::tr("\"%1\" in %2 is no ball number")
            .arg(CutCell(cell), ColumnName(import.Table, column));
      });
    balls.push_back(cell.toInt());
  }
  return TBallFault::None;
}

// The second pool's balls of a row after the main ones: every number of its columns (of the
// one column of all the balls, those past the K main ones), K2 of them.
TBallFault ReadSecond(const TImport& import, const TImportOptions& options, const TRowCells& cells,
                      iArray& balls, QString* why) {
  const TImportColumns& columns = import.Columns;
  const int k2 = options.Second.BallsInDraw;
  const auto skip = static_cast<size_t>(columns.SecondInList() ? options.BallsInDraw : 0);
  iArray numbers;
  int count = 0;
  for (const int column : columns.Second) {
    const QStringView cell = cells[column].trimmed();
    if (!cell.isEmpty() && !OnlyNumbers(cell))
      return Fail(why, TBallFault::Other, [&] {
        return TText::tr("\"%1\" in %2 is no ball number of the second pool")
            .arg(CutCell(cell), ColumnName(import.Table, column));
      });
    NumbersInCell(cell, numbers);
    numbers.erase(numbers.begin(),
                  numbers.begin() + static_cast<std::ptrdiff_t>(std::min(skip, numbers.size())));
    count += static_cast<int>(numbers.size());
    if (count <= k2) balls.insert(balls.end(), numbers.begin(), numbers.end());
  }
  if (count == k2) return TBallFault::None;
  QStringList names;
  for (const int column : columns.Second) names.push_back(ColumnName(import.Table, column));
  return Fail(why, TBallFault::Other, [&] {
    return TText::tr("%1 of the second pool's balls in %2, and a draw has %3")
        .arg(count)
        .arg(names.join(u", "_s))
        .arg(k2);
  });
}

// The balls of a row (the main ones, then the second pool's, each sorted), and each pool's
// highest value whatever the range; the fault when they make no draw (why, when asked).
TBallFault ReadBalls(const TImport& import, const TImportOptions& options, const TRowCells& cells,
                     iArray& balls, TReadRow& row, QString* why) {
  const auto k = static_cast<size_t>(options.BallsInDraw);
  if (const TBallFault fault = ReadMain(import, options.BallsInDraw, cells, balls, why);
      fault != TBallFault::None)
    return fault;
  row.High[0] = Highest(balls);
  if (options.Second.Has()) {
    if (const TBallFault fault = ReadSecond(import, options, cells, balls, why);
        fault != TBallFault::None)
      return fault;
    row.High[1] = Highest(std::span(balls).subspan(k));
  }
  const std::span<int32_t> all(balls);
  if (const TBallFault fault = CheckPool(all.first(k), options.MaxBall, false, why);
      fault != TBallFault::None)
    return fault;
  return CheckPool(all.subspan(k), options.Second.MaxBall, true, why);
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

// The row's date; false when the part is by dates and the row lies outside it (or, a bad row
// then, its date does not read).
bool ReadRowDate(TImport& import, const TImportPart& part, QStringView date, TReadRow& row) {
  const TImportColumns& columns = import.Columns;
  if (!date.isEmpty() && columns.Dates.Reads())
    row.Date = ReadPublishedDate(date, columns.Dates.DayFirst);
  if (part.ByDates() && !row.Date.isValid()) {
    row.Bad = true;
    AddProblem(import, TImportProblem::BadRow, [&] {
      return TText::tr("%1: the date \"%2\" does not read, so the part by dates cannot hold it")
          .arg(Place(import, row), CutCell(date));
    });
    return true;
  }
  if (!date.isEmpty() && columns.Dates.Reads() && !row.Date.isValid())
    AddProblem(import, TImportProblem::Warning, [&] {
      return TText::tr("%1: the date \"%2\" does not read as a date (%3, as the others)")
          .arg(Place(import, row), CutCell(date), columns.Dates.Shape);
    });
  return !part.ByDates() || part.HasDate(row.Date);
}

// The rows of the part, in the file's order; a row out of range in a quiet pool is bad and
// not listed (the change of range says it).
TReadRows ReadRows(TImport& import, const TImportOptions& options, const TImportPart& part,
                   TQuietPools quiet = {}) {
  const TResultTable& table = import.Table;
  const TImportColumns& columns = import.Columns;
  TReadRows read;
  read.K =
      static_cast<size_t>(options.BallsInDraw) + static_cast<size_t>(options.Second.BallsInDraw);
  read.Rows.reserve(table.Rows.size());
  read.Balls.reserve(table.Rows.size() * read.K);
  TRowCells cells;
  iArray balls;
  for (size_t r = 0; r < table.Rows.size(); ++r) {
    if (!part.HasLine(table.Rows[r].Place)) continue;
    table.Split(table.Rows[r], cells);
    TReadRow row;
    row.Row = static_cast<int32_t>(r);
    if (!ReadRowDate(import, part, cells[columns.Date].trimmed(), row)) continue;
    QString why;
    QString* asked = Listing(import, TImportProblem::BadRow) ? &why : nullptr;
    const bool badNumber = columns.Draw >= 0 && !ReadRowNumber(import, cells, row, asked);
    const TBallFault fault =
        badNumber ? TBallFault::Other : ReadBalls(import, options, cells, balls, row, asked);
    const bool listed = !row.Bad && !(fault == TBallFault::MainRange && quiet[0]) &&
                        !(fault == TBallFault::SecondRange && quiet[1]);
    row.Bad = row.Bad || badNumber || fault != TBallFault::None;
    if (row.Bad && listed)
      AddProblem(import, TImportProblem::BadRow,
                 [&]() -> QString { return Place(import, row) + u": "_s + why; });
    for (size_t b = 0; b < read.K; ++b)
      read.Balls.push_back(row.Bad ? 0 : static_cast<uint8_t>(balls[b]));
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

// The part the options name, its dates read as the file writes them; false (the fault said)
// when it does not read, or is by dates in a file without them.
bool ReadPart(TImport& import, const TImportOptions& options, TImportPart& part) {
  if (!ReadImportPart(options.Part, import.Columns.Dates.DayFirst, part, import.Fault))
    return false;
  if (part.ByDates() && !import.Columns.Dates.Reads())
    import.Fault = TText::tr(
        "The part of the file is given by dates, and the file has no dates that read: give it "
        "by lines.");
  return import.Fault.isEmpty();
}

QString RangeChangeText(const TImport& import, const TReadRows& read, int pool,
                        const TRangeChange& change, int limit) {
  const TReadRow& last = read.Rows[change.Last];
  const TReadRow& next = read.Rows[change.Next];
  const auto at = [&](const TReadRow& row) {
    return row.Date.isValid() ? u"%1 (%2)"_s.arg(Place(import, row), row.Date.toString(Qt::ISODate))
                              : Place(import, row);
  };
  const QString part = change.FitsAfter ? TText::tr("from %1 on").arg(Place(import, next))
                                        : TText::tr("up to %1").arg(Place(import, last));
  const QString text =
      pool == 1 ? TText::tr(
                      "The second pool's highest value is %1 up to %2 and %3 from %4 on: "
                      "the game's range seems to have changed there, and only the part %5 "
                      "fits 1 … %6. Nothing is written until the part to take is chosen.")
      : import.MainBalls > 0
          ? TText::tr(
                "The main pool's highest value is %1 up to %2 and %3 from %4 on: the "
                "game's range seems to have changed there, and only the part %5 fits "
                "1 … %6. Nothing is written until the part to take is chosen.")
          : TText::tr(
                "The balls' highest value is %1 up to %2 and %3 from %4 on: the game's "
                "range seems to have changed there, and only the part %5 fits 1 … %6. "
                "Nothing is written until the part to take is chosen.");
  return text.arg(change.HighBefore)
      .arg(at(last))
      .arg(change.HighAfter)
      .arg(at(next))
      .arg(part)
      .arg(limit);
}

// The part narrowed to the side of the change that fits, by its lines and, when the dates on
// both sides of the change read and differ, by its dates (false when they do not tell).
bool NarrowToFit(TImportPart& part, const TImport& import, const TReadRows& read,
                 const TRangeChange& change) {
  const TReadRow& last = read.Rows[change.Last];
  const TReadRow& next = read.Rows[change.Next];
  const auto line = [&](const TReadRow& row) {
    return import.Table.Rows[static_cast<size_t>(row.Row)].Place;
  };
  if (change.FitsAfter)
    part.FromLine = std::max(part.FromLine, line(next));
  else
    part.ToLine = part.ToLine == 0 ? line(last) : std::min(part.ToLine, line(last));
  if (!last.Date.isValid() || !next.Date.isValid() || last.Date == next.Date) return false;
  const bool forward = next.Date > last.Date;  // the file's dates run oldest first
  const TReadRow& fitting = change.FitsAfter ? next : last;
  if (forward == change.FitsAfter)
    part.FromDate = fitting.Date;
  else
    part.ToDate = fitting.Date;
  return true;
}

// Each pool's change of range among the rows read, said as the import's fault, with the part
// that fits; the pools that change.
TQuietPools FindRangeChanges(TImport& import, const TReadRows& read, const TImportOptions& options,
                             const TImportPart& part) {
  TQuietPools changed{};
  std::vector<uint16_t> highs(read.Rows.size());
  TImportPart fitting = part;
  bool datesTell = true;
  QStringList said;
  for (const int pool : {0, 1}) {
    if (pool == 1 && !options.Second.Has()) break;
    std::ranges::transform(read.Rows, highs.begin(), [&](const TReadRow& row) {
      return row.High[static_cast<size_t>(pool)];
    });
    const int limit = pool == 0 ? options.MaxBall : options.Second.MaxBall;
    const std::optional<TRangeChange> change = FindRangeChange(highs, limit);
    if (!change) continue;
    changed[static_cast<size_t>(pool)] = true;
    said << RangeChangeText(import, read, pool, *change, limit);
    datesTell = NarrowToFit(fitting, import, read, *change) && datesTell;
  }
  if (said.isEmpty()) return changed;
  if (!datesTell) fitting.FromDate = fitting.ToDate = QDate();
  import.Fitting = fitting;
  import.Fault = said.join(u' ');
  return changed;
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
  import.MainBalls = options.Second.Has() ? options.BallsInDraw : 0;
  import.Table = ReadResultTable(text);
  import.Fault = import.Table.Fault;
  if (import.Fault.isEmpty())
    import.Columns = FindImportColumns(import.Table, options, import.Fault);
  TImportPart part;
  if (!import.Fault.isEmpty() || !ReadPart(import, options, part)) {
    import.Table.DropText();
    return import;
  }
  import.OwnNumbers = import.Columns.Draw >= 0;
  import.Numbered = import.OwnNumbers || options.FirstDraw > 0;
  TReadRows read = ReadRows(import, options, part);
  if (const TQuietPools changed = FindRangeChanges(import, read, options, part);
      changed[0] || changed[1]) {
    import.Problems.clear();  // read again without a bad row for every value of the other range
    import.UnlistedProblems = 0;
    read = ReadRows(import, options, part, changed);
  }
  if (read.Rows.empty() && !part.Whole()) {
    import.Fault = TText::tr("No row of the file lies in the part asked for (%1).")
                       .arg(options.Part.trimmed());
    import.Table.DropText();
    return import;
  }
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
