#include <QCoreApplication>
#include <algorithm>

#include "engine/import/ImportRanges.h"
#include "engine/import/ImportRows.h"

using namespace Qt::StringLiterals;

namespace import_rows {

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

// "line 777 (2025-04-04)": a row's place, with its date when it reads.
QString DatedPlace(const TImport& import, const TReadRow& row) {
  return row.Date.isValid() ? u"%1 (%2)"_s.arg(Place(import, row), row.Date.toString(Qt::ISODate))
                            : Place(import, row);
}

QString RangeChangeText(const TImport& import, const TReadRows& read, int pool,
                        const TRangeChange& change, int limit) {
  const TReadRow& last = read.Rows[change.Last];
  const TReadRow& next = read.Rows[change.Next];
  const auto at = [&](const TReadRow& row) { return DatedPlace(import, row); };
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

// A pool's highest value missing from a long part of the file: the game's range changed within
// the draws file's (Mega Millions' gold ball ran 1 … 25, then 1 … 24, and a draws file of 1 … 25
// holds both). A fair draw holds the value with the chance balls / value; none of it where e^-5
// draws with it are expected happens about once in 150 files. Said, not refused.
constexpr double kExpectedWithin = 5.0;

std::optional<TRangeChange> ChangeWithin(std::span<const uint16_t> highs, int balls, int& top,
                                         double& expected) {
  top = highs.empty() ? 0 : *std::ranges::max_element(highs);
  if (top <= balls) return std::nullopt;
  const auto held = [&](uint16_t high) { return high == top; };
  const auto valued = [](uint16_t high) { return high > 0; };
  const size_t first = static_cast<size_t>(std::ranges::find_if(highs, held) - highs.begin());
  const size_t last = highs.size() - 1 -
                      static_cast<size_t>(std::ranges::find_if(highs.rbegin(), highs.rend(), held) -
                                          highs.rbegin());
  const auto count = [&](size_t from, size_t to) {
    return std::count_if(highs.begin() + static_cast<std::ptrdiff_t>(from),
                         highs.begin() + static_cast<std::ptrdiff_t>(to), valued);
  };
  const int64_t before = count(0, first), after = count(last + 1, highs.size());
  expected = static_cast<double>(std::max(before, after)) * balls / top;
  if (expected < kExpectedWithin) return std::nullopt;
  TRangeChange change;
  change.FitsAfter = after >= before;
  change.Last = change.FitsAfter ? last : first - 1;
  change.Next = change.FitsAfter ? last + 1 : first;
  while (!valued(highs[change.Next])) ++change.Next;
  while (!valued(highs[change.Last])) --change.Last;
  const auto highest = [&](size_t from, size_t to) {
    return static_cast<int>(*std::max_element(highs.begin() + static_cast<std::ptrdiff_t>(from),
                                              highs.begin() + static_cast<std::ptrdiff_t>(to)));
  };
  change.HighBefore = highest(0, change.Last + 1);
  change.HighAfter = highest(change.Next, highs.size());
  return change;
}

void SayChangeWithin(TImport& import, const TReadRows& read, int pool,
                     std::span<const uint16_t> highs, int balls, int limit) {
  int top = 0;
  double expected = 0;
  const std::optional<TRangeChange> change = ChangeWithin(highs, balls, top, expected);
  if (!change) return;
  AddProblem(import, TImportProblem::Warning, [&] {
    const TReadRow& last = read.Rows[change->Last];
    const TReadRow& next = read.Rows[change->Next];
    const auto at = [&](const TReadRow& row) { return DatedPlace(import, row); };
    const QString text =
        pool == 1
            ? TText::tr(
                  "The second pool's highest value is %1 up to %2 and %3 from %4 on, where "
                  "about %5 draws with a %6 were expected: the game's range may have changed "
                  "there, though 1 … %7 holds both parts (take the part of one game if it "
                  "did)")
            : TText::tr(
                  "The balls' highest value is %1 up to %2 and %3 from %4 on, where about "
                  "%5 draws with a %6 were expected: the game's range may have changed there, "
                  "though 1 … %7 holds both parts (take the part of one game if it did)");
    return text.arg(change->HighBefore)
        .arg(at(last))
        .arg(change->HighAfter)
        .arg(at(next))
        .arg(expected, 0, 'f', 1)
        .arg(top)
        .arg(limit);
  });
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

}  // namespace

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
    if (!change) {
      SayChangeWithin(import, read, pool, highs,
                      pool == 0 ? options.BallsInDraw : options.Second.BallsInDraw, limit);
      continue;
    }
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

}  // namespace import_rows
