/*
 * Reads a lottery's game from its draws file name (K balls of N, and optionally K2 of N2 after a
 * "+"), explains why a name is refused, checks a table of draw rows and loads a draws file into a
 * TLottery. ReadLotteryFromFileName has to run before LoadDraws, because validation uses
 * BallsInDraw, MaxBall and Second. Each row holds its draw number first, then the main-pool balls,
 * then any second-pool balls. LoadDraws stamps and reads the file, and ValidateDraws reports only
 * the first fault through the host. The rows then become Tirazhi (split into SecondDraws for a
 * two-pool game), or they go back to the caller as FaultyRows for the editor.
 */
#include "engine/lottery/Lottery.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <utility>

#include "engine/base/AtomicWrite.h"
#include "engine/base/Host.h"
#include "engine/base/Language.h"
#include "engine/base/ManualFile.h"
#include "engine/base/NumbersInText.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/SecondPool.h"
#include "engine/lottery/TextRows.h"

using namespace Qt::StringLiterals;

namespace {

// Parts the lines of every message built here; the translated texts use "\r" the same way.
constexpr QChar kCR = u'\r';
constexpr QChar kQuote = u'"';

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Lottery)
};

// Opens a row's fault message; the fault text itself follows it.
QString LineAndDraw(int64_t line, int32_t draw) {
  return TText::tr("Error at line %1: (Draw number %2), ").arg(line).arg(draw);
}

QString LoadFailedMessage() {
  return TText::tr(
      "Error in source data. The draw results not loaded.\rCorrect the error and click button "
      "Save.");
}

QString Quoted(const QString& text) { return kQuote + text + kQuote; }

QString TooLargeNumberNote() {
  return TText::tr("This line holds a number above 2147483647: it is too large and was not read.");
}

// The file name without folder and last extension, which gives the lottery.
QString BaseName(const QString& path) {
  // Only the last extension is cut: "a.b.txt" gives "a.b", and "5x69+1x26 powerball.txt" gives
  // "5x69+1x26 powerball".
  QString name = QFileInfo(path).fileName();
  if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0) name.truncate(dot);
  return name;
}

const QRegularExpression& PoolsOfName() {
  // Skips leading non-digits, then matches K, a separator and N, then "+", then captures K2 and N2
  // around a separator ("x", "X", Cyrillic "х"/"Х", "×", "*", "/", "из" or "of"). "5x69+1x26
  // powerball" captures 1 and 26. The static object is built once and then reused.
  static const QRegularExpression pools(
      u"^[^0-9]*[0-9]+[^0-9]+[0-9]+\\s*\\+\\s*([0-9]+)\\s*(?:[xXхХ×*/]|из|of)\\s*([0-9]+)"_s);
  return pools;
}

// A "+" right after the main pool that starts another pool but gives none ("5x69+x26",
// "5x69++1x26", "5x69+1 ball"): a name not understood, not a game of one pool.
bool SecondPoolNotRead(const QString& name) {
  // Matches any "+" after N that is followed by a digit, another "+", a separator or "из"/"of". A
  // word after it, as in "6x49 + lotto", does not match, so such a name is read as a one-pool
  // game.
  static const QRegularExpression started(
      u"^[^0-9]*[0-9]+[^0-9]+[0-9]+\\s*\\+\\s*(?:[0-9+xXхХ×*/]|из|of)"_s);
  return !PoolsOfName().match(name).hasMatch() && started.match(name).hasMatch();
}

// "+ K2xN2" right after the first two numbers of a name: the second pool, or none.
TSecondPool SecondPoolOfName(const QString& name) {
  const QRegularExpressionMatch match = PoolsOfName().match(name);
  // {-1, 0} marks a started but unreadable pool, which ValidPool refuses so IsValid fails. The
  // default TSecondPool{} means the game has no second pool.
  if (!match.hasMatch()) return SecondPoolNotRead(name) ? TSecondPool{-1, 0} : TSecondPool{};
  bool fits = false;
  // toInt clears fits when a run overflows int, so N2 is read only when K2 fits.
  const int balls = match.captured(1).toInt(&fits);
  const int maxBall = fits ? match.captured(2).toInt(&fits) : 0;
  // A number too large to read gives a pool that IsValid refuses.
  return fits ? TSecondPool{balls, maxBall} : TSecondPool{-1, 0};
}

bool ValidPool(int balls, int maxBall) {
  // The pool must hold strictly fewer balls than its highest ball: 6 of 49 passes, 49 of 49 and 0
  // of 49 do not.
  return balls > 0 && maxBall > 0 && balls < maxBall && maxBall <= kMaxBallLimit;
}

}  // namespace

