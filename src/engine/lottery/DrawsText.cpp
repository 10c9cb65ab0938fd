// The written forms of a draw history: the editor's texts (as drawn and sorted, the newest rows
// that fit), the text saved from the editor, and the available-balls field.
#include <QCoreApplication>
#include <algorithm>
#include <string_view>

#include "engine/base/NumbersInText.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/SecondPool.h"

using namespace Qt::StringLiterals;

namespace {

// Writes value right-aligned in `width` characters (a wider number in full) at p.
char16_t* WritePadded(char16_t* p, int32_t value, int width) {
  char16_t digits[12];
  int n = 0;
  uint32_t v = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (value < 0) digits[n++] = u'-';
  for (int i = n; i < width; ++i) *p++ = u' ';
  while (n > 0) *p++ = digits[--n];
  return p;
}

}  // namespace

void AppendDraws(QString& out, const iArray2D& table, size_t first, size_t end, TBallOrder order,
                 QStringView lineEnd, int mainBalls) {
  iArray balls;
  for (size_t r = first; r < end && r < table.size(); ++r) {
    const iArray& row = table[r];
    if (row.empty()) continue;
    balls.assign(row.begin() + 1, row.end());
    // Where the second pool starts among the balls: past the end with one pool.
    const size_t cut =
        mainBalls > 0 ? std::min(balls.size(), static_cast<size_t>(mainBalls)) : balls.size();
    if (order == TBallOrder::Sorted) {
      std::sort(balls.begin(), balls.begin() + static_cast<std::ptrdiff_t>(cut));
      std::sort(balls.begin() + static_cast<std::ptrdiff_t>(cut), balls.end());
    }
    // Written straight into the text: no number is wider than 11 characters.
    const qsizetype start = out.size();
    out.resize(start + 11 + 3 + 11 * static_cast<qsizetype>(balls.size()) + 4 + lineEnd.size());
    char16_t* p = reinterpret_cast<char16_t*>(out.data()) + start;
    p = WritePadded(p, row[0], 5);
    for (int i = 0; i < 3; ++i) *p++ = u' ';
    for (size_t i = 0; i < balls.size(); ++i) {
      if (i == cut) {
        for (const char16_t c : std::u16string_view(u"   +")) *p++ = c;
      }
      p = WritePadded(p, balls[i], 4);
    }
    for (const QChar c : lineEnd) *p++ = c.unicode();
    out.resize(p - reinterpret_cast<char16_t*>(out.data()));
  }
}

QString ShowDraws(const iArray2D& table, TBallOrder order, int mainBalls) {
  size_t numbers = 0;
  for (const iArray& row : table) numbers += row.size();
  QString text;
  text.reserve(static_cast<qsizetype>(numbers) * 4 + static_cast<qsizetype>(table.size()) * 10);
  AppendDraws(text, table, 0, table.size(), order, u"\r\n", mainBalls);
  return text;
}

iArray2D OrderedDraws(const iArray2D& table, int mainBalls) {
  iArray2D ordered = table;
  for (iArray& row : ordered) {
    if (row.size() <= 2) continue;
    const auto cut =
        mainBalls > 0 ? std::min(row.size(), static_cast<size_t>(mainBalls) + 1) : row.size();
    std::sort(row.begin() + 1, row.begin() + static_cast<std::ptrdiff_t>(cut));
    std::sort(row.begin() + static_cast<std::ptrdiff_t>(cut), row.end());
  }
  return ordered;
}

namespace {

int Digits(int64_t value) {
  int digits = value < 0 ? 2 : 1;
  for (value = value < 0 ? -value : value; value >= 10; value /= 10) ++digits;
  return digits;
}

// The first of the newest rows whose written form fits in maxChars characters.
size_t FirstRowWithin(const iArray2D& table, int64_t maxChars, int separator) {
  int64_t chars = 0;
  for (size_t r = table.size(); r > 0; --r) {
    const iArray& row = table[r - 1];
    int64_t line = row.empty() ? 0 : std::max(5, Digits(row[0])) + 3 + 2 + separator;
    for (size_t i = 1; i < row.size(); ++i) line += std::max(4, Digits(row[i]));
    if (chars + line > maxChars) return r;
    chars += line;
  }
  return 0;
}

}  // namespace

TDrawsTexts TDrawsLoad::Texts(const TLottery& lottery, const TDrawDates& dates) const {
  const bool faulty = !FaultyRows.empty();
  const bool joined = !faulty && lottery.Second.Has();
  const iArray2D both = joined ? FileRows(lottery) : iArray2D{};
  const iArray2D& rows = faulty ? FaultyRows : joined ? both : lottery.Tirazhi;
  const int mainBalls = WrittenMainBalls(lottery);
  const size_t first = FirstRowWithin(rows, kMaxEditorChars, mainBalls > 0 ? 4 : 0);
  TDrawsTexts texts;
  texts.Rows = static_cast<int64_t>(rows.size());
  texts.ShownRows = static_cast<int64_t>(rows.size() - first);
  AppendDraws(texts.MemoTirazhi, rows, first, rows.size(), TBallOrder::AsDrawn, u"\r\n", mainBalls);
  if (!faulty && dates.empty()) {
    AppendDraws(texts.MemoTirazhiUp, rows, first, rows.size(), TBallOrder::Sorted, u"\r\n",
                mainBalls);
  } else if (!faulty) {
    for (size_t r = first; r < rows.size(); ++r) {
      if (rows[r].empty()) continue;
      AppendDraws(texts.MemoTirazhiUp, rows, r, r + 1, TBallOrder::Sorted, {}, mainBalls);
      if (const auto date = dates.find(rows[r].front()); date != dates.end())
        texts.MemoTirazhiUp += u"   "_s + date->second.toString(Qt::ISODate);
      texts.MemoTirazhiUp += u"\r\n"_s;
    }
  }
  return texts;
}

QString PartialEditorMessage(int64_t rows, int64_t shownRows) {
  return QCoreApplication::translate(
             "Lottery",
             "The history holds %1 draws, more than the draws editor holds: it shows the newest "
             "%2, read-only.\rEdit a history this long in a text editor.")
      .arg(GroupThousands(QString::number(rows)), GroupThousands(QString::number(shownRows)));
}

QString EditorTextForSave(const QString& plainText) {
  QString text;
  text.reserve(plainText.size() + plainText.count(u'\n') + 2);
  for (qsizetype start = 0; start < plainText.size();) {
    qsizetype end = plainText.indexOf(u'\n', start);
    if (end < 0) end = plainText.size();
    text += QStringView(plainText).mid(start, end - start);
    text += u"\r\n"_s;
    start = end + 1;
  }
  return text;
}

iArray AvailableBalls(const QString& fieldText, int maxBall, QString* rewrittenField) {
  iArray balls;
  for (const int32_t value : ExtractNumbers(fieldText))
    if (value >= 1 && value <= maxBall) balls.push_back(value);
  std::sort(balls.begin(), balls.end());
  balls.erase(std::unique(balls.begin(), balls.end()), balls.end());
  if (balls.empty())
    for (int ball = 1; ball <= maxBall; ++ball) balls.push_back(ball);
  if (rewrittenField != nullptr) *rewrittenField = ShowNumbersInEdit(balls);
  return balls;
}

QString ShowNumbersInEdit(const iArray& values) {
  QString text(1, u' ');
  for (const int32_t value : values) {
    text += QString::number(value);
    text += u' ';
  }
  return text;
}
