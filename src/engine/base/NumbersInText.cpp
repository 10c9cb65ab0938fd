/*
 * Reads digit runs out of text as 32-bit integers and moves tables of such integers between text
 * and rows. ExtractRuns is the single scanner behind ExtractNumbers and ExtractSignedNumbers, and
 * both row readers pass each line to ExtractNumbers. RowsToText writes rows in a form those
 * readers read back unchanged.
 */
#include "engine/base/NumbersInText.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Only ASCII '0'..'9' count, so any other Unicode digit ends a run like any other character.
bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Walks the digit runs of a text; `signedRuns` lets a minus sign right before a run negate it.
iArray ExtractRuns(QStringView text, bool signedRuns) {
  // The value is built in 64 bits, so the digit that passes the limit is caught before anything
  // can wrap: "2147483648" exceeds kMax and that whole run is dropped.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  iArray result;
  int64_t value = 0;
  bool inRun = false, overflow = false, negative = false;
  auto finish = [&] {
    if (inRun && !overflow) result.push_back(static_cast<int32_t>(negative ? -value : value));
    inRun = overflow = negative = false;
    value = 0;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      if (!inRun) {
        inRun = true;
        // The sign is fixed at a run's first digit by the character just before it; in signed mode
        // "a-5" reads as -5.
        negative = signedRuns && i > 0 && text[i - 1] == u'-';
      }
      if (!overflow) {
        value = value * 10 + (c.unicode() - u'0');
        // Dropped when the run ends; no further growth. -2147483648 still fits.
        if (value > kMax + (negative ? 1 : 0)) overflow = true;
      }
    } else {
      finish();
    }
  }
  finish();
  return result;
}

}  // namespace

iArray ExtractNumbers(QStringView text) { return ExtractRuns(text, false); }

iArray ExtractSignedNumbers(QStringView text) { return ExtractRuns(text, true); }

QStringList SplitLines(QStringView text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A CR LF pair counts as one break. A text ending in a break gives no empty last line ("a\n"
    // gives ["a"]), but an empty line inside is kept as "" ("a\n\nb" gives ["a", "", "b"]).
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start).toString());
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start).toString());
  return lines;
}

iArray2D TextToRows(const QStringList& lines) {
  iArray2D rows;
  rows.reserve(static_cast<size_t>(lines.size()));
  for (const QString& line : lines) {
    iArray row = ExtractNumbers(line);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

iArray2D TextToRows(QStringView text, int64_t limit, bool* more) {
  iArray2D rows;
  if (more != nullptr) *more = false;
  qsizetype start = 0;
  // The line from start to end: a row when it holds a number; false when one is too many.
  auto take = [&](qsizetype end) {
    iArray row = ExtractNumbers(text.mid(start, end - start));
    if (row.empty()) return true;
    // Only lines holding numbers count toward the limit, so *more is set only by a further line
    // with numbers; blank lines past the limit leave it false, and a limit of 0 sets it at the
    // first line with numbers.
    if (static_cast<int64_t>(rows.size()) >= limit) {
      if (more != nullptr) *more = true;
      return false;
    }
    rows.push_back(std::move(row));
    return true;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    if (!take(i)) return rows;
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) take(text.size());
  return rows;
}

QString RowsToText(const iArray2D& rows) {
  QString text;
  for (const iArray& row : rows) {
    for (int32_t v : row) {
      text += QString::number(v);
      text += u' ';
    }
    // Every row ends in CR LF, the last one included, and an empty row gives a bare line break.
    text += u"\r\n"_s;
  }
  return text;
}

QString DecimalText(double value, int decimals, QChar separator) {
  QString text = QString::number(value, 'f', decimals);
  if (separator != u'.') text.replace(u'.', separator);
  return text;
}