QString FileNotFoundMessage(const QString& path) {
  return TText::tr(
             "The draw results file is not found \"%1\"\rEnter the draw results to the table "
             "\"In draw order\" and click button Save.")
      .arg(path);
}

bool TLottery::ReadLotteryFromFileName(const QString& path) {
  Name = BaseName(path);
  // Only the first two numbers give the game: "6x49 lotto 2" keeps K = 6 and N = 49.
  const iArray numbers = ExtractNumbers(Name);
  BallsInDraw = numbers.size() >= 2 ? numbers[0] : 0;
  MaxBall = numbers.size() >= 2 ? numbers[1] : 0;
  Second = SecondPoolOfName(Name);
  // An invalid name leaves no half-read game: both pools are reset and only Name is kept.
  if (!IsValid()) {
    BallsInDraw = 0;
    MaxBall = 0;
    Second = {};
  }
  return IsValid();
}

bool TLottery::IsValid() const {
  // A default second pool means one pool; any other value must itself be a valid pool.
  return ValidPool(BallsInDraw, MaxBall) &&
         (Second == TSecondPool{} || ValidPool(Second.BallsInDraw, Second.MaxBall));
}

QString TLottery::WindowCaption() const {
  return QString::fromUtf16(kProgramTitle) + u" -- "_s + TText::tr("Lottery \"%1\"").arg(Name);
}

QString TLottery::GameText() const {
  // "5 of 69 + 1 of 26" for a two-pool game, "6 of 49" for a one-pool game.
  return Second.Has() ? TText::tr("%1 of %2 + %3 of %4")
                            .arg(BallsInDraw)
                            .arg(MaxBall)
                            .arg(Second.BallsInDraw)
                            .arg(Second.MaxBall)
                      : TText::tr("%1 of %2").arg(BallsInDraw).arg(MaxBall);
}

void TLottery::UpdateLottoClass() {
  // Depends on MaxBall alone: 49 gives 1, 36 gives 2, and 69 or 20 give 0.
  if (MaxBall >= 40 && MaxBall <= 50)
    LottoClass = 1;
  else if (MaxBall >= 30 && MaxBall <= 39)
    LottoClass = 2;
  else
    LottoClass = 0;
}

void TLottery::SetDrawRange() {
  // With no rows (or an empty first or last row) the first draw and the next draw to enter are
  // both 1.
  if (Tirazhi.empty() || Tirazhi.front().empty() || Tirazhi.back().empty()) {
    FirstTira = 1;
    NewTira = 1;
    return;
  }
  // For rows numbered 100 to 250, FirstTira is 100 and NewTira is 251.
  FirstTira = Tirazhi.front()[0];
  // A checked table never ends with the largest draw number; clamp for unchecked ones.
  const int64_t next = static_cast<int64_t>(Tirazhi.back()[0]) + 1;
  // A last draw number of 2147483647 would overflow int when one is added, so the int64 sum is
  // clamped to int's maximum.
  NewTira = static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}

std::span<const int32_t> TLottery::DrawBallsView(int64_t n) const {
  if (Tirazhi.empty() || Tirazhi.front().empty()) return {};
  // Draw numbers in the table count on by one, so a draw's row is its offset from the first: when
  // the first draw is 100, draw 103 is row 3.
  const int64_t index = n - Tirazhi.front()[0];
  if (index < 0 || index >= static_cast<int64_t>(Tirazhi.size())) return {};
  const iArray& row = At(Tirazhi, index);
  if (row.size() < 2) return {};
  // Drops the draw number and views the balls in place, so the span lasts only while Tirazhi is
  // unchanged. A draw outside the table, or a row without balls, gives an empty span.
  return std::span<const int32_t>(row).subspan(1);
}

iArray TLottery::DrawBalls(int n) const {
  // Copies the balls into a new array, so the result stays valid after Tirazhi changes.
  const std::span<const int32_t> balls = DrawBallsView(n);
  return iArray(balls.begin(), balls.end());
}

int TLottery::CountHitsInDraw(const iArray& values, int n) const {
  // A draw outside the table is compared against an empty list of balls.
  return CountCommon(values, DrawBalls(n));
}

// The first digit run of the name past 2147483647, among its first two runs; empty if none.
QString TooLargeNameNumber(const QString& path) {
  static const QRegularExpression run(u"[0-9]+"_s);
  auto runs = run.globalMatch(BaseName(path));
  // Only the first two runs are checked, since they are K and N: "6x99999999999 lotto" returns
  // "99999999999". A later run that is too large does not count here.
  for (int i = 0; i < 2 && runs.hasNext(); ++i) {
    QString digits = runs.next().captured();
    bool fits = false;
    digits.toInt(&fits);
    if (!fits) return digits;
  }
  return {};
}

