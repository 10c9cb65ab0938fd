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
#include "engine/base/NumbersInText.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/TextRows.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kCR = u'\r';
constexpr QChar kQuote = u'"';

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Lottery)
};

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
  QString name = QFileInfo(path).fileName();
  if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0) name.truncate(dot);
  return name;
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
  const iArray numbers = ExtractNumbers(Name);
  BallsInDraw = numbers.size() >= 2 ? numbers[0] : 0;
  MaxBall = numbers.size() >= 2 ? numbers[1] : 0;
  if (!IsValid()) {
    BallsInDraw = 0;
    MaxBall = 0;
  }
  return IsValid();
}

bool TLottery::IsValid() const {
  return BallsInDraw > 0 && MaxBall > 0 && BallsInDraw < MaxBall && MaxBall <= kMaxBallLimit;
}

QString TLottery::WindowCaption() const {
  return QString::fromUtf16(kProgramTitle) + u" -- Lottery "_s + kQuote + Name + kQuote;
}

void TLottery::UpdateLottoClass() {
  if (MaxBall >= 40 && MaxBall <= 50)
    LottoClass = 1;
  else if (MaxBall >= 30 && MaxBall <= 39)
    LottoClass = 2;
  else
    LottoClass = 0;
}

void TLottery::SetDrawRange() {
  if (Tirazhi.empty() || Tirazhi.front().empty() || Tirazhi.back().empty()) {
    FirstTira = 1;
    NewTira = 1;
    return;
  }
  FirstTira = Tirazhi.front()[0];
  // A checked table never ends with the largest draw number; clamp for unchecked ones.
  const int64_t next = static_cast<int64_t>(Tirazhi.back()[0]) + 1;
  NewTira = static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
}

std::span<const int32_t> TLottery::DrawBallsView(int64_t n) const {
  if (Tirazhi.empty() || Tirazhi.front().empty()) return {};
  const int64_t index = n - Tirazhi.front()[0];
  if (index < 0 || index >= static_cast<int64_t>(Tirazhi.size())) return {};
  const iArray& row = At(Tirazhi, index);
  if (row.size() < 2) return {};
  return std::span<const int32_t>(row).subspan(1);
}

iArray TLottery::DrawBalls(int n) const {
  const std::span<const int32_t> balls = DrawBallsView(n);
  return iArray(balls.begin(), balls.end());
}

int TLottery::CountHitsInDraw(const iArray& values, int n) const {
  return CountCommon(values, DrawBalls(n));
}

// The first digit run of the name past 2147483647, among its first two runs; empty if none.
QString TooLargeNameNumber(const QString& path) {
  static const QRegularExpression run(u"[0-9]+"_s);
  auto runs = run.globalMatch(BaseName(path));
  for (int i = 0; i < 2 && runs.hasNext(); ++i) {
    QString digits = runs.next().captured();
    bool fits = false;
    digits.toInt(&fits);
    if (!fits) return digits;
  }
  return {};
}

TFileNameFault FileNameFault(const QString& path) {
  if (!TooLargeNameNumber(path).isEmpty()) return TFileNameFault::NumberTooLarge;
  const iArray numbers = ExtractNumbers(BaseName(path));
  if (numbers.size() < 2) return TFileNameFault::FewerThanTwoNumbers;
  if (numbers[0] <= 0 || numbers[1] <= 0) return TFileNameFault::ZeroNumber;
  if (numbers[0] >= numbers[1]) return TFileNameFault::BallsNotBelowMax;
  if (numbers[1] > kMaxBallLimit) return TFileNameFault::MaxBallTooLarge;
  return TFileNameFault::None;
}

QString FileNameErrorMessage(const QString& path) {
  QString message =
      TText::tr("File name error.\rRename source data file as described in the Help %1.")
          .arg(Quoted(u"Lotrix. Описание.pdf"_s));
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
  }
  return message;
}

