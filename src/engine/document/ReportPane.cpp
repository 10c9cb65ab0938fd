#include "engine/document/ReportPane.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Language.h"

using namespace Qt::StringLiterals;

namespace {

constexpr size_t kChunkBytes = size_t{1} << 20;

bool IsLatin1(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
}

}  // namespace

TReportPane::TRecord TReportPane::Store(QStringView text) {
  const bool wide = !IsLatin1(text);
  const size_t bytes = static_cast<size_t>(text.size()) * (wide ? 2 : 1);
  // A line never spans two chunks: a new chunk when it does not fit (of its own size when it
  // is longer than a chunk). UTF-16 starts at an even offset, to be read in place.
  if (m_chunks.empty() || m_chunks.back().capacity() - m_chunks.back().size() < bytes + 1) {
    m_chunks.emplace_back();
    m_chunks.back().reserve(std::max(kChunkBytes, bytes + 1));
  }
  std::vector<char>& chunk = m_chunks.back();
  if (wide && chunk.size() % 2 != 0) chunk.push_back(0);
  TRecord record;
  record.Chunk = static_cast<uint32_t>(m_chunks.size() - 1);
  record.Offset = static_cast<uint32_t>(chunk.size());
  record.Length = static_cast<uint32_t>(text.size());
  record.Wide = wide ? 1 : 0;
  if (wide) {
    const auto* units = reinterpret_cast<const char*>(text.utf16());
    chunk.insert(chunk.end(), units, units + bytes);
  } else {
    for (const QChar c : text) chunk.push_back(static_cast<char>(c.unicode()));
  }
  m_characters += text.size();
  return record;
}

void TReportPane::Clear() {
  m_records.clear();
  m_chunks.clear();
  m_spanLists.clear();
  m_characters = 0;
  JsonKeys = {};
  Table.reset();
  ChanceP.reset();
}

QString TReportPane::Line(int index) const {
  QString text;
  AppendLineTo(index, text);
  return text;
}

void TReportPane::AppendLineTo(int index, QString& out) const {
  const TRecord& record = At(m_records, index);
  const char* text = At(m_chunks, record.Chunk).data() + record.Offset;
  if (record.Wide == 0)
    out.append(QLatin1StringView(text, record.Length));
  else
    out.append(QStringView(reinterpret_cast<const char16_t*>(text), record.Length));
}

qsizetype TReportPane::FindInLine(int index, QStringView text, qsizetype from,
                                  bool backward) const {
  const TRecord& record = At(m_records, index);
  const char* stored = At(m_chunks, record.Chunk).data() + record.Offset;
  if (record.Wide != 0) {
    const QStringView line(reinterpret_cast<const char16_t*>(stored), record.Length);
    return backward ? line.lastIndexOf(text, from, Qt::CaseInsensitive)
                    : line.indexOf(text, from, Qt::CaseInsensitive);
  }
  const QLatin1StringView line(stored, record.Length);
  return backward ? line.lastIndexOf(text, from, Qt::CaseInsensitive)
                  : line.indexOf(text, from, Qt::CaseInsensitive);
}

const std::vector<THighlight>& TReportPane::Spans(int index) const {
  static const std::vector<THighlight> none;
  const uint32_t list = At(m_records, index).SpanList;
  return list == 0 ? none : At(m_spanLists, list - 1);
}

qsizetype TReportPane::SpanCount() const {
  qsizetype count = 0;
  for (const std::vector<THighlight>& list : m_spanLists) count += std::ssize(list);
  return count;
}

int TReportPane::AddLine(QStringView text) {
  m_records.push_back(Store(text));
  return LineCount() - 1;
}

void TReportPane::InsertLine(int index, QStringView text) {
  if (index < 0 || index > LineCount()) return;
  m_records.insert(m_records.begin() + index, Store(text));
}

void TReportPane::HighlightSpan(int line, int column, int length, TColor color, TColor background,
                                TFontStyles style) {
  if (line < 0 || line >= LineCount()) return;
  const int textLength = LineLength(line);
  const int start = std::clamp(column, 0, textLength);
  const int end = static_cast<int>(
      std::clamp<int64_t>(int64_t{column} + std::max(length, 0), start, textLength));
  if (end == start) return;
  AddSpans(line, {{start, end - start, color, background, style}});
}