TFileNameFault FileNameFault(const QString& path) {
  // The checks run in order and the first one that fails is returned; together they refuse exactly
  // the names that leave IsValid false after ReadLotteryFromFileName.
  if (!TooLargeNameNumber(path).isEmpty()) return TFileNameFault::NumberTooLarge;
  const iArray numbers = ExtractNumbers(BaseName(path));
  if (numbers.size() < 2) return TFileNameFault::FewerThanTwoNumbers;
  if (numbers[0] <= 0 || numbers[1] <= 0) return TFileNameFault::ZeroNumber;
  if (numbers[0] >= numbers[1]) return TFileNameFault::BallsNotBelowMax;
  if (numbers[1] > kMaxBallLimit) return TFileNameFault::MaxBallTooLarge;
  // A second pool that is not the default was either read or only started. SecondPoolNotRead tells
  // these apart, so an unreadable "+" part gets its own message.
  if (const TSecondPool second = SecondPoolOfName(BaseName(path));
      second != TSecondPool{} && !ValidPool(second.BallsInDraw, second.MaxBall))
    return SecondPoolNotRead(BaseName(path)) ? TFileNameFault::SecondPoolNotRead
                                             : TFileNameFault::SecondPool;
  return TFileNameFault::None;
}

QString FileNameErrorMessage(const QString& path) {
  QString message =
      TText::tr("File name error.\rRename source data file as described in the Help %1.")
          .arg(Quoted(ManualFileName(CurrentLanguage())));
  // K and N are taken again here only to be shown in the texts; a missing number is shown as 0.
  const iArray numbers = ExtractNumbers(BaseName(path));
  const int k = numbers.size() > 0 ? numbers[0] : 0;
  const int n = numbers.size() > 1 ? numbers[1] : 0;
  switch (FileNameFault(path)) {
    case TFileNameFault::None:
      break;
    case TFileNameFault::NumberTooLarge:
      return message + kCR +
             TText::tr("The number %1 in the name is too large: the highest ball is at most %2.")
                 .arg(TooLargeNameNumber(path))
                 .arg(kMaxBallLimit);
    case TFileNameFault::FewerThanTwoNumbers:
      return message + kCR +
             TText::tr(
                 "The name %1 holds fewer than two numbers: the first is the balls per "
                 "draw, the second the highest ball (\"6x49 lotto.txt\").")
                 .arg(Quoted(BaseName(path)));
    case TFileNameFault::ZeroNumber:
      return message + kCR +
             TText::tr("The balls per draw (K = %1) and the highest ball (N = %2) must be above 0.")
                 .arg(k)
                 .arg(n);
    case TFileNameFault::BallsNotBelowMax:
      return message + kCR +
             TText::tr("The balls per draw (K = %1) must be fewer than the highest ball (N = %2).")
                 .arg(k)
                 .arg(n);
    case TFileNameFault::MaxBallTooLarge:
      return message + kCR +
             TText::tr("The highest ball (N = %1) must be at most %2.").arg(n).arg(kMaxBallLimit);
    case TFileNameFault::SecondPool:
      return message + kCR +
             TText::tr(
                 "The second pool after \"+\" takes K2 balls of N2 (\"5x69+1x26 powerball.txt\"): "
                 "K2 above 0 and below N2, N2 at most %1.")
                 .arg(kMaxBallLimit);
    case TFileNameFault::SecondPoolNotRead:
      return message + kCR +
             TText::tr(
                 "The name %1 is not understood: a \"+\" after the first two numbers starts a "
                 "second pool, K2 balls of N2, written right after it (\"5x69+1x26 "
                 "powerball.txt\").")
                 .arg(Quoted(BaseName(path)));
  }
  // A valid name falls through to here and gets the general message alone.
  return message;
}

