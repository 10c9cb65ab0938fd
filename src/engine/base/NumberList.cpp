#include "engine/base/NumberList.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/base/NumbersInText.h"

using namespace Qt::StringLiterals;

namespace {

using TRanges = std::vector<std::pair<int64_t, int64_t>>;

// The values of a number list as ranges, disjoint, not touching and ascending: each number
// written, and between the last number of a piece and the first of the next every whole
// number up to rangeMax (*rangeCut set when a range was cut). Pieces end after every full stop.
TRanges ListRanges(QStringView text, iArray (*extract)(QStringView), int64_t rangeMax,
                   bool* rangeCut) {
  TRanges ranges;
  bool havePrevious = false;
  int64_t previousLast = 0;
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf(u'.', start);
    end = end < 0 ? text.size() : end + 1;
    const iArray numbers = extract(text.mid(start, end - start));
    if (!numbers.empty()) {
      if (havePrevious) {
        const int64_t low = std::min<int64_t>(previousLast, numbers.front());
        const int64_t high = std::max<int64_t>(previousLast, numbers.front());
        if (high > rangeMax && rangeCut) *rangeCut = true;
        if (low <= rangeMax) ranges.emplace_back(low, std::min(high, rangeMax));
      }
      for (const int32_t v : numbers) ranges.emplace_back(v, v);
      havePrevious = true;
      previousLast = numbers.back();
    }
    if (end >= text.size()) break;
    start = end;
  }
  // Merged before anything is enumerated, so that a list costs its ranges, not its values.
  std::sort(ranges.begin(), ranges.end());
  TRanges merged;
  for (const auto& range : ranges) {
    if (!merged.empty() && range.first <= merged.back().second + 1)
      merged.back().second = std::max(merged.back().second, range.second);
    else
      merged.push_back(range);
  }
  return merged;
}

// FormatNumberList of the values of the ranges, but values beyond rangeMax one by one: they
// were written so (no range reaches there), and as a range they would not read back.
QString FormatRanges(const TRanges& ranges, int64_t rangeMax) {
  QString text;
  for (const auto& [low, high] : ranges) {
    const int64_t last = std::min(high, std::max(low, rangeMax));  // of the part as a range
    text += u' ' + QString::number(low);
    if (last == low + 1) text += u' ' + QString::number(last);
    if (last > low + 1) text += u" ... "_s + QString::number(last);
    for (int64_t v = last + 1; v <= high; ++v) text += u' ' + QString::number(v);
  }
  return text;
}

}  // namespace

iArray ParseNumberList(QStringView text, bool* rangeCut, int32_t rangeMax, QString* normal) {
  const TRanges ranges = ListRanges(text, &ExtractNumbers, rangeMax, rangeCut);
  if (normal != nullptr) *normal = FormatRanges(ranges, rangeMax);  // the text is read by now
  size_t count = 0;
  for (const auto& [low, high] : ranges) count += static_cast<size_t>(high - low + 1);
  iArray values(count);
  auto out = values.begin();
  // Counted in 64 bits: a range ending at the largest int would overflow a counter of int.
  for (const auto& [low, high] : ranges)
    for (int64_t v = low; v <= high; ++v) *out++ = static_cast<int32_t>(v);
  return values;
}

QString FormatNumberList(const iArray& values) {
  QString text;
  const size_t n = values.size();
  for (size_t i = 0; i < n; ++i) {
    const int64_t v = values[i];
    const bool inside = i > 0 && i + 1 < n && values[i - 1] == v - 1 && values[i + 1] == v + 1;
    if (inside) {
      if (!text.endsWith(u"..."_s)) text += u" ..."_s;
    } else {
      text += u' ';
      text += QString::number(v);
    }
  }
  return text;
}

TNumberRanges TNumberRanges::Parse(QStringView text) {
  TNumberRanges list;
  list.m_ranges = ListRanges(text, &ExtractSignedNumbers, INT64_MAX, nullptr);
  return list;
}

bool TNumberRanges::Contains(int64_t value) const {
  const auto after = std::upper_bound(m_ranges.begin(), m_ranges.end(), value,
                                      [](int64_t v, const auto& range) { return v < range.first; });
  return after != m_ranges.begin() && value <= std::prev(after)->second;
}

QString TNumberRanges::Format() const { return FormatRanges(m_ranges, INT64_MAX); }

namespace {

// The first piece of a list that is no number `fits` takes, full stops (a range), blank, comma
// or semicolon, as written: the digits, or a sign or a word as a whole ("-3", "1-10", "abc").
template <typename TFits>
QString BadListPiece(QStringView text, TFits fits) {
  const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  for (qsizetype i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c.isSpace() || c == u',' || c == u';' || c == u'.') {
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    if (digit(c)) {
      while (end < text.size() && digit(text[end])) ++end;
      if (!fits(text.mid(i, end - i))) return text.mid(i, end - i).toString();
    } else {
      while (end < text.size() && !text[end].isSpace() && text[end] != u',' && text[end] != u';')
        ++end;
      return text.mid(i, end - i).toString();
    }
    i = end;
  }
  return {};
}

}  // namespace

QString BadBallListPiece(QStringView text, int maxBall) {
  return BadListPiece(text, [maxBall](QStringView digits) {
    return digits.size() <= 3 && digits.toInt() >= 1 && digits.toInt() <= maxBall;
  });
}

QString BadNumberListPiece(QStringView text) {
  return BadListPiece(text, [](QStringView digits) {
    bool fits = false;
    static_cast<void>(digits.toInt(&fits));  // only whether it fits an int
    return fits;
  });
}