void TReportPane::AddSpans(int line, const std::vector<THighlight>& spans) {
  if (spans.empty()) return;
  TRecord& record = At(m_records, line);
  if (record.SpanList == 0) {
    m_spanLists.emplace_back();
    record.SpanList = static_cast<uint32_t>(m_spanLists.size());
  }
  std::vector<THighlight>& list = At(m_spanLists, record.SpanList - 1);
  list.insert(list.end(), spans.begin(), spans.end());
}

void TReportPane::ReplaceLines(const QStringList& lines) {
  Clear();
  m_records.reserve(static_cast<size_t>(lines.size()));
  for (const QString& line : lines) AddLine(line);
}

void TReportPane::Append(const TReportPane& other) {
  if (&other == this) {
    // Appending to itself reads a copy: adding lines would move the text being read.
    const TReportPane copy = other;  // NOLINT(performance-unnecessary-copy-initialization)
    Append(copy);
    return;
  }
  m_records.reserve(m_records.size() + other.m_records.size());
  for (int i = 0; i < other.LineCount(); ++i) {
    AddLine(other.Line(i));
    AddSpans(LineCount() - 1, other.Spans(i));
  }
}

void TReportPane::Append(TReportPane&& other) {
  if (&other == this) {
    Append(static_cast<const TReportPane&>(other));
    return;
  }
  // No more lines go into the last chunk: it gives back what it does not hold.
  if (!m_chunks.empty() && m_chunks.back().capacity() - m_chunks.back().size() > kChunkBytes / 16)
    m_chunks.back().shrink_to_fit();
  const auto chunkBase = static_cast<uint32_t>(m_chunks.size());
  const auto spanBase = static_cast<uint32_t>(m_spanLists.size());
  m_records.reserve(m_records.size() + other.m_records.size());
  for (TRecord record : other.m_records) {
    record.Chunk += chunkBase;
    if (record.SpanList != 0) record.SpanList += spanBase;
    m_records.push_back(record);
  }
  std::move(other.m_chunks.begin(), other.m_chunks.end(), std::back_inserter(m_chunks));
  std::move(other.m_spanLists.begin(), other.m_spanLists.end(), std::back_inserter(m_spanLists));
  m_characters += other.m_characters;
  other.Clear();
}

TReportPane TReportPane::Slice(int from, int count) const {
  TReportPane slice;
  const int begin = std::clamp(from, 0, LineCount());
  const int end = std::clamp(from + std::max(count, 0), begin, LineCount());
  slice.m_records.reserve(static_cast<size_t>(end - begin));
  for (int i = begin; i < end; ++i) {
    slice.AddLine(Line(i));
    slice.AddSpans(i - begin, Spans(i));
  }
  return slice;
}

TReportPane TReportPane::Excerpt(int line, int column, int toLine, int toColumn) const {
  TReportPane excerpt;
  if (IsEmpty()) return excerpt;
  const int first = std::clamp(line, 0, LineCount() - 1);
  const int last = std::clamp(toLine, first, LineCount() - 1);
  for (int i = first; i <= last; ++i) {
    const QString text = Line(i);
    const int size = static_cast<int>(text.size());
    const int begin = i == first ? std::clamp(column, 0, size) : 0;
    const int end = i == last ? std::clamp(toColumn, begin, size) : size;
    std::vector<THighlight> spans;
    for (const THighlight& span : Spans(i)) {
      const int from = std::max(span.Column, begin), to = std::min(span.Column + span.Length, end);
      if (from < to)
        spans.push_back({from - begin, to - from, span.Color, span.Background, span.Style});
    }
    excerpt.AddLine(QStringView(text).mid(begin, end - begin));
    excerpt.AddSpans(excerpt.LineCount() - 1, spans);
  }
  return excerpt;
}