namespace {

// Chooses how a fault names the pool: Only for a one-pool game, Main or Second for a two-pool
// game.
enum class TPoolKind { Only, Main, Second };

// The fault of the balls row[from .. from + count - 1] of one pool, or empty: a ball outside
// 1..maxBall or a ball repeated. seen holds each ball's row stamp (maxBall <= kMaxBallLimit).
QString PoolFault(const iArray& row, size_t from, int count, int maxBall, TPoolKind kind,
                  std::array<int32_t, kMaxBallLimit + 1>& seen, int32_t stamp) {
  // The first pass checks only the range, so that the second pass can use each ball as an index
  // into seen.
  for (size_t i = from; i < from + static_cast<size_t>(count); ++i) {
    const int32_t ball = row[i];
    if (ball < 1 || ball > maxBall) {
      switch (kind) {
        case TPoolKind::Only:
          return TText::tr("There is a number out of range 1 - %1.").arg(maxBall);
        case TPoolKind::Main:
          return TText::tr("There is a main-pool number out of range 1 - %1.").arg(maxBall);
        case TPoolKind::Second:
          return TText::tr("There is a second-pool number out of range 1 - %1.").arg(maxBall);
      }
    }
  }
  // Every ball is in 1..maxBall by now: a ball seen before in this pool is marked with it.
  iArray sorted;
  // A maxBall above the size of seen cannot index it, so the balls are compared in a sorted copy
  // instead: equal neighbours are repeats.
  if (maxBall > kMaxBallLimit) {
    sorted.assign(row.begin() + static_cast<std::ptrdiff_t>(from),
                  row.begin() + static_cast<std::ptrdiff_t>(from) + count);
    std::sort(sorted.begin(), sorted.end());
  }
  for (size_t i = from; i < from + static_cast<size_t>(count); ++i) {
    const bool repeated = maxBall > kMaxBallLimit
                              ? i > from && sorted[i - from] == sorted[i - from - 1]
                              : std::exchange(At(seen, row[i]), stamp) == stamp;
    if (repeated) {
      switch (kind) {
        case TPoolKind::Only:
          return TText::tr("There are same numbers.");
        case TPoolKind::Main:
          return TText::tr("There are same numbers in the main pool.");
        case TPoolKind::Second:
          return TText::tr("There are same numbers in the second pool.");
      }
    }
  }
  return {};
}

// The fault of a row's count of balls, or empty.
QString CountFault(int64_t balls, int ballsInDraw, TSecondPool second) {
  // For 5 of 69 + 1 of 26 a row needs 6 balls. A row with 5 gives "Numbers less than 6: 5 of the
  // main pool, then 1 of the second pool."
  const int expected = ballsInDraw + second.BallsInDraw;
  if (balls == expected) return {};
  if (!second.Has()) {
    return balls > expected ? TText::tr("Numbers more than %1.").arg(expected)
                            : TText::tr("Numbers less than %1.").arg(expected);
  }
  return (balls > expected
              ? TText::tr("Numbers more than %1: %2 of the main pool, then %3 of the second pool.")
              : TText::tr("Numbers less than %1: %2 of the main pool, then %3 of the second pool."))
      .arg(expected)
      .arg(ballsInDraw)
      .arg(second.BallsInDraw);
}

// The fault of a draw number after the one before, or empty.
QString DrawNumberFault(size_t r, int32_t draw, int64_t previous) {
  if (draw > kMaxDrawNumber) {
    return TText::tr(
               "A draw number is at most %1, so that the draws before and after it have numbers.")
        .arg(kMaxDrawNumber);
  }
  // Only the first row may start at any number up to kMaxDrawNumber. After draw 120, draw 122
  // gives "The draw before is 120, so this one must be 121."
  if (r > 0 && draw != previous + 1) {
    return TText::tr("The draw before is %1, so this one must be %2.")
        .arg(previous)
        .arg(previous + 1);
  }
  return {};
}

}  // namespace