bool ValidateDraws(const iArray2D& table, int ballsInDraw, int maxBall, THost& host,
                   std::span<const int64_t> rowsWithTooLargeNumbers) {
  if (table.empty()) return false;
  // The first fault's message, with the note when its row lost a number too large to read.
  auto fault = [&](size_t row, const QString& message) {
    const bool lost = std::binary_search(rowsWithTooLargeNumbers.begin(),
                                         rowsWithTooLargeNumbers.end(), static_cast<int64_t>(row));
    host.ShowMessage(lost ? message + kCR + TooLargeNumberNote() : message);
    return false;
  };
  int64_t previous = 0;
  iArray sorted;
  std::array<int32_t, kMaxBallLimit + 1> seenInRow{};  // the row stamp of each ball
  for (size_t r = 0; r < table.size(); ++r) {
    const iArray& row = table[r];
    const int64_t line = static_cast<int64_t>(r) + 1;
    // A row without elements (never produced by the reader) counts as draw 0 without balls.
    const int32_t draw = row.empty() ? 0 : row[0];
    // Draw numbers are bounded so that every draw an analysis counts from T (T - H, T + 1,
    // the rows of the draws map) still has a number; the message says why.
    if ((r > 0 && draw != previous + 1) || draw > kMaxDrawNumber) {
      const QString reason =
          draw > kMaxDrawNumber
              ? TText::tr(
                    "A draw number is at most %1, so that the draws before and after it "
                    "have numbers.")
                    .arg(kMaxDrawNumber)
              : TText::tr("The draw before is %1, so this one must be %2.")
                    .arg(previous)
                    .arg(previous + 1);
      return fault(r, TText::tr("Error at line %1: Draw number error %2").arg(line).arg(draw) +
                          kCR + reason);
    }
    previous = draw;
    const int64_t balls = row.empty() ? 0 : static_cast<int64_t>(row.size()) - 1;
    if (balls > ballsInDraw) {
      return fault(r,
                   LineAndDraw(line, draw) + TText::tr("Numbers more than %1.").arg(ballsInDraw));
    }
    if (balls < ballsInDraw) {
      return fault(r,
                   LineAndDraw(line, draw) + TText::tr("Numbers less than %1.").arg(ballsInDraw));
    }
    for (int64_t i = 1; i <= balls; ++i) {
      const int32_t ball = At(row, i);
      if (ball < 1 || ball > maxBall) {
        return fault(r, LineAndDraw(line, draw) +
                            TText::tr("There is a number out of range 1 - %1.").arg(maxBall));
      }
    }
    if (balls > 1) {
      // Every ball is in 1..maxBall by now: a ball seen before in this row is marked with it.
      bool repeated = false;
      if (maxBall <= kMaxBallLimit) {
        const int32_t stamp = static_cast<int32_t>(r % std::numeric_limits<int32_t>::max()) + 1;
        for (int64_t i = 1; i <= balls && !repeated; ++i) {
          int32_t& seen = At(seenInRow, row[static_cast<size_t>(i)]);
          repeated = seen == stamp;
          seen = stamp;
        }
      } else {
        sorted.assign(row.begin() + 1, row.end());
        std::sort(sorted.begin(), sorted.end());
        repeated = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
      }
      if (repeated) return fault(r, LineAndDraw(line, draw) + TText::tr("There are same numbers."));
    }
  }
  return true;
}

TDrawsLoad LoadDraws(TLottery& lottery, const QString& path, THost& host) {
  lottery.Stamp = StampOf(path);  // before the reading: a change during it is a change
  TDrawRows rows;
  QString reason;
  const TReadFault read = ReadTextRows(path, rows, reason);
  // A file the reader refused is loaded as a file without lines.
  if (read != TReadFault::None)
    host.ShowMessage(ReadFaultMessage(read, path, reason, TTextFile::Draws));
  else if (rows.Rows.empty())
    host.ShowMessage(TText::tr("The draws file \"%1\" holds no draw: it is empty.").arg(path));

  TDrawsLoad load;
  if (ValidateDraws(rows.Rows, lottery.BallsInDraw, lottery.MaxBall, host,
                    rows.RowsWithTooLargeNumbers)) {
    lottery.Tirazhi = std::move(rows.Rows);
    lottery.LfLineEnds = rows.LfLineEnds;
  } else {
    lottery.Tirazhi.clear();
    load.FaultyRows = std::move(rows.Rows);  // for the editor, so a faulty history can be corrected
    host.ShowMessage(LoadFailedMessage());
  }
  return load;
}

QString UnsavedDrawsQuestion() {
  return TText::tr("The draws in the editor have unsaved changes.\rSave them before going on?");
}