std::optional<TPaneMatch> FindInPane(const TReportPane& pane, QStringView text, int line,
                                     int column, bool backward) {
  const int count = pane.LineCount();
  if (text.isEmpty() || count == 0) return std::nullopt;
  line = std::clamp(line, 0, count - 1);
  // The lines in search order from the caret's line round to it again; on the caret's line,
  // first the part beyond the caret, at the end the part before it.
  for (int step = 0; step <= count; ++step) {
    const int at = backward ? ((line - step) % count + count) % count : (line + step) % count;
    const qsizetype size = pane.LineLength(at);
    qsizetype found = -1;
    if (!backward) {
      const qsizetype from = step == 0 ? column + 1 : 0;
      if (from <= size) found = pane.FindInLine(at, text, from, false);
      if (step == count && found > column) found = -1;  // round again: only up to the caret
    } else {
      const qsizetype from = step == 0 ? std::min<qsizetype>(column - 1, size) : size;
      if (from >= 0) found = pane.FindInLine(at, text, from, true);
      if (step == count && found < column) found = -1;
    }
    if (found >= 0) return TPaneMatch{at, static_cast<int>(found)};
  }
  return std::nullopt;
}

QStringList TReportPane::Texts() const {
  QStringList texts;
  texts.reserve(LineCount());
  for (int i = 0; i < LineCount(); ++i) texts.append(Line(i));
  return texts;
}

QString TReportPane::Text() const {
  QString text;
  text.reserve(m_characters + LineCount());
  for (int i = 0; i < LineCount(); ++i) {
    if (i > 0) text += u'\n';
    AppendLineTo(i, text);
  }
  return text;
}

QString PadLeft(int width, const QString& text) {
  return text.size() >= width ? text : QString(width - text.size(), u' ') + text;
}

QString PadRight(int width, const QString& text) {
  return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString IntPadLeft(int width, int64_t value) { return PadLeft(width, QString::number(value)); }

void AppendIntPadLeft(QString& text, int64_t value, int width) {
  char16_t digits[24];
  int n = 0;
  uint64_t v = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    digits[n++] = static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (value < 0) digits[n++] = u'-';
  for (int i = n; i < width; ++i) text += u' ';
  while (n > 0) text += QChar(digits[--n]);
}

QString ZeroPad(int width, int64_t value) {
  const QString digits = QString::number(value);
  return digits.size() >= width ? digits : QString(width - digits.size(), u'0') + digits;
}

QString RepeatText(int n, const QString& text) { return n <= 0 ? QString() : text.repeated(n); }

// Full stops where a comma is the decimal sign (Russian, German); an English reader takes a full
// stop for a decimal one.
QString GroupThousands(const QString& digits) {
  const QChar separator = CurrentLanguage() == TLanguage::English ? u',' : u'.';
  QString result;
  const qsizetype n = digits.size();
  result.reserve(n + n / 3);
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) result += separator;
    result += digits[i];
  }
  return result;
}

QString NumbersToText(int width, const iArray& values) {
  QString text;
  for (int32_t v : values) {
    if (width != 0) {
      text += IntPadLeft(width, v);
    } else {
      text += QString::number(v);
      text += u' ';
    }
  }
  return text;
}

QStringList TableToLines(const iArray2D& table, int width) {
  QStringList lines;
  for (const iArray& row : table) {
    QString line;
    for (int32_t v : row) line += IntPadLeft(width, v);
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

int FindNumberInLine(int64_t value, QStringView text) {
  int found = -1;
  int64_t run = 0;
  int runLength = 0;
  bool tooLong = false;
  auto finish = [&](qsizetype end) {
    if (runLength > 0 && !tooLong && run == value) found = static_cast<int>(end - runLength);
    run = 0;
    runLength = 0;
    tooLong = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= u'0' && c <= u'9') {
      if (!tooLong) run = run * 10 + (c - u'0');
      if (run > (int64_t{1} << 40)) tooLong = true;  // beyond any 32-bit value; stop growing
      ++runLength;
    } else {
      finish(i);
    }
  }
  finish(text.size());
  return found;
}

void HighlightNumbers(const iArray& numbers, int line, int columnOffset, QStringView text,
                      TColor color, TReportPane& pane) {
  for (int32_t number : numbers) {
    const int p = FindNumberInLine(number, text);
    if (p >= 0) pane.HighlightSpan(line, columnOffset + p, 2, color, clWhite, fsBold);
  }
}

void ShowTable(const iArray2D& table, TReportPane& pane, int width) {
  pane.ReplaceLines(TableToLines(table, width));
}