bool ValidateDraws(const iArray2D& table, int ballsInDraw, int maxBall, THost& host,
                   std::span<const int64_t> rowsWithTooLargeNumbers, TSecondPool second,
                   std::span<const TNegativeNumber> negativeNumbers) {
  // An empty table fails without a message of its own; LoadDraws has already said why.
  if (table.empty()) return false;
  // The first fault's message, with the note when its row lost a number too large to read.
  auto fault = [&](size_t row, const QString& message) {
    // binary_search requires rowsWithTooLargeNumbers to be sorted by row.
    const bool lost = std::binary_search(rowsWithTooLargeNumbers.begin(),
                                         rowsWithTooLargeNumbers.end(), static_cast<int64_t>(row));
    host.ShowMessage(lost ? message + kCR + TooLargeNumberNote() : message);
    return false;
  };
  int64_t previous = 0;
  std::array<int32_t, kMaxBallLimit + 1> seenInRow{};  // the row (and pool) stamp of each ball
  for (size_t r = 0; r < table.size(); ++r) {
    const iArray& row = table[r];
    const int64_t line = static_cast<int64_t>(r) + 1;
    // A row without elements (never produced by the reader) counts as draw 0 without balls.
    const int32_t draw = row.empty() ? 0 : row[0];
    // Walking forward skips the negatives of earlier rows, which relies on negativeNumbers being
    // in ascending row order. A negative number is reported before any other fault of its row.
    while (!negativeNumbers.empty() && negativeNumbers.front().Row < static_cast<int64_t>(r))
      negativeNumbers = negativeNumbers.subspan(1);
    if (!negativeNumbers.empty() && negativeNumbers.front().Row == static_cast<int64_t>(r))
      return fault(r, TText::tr("Error at line %1: %2 is a negative number; draw numbers and "
                                "balls are 1 or more (a \"-\" between two numbers only parts "
                                "them).")
                          .arg(line)
                          .arg(negativeNumbers.front().Value));
    // Draw numbers are bounded so that every draw an analysis counts from T (T - H, T + 1,
    // the rows of the draws map) still has a number; the message says why.
    if (const QString reason = DrawNumberFault(r, draw, previous); !reason.isEmpty()) {
      return fault(r, TText::tr("Error at line %1: Draw number error %2").arg(line).arg(draw) +
                          kCR + reason);
    }
    // previous is int64, so previous + 1 in DrawNumberFault cannot overflow when a draw is at
    // int's maximum.
    previous = draw;
    const int64_t balls = row.empty() ? 0 : static_cast<int64_t>(row.size()) - 1;
    if (const QString count = CountFault(balls, ballsInDraw, second); !count.isEmpty())
      return fault(r, LineAndDraw(line, draw) + count);
    // Two stamps a row, one per pool, so that a second-pool ball may equal a main one.
    const auto stamp =
        static_cast<int32_t>((2 * r) % (std::numeric_limits<int32_t>::max() - 1)) + 1;
    // The main pool is row[1 .. K]; the second pool follows at row[K + 1 .. K + K2].
    QString pool = PoolFault(row, 1, ballsInDraw, maxBall,
                             second.Has() ? TPoolKind::Main : TPoolKind::Only, seenInRow, stamp);
    if (pool.isEmpty() && second.Has()) {
      pool = PoolFault(row, 1 + static_cast<size_t>(ballsInDraw), second.BallsInDraw,
                       second.MaxBall, TPoolKind::Second, seenInRow, stamp + 1);
    }
    // A fault in the main pool is reported before the second pool is checked.
    if (!pool.isEmpty()) return fault(r, LineAndDraw(line, draw) + pool);
  }
  return true;
}

TDrawsLoad LoadDraws(TLottery& lottery, const QString& path, THost& host) {
  // Stamping first means that a change made during the read leaves a stamp that no longer matches
  // the file.
  lottery.Stamp = StampOf(path);  // before the reading: a change during it is a change
  TDrawRows rows;
  QString reason;
  // A failed read leaves rows empty, so validation also fails and LoadFailedMessage follows the
  // reader's own message.
  const TReadFault read = ReadTextRows(path, rows, reason);
  // A file the reader refused is loaded as a file without lines.
  if (read != TReadFault::None)
    host.ShowMessage(ReadFaultMessage(read, path, reason, TTextFile::Draws));
  else if (rows.Rows.empty())
    host.ShowMessage(TText::tr("The draws file \"%1\" holds no draw: it is empty.").arg(path));

  TDrawsLoad load;
  // Cleared on every load, so a failed load keeps no second pool from an earlier history.
  lottery.SecondDraws.clear();
  if (ValidateDraws(rows.Rows, lottery.BallsInDraw, lottery.MaxBall, host,
                    rows.RowsWithTooLargeNumbers, lottery.Second, rows.NegativeNumbers)) {
    lottery.Tirazhi = std::move(rows.Rows);
    lottery.LfLineEnds = rows.LfLineEnds;
    if (lottery.Second.Has()) SplitPools(lottery.Tirazhi, lottery.BallsInDraw, lottery.SecondDraws);
  } else {
    lottery.Tirazhi.clear();
    load.FaultyRows = std::move(rows.Rows);  // for the editor, so a faulty history can be corrected
    // Puts each negative number back into its cell in the faulty rows, so the editor shows it as
    // the file holds it.
    for (const TNegativeNumber& negative : rows.NegativeNumbers)  // shown as written
      At(At(load.FaultyRows, negative.Row), negative.Column) = negative.Value;
    host.ShowMessage(LoadFailedMessage());
  }
  return load;
}

// "\r" parts the question into two lines, as in the other messages.
QString UnsavedDrawsQuestion() {
  return TText::tr("The draws in the editor have unsaved changes.\rSave them before going on?");
}
