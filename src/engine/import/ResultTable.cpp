#include "engine/import/ResultTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <map>

#include "engine/base/Language.h"
#include "engine/import/ResultTableJson.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

constexpr std::array<std::pair<TTableFormat, char16_t>, 4> kDelimiters = {
    {{TTableFormat::Tab, u'\t'},
     {TTableFormat::Semicolon, u';'},
     {TTableFormat::Comma, u','},
     {TTableFormat::Bar, u'|'}}};

bool IsLineEnd(QChar c) { return c == u'\n' || c == u'\r'; }

// Where the line end at i stops (CR LF, LF or a CR alone: files from old Macs).
qsizetype AfterLineEnd(QStringView text, qsizetype i) {
  return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1;
}

// One row of delimited text as scanned: where it ends, how many line ends its quoted fields
// hold, and whether a quote is still open at the end of the text.
struct TRowScan {
  qsizetype End = 0;   // the row's last character + 1 (its line end excluded)
  qsizetype Next = 0;  // where the next row starts
  int LineEnds = 0;
  bool OpenQuote = false;
  bool TooWide = false;  // a cell holds something past kMaxTableColumns
  int Cells = 0;         // up to the last cell that holds something
};

// Scans (and, given cells, splits) one row of delimited text from `from`, up to `limit`.
// Fields in double quotes ("" a quote, line ends allowed inside) open only at a cell's
// start; cells past kMaxTableColumns are never kept, so a line of millions of fields costs
// nothing before it is refused.
class TDelimitedRow {
public:
  TDelimitedRow(QStringView text, char16_t delimiter, TRowCells* cells)
      : m_text(text), m_delimiter(delimiter), m_cells(cells) {}

  TRowScan Scan(qsizetype from, qsizetype limit) {
    TRowScan scan;
    if (m_cells != nullptr) {
      m_cells->Cells.clear();
      m_cells->Scratch.resize(0);
    }
    m_rowLength = limit - from;
    m_cellStart = from;
    qsizetype i = from;
    while (i < limit) {
      const QChar c = m_text[i];
      if (m_quoted) {
        if (c == u'"' && i + 1 < limit && m_text[i + 1] == u'"') {
          m_escaped = true;
          i += 2;
          continue;
        }
        if (c == u'"') {
          m_quoted = false;
          m_quoteEnd = i;
        } else if (c == u'\n' || (c == u'\r' && (i + 1 >= limit || m_text[i + 1] != u'\n'))) {
          ++scan.LineEnds;
        }
        ++i;
        continue;
      }
      if (c == u'"' && m_blankSoFar) {
        m_quoted = m_wasQuoted = true;
        m_quoteBegin = i + 1;
      } else if (c == m_delimiter) {
        if (!EndCell(i, scan)) return scan;
        m_cellStart = i + 1;
      } else if (IsLineEnd(c)) {
        scan.End = i;
        scan.Next = AfterLineEnd(m_text, i);
        EndCell(i, scan);
        return scan;
      } else if (!c.isSpace()) {
        m_blankSoFar = false;
      }
      ++i;
    }
    scan.End = scan.Next = limit;
    scan.OpenQuote = m_quoted;
    EndCell(limit, scan);
    return scan;
  }

private:
  // Ends the cell before `end`; false when the row is too wide to go on.
  bool EndCell(qsizetype end, TRowScan& scan) {
    const QStringView cell = CellText(end);
    const int index = m_index++;
    if (!cell.isEmpty()) {
      if (index >= kMaxTableColumns) {
        scan.TooWide = true;
        return false;
      }
      scan.Cells = index + 1;
    }
    if (m_cells != nullptr && index < kMaxTableColumns) m_cells->Cells.push_back(cell);
    m_blankSoFar = true;
    m_wasQuoted = m_escaped = false;
    return true;
  }

  QStringView CellText(qsizetype end) {
    if (!m_wasQuoted) return m_text.sliced(m_cellStart, end - m_cellStart).trimmed();
    const qsizetype contentEnd = m_quoted ? end : m_quoteEnd;
    const QStringView content = m_text.sliced(m_quoteBegin, contentEnd - m_quoteBegin);
    const QStringView tail =
        m_quoted ? QStringView() : m_text.sliced(m_quoteEnd + 1, end - m_quoteEnd - 1).trimmed();
    if (!m_escaped && tail.isEmpty()) return content;
    if (m_cells == nullptr) return content.isEmpty() ? tail : content;  // only counted
    QString& scratch = m_cells->Scratch;
    // Room for the whole row at its first use: the views into it stay valid while it fills.
    if (scratch.capacity() < m_rowLength) scratch.reserve(m_rowLength);
    const qsizetype start = scratch.size();
    for (qsizetype i = 0; i < content.size(); ++i) {
      scratch += content[i];
      if (content[i] == u'"' && i + 1 < content.size() && content[i + 1] == u'"') ++i;
    }
    scratch += tail;
    return QStringView(scratch).sliced(start);
  }

  QStringView m_text;
  char16_t m_delimiter;
  TRowCells* m_cells;
  qsizetype m_cellStart = 0, m_quoteBegin = 0, m_quoteEnd = 0, m_rowLength = 0;
  int m_index = 0;
  bool m_quoted = false, m_wasQuoted = false, m_escaped = false, m_blankSoFar = true;
};

// How many delimiters of each kind a line holds outside quotes.
std::array<int, kDelimiters.size()> CountOutsideQuotes(QStringView line) {
  std::array<int, kDelimiters.size()> counts{};
  bool quoted = false;
  for (const QChar c : line) {
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    for (size_t d = 0; d < kDelimiters.size(); ++d) counts[d] += c == kDelimiters[d].second ? 1 : 0;
  }
  return counts;
}

// The first 50 lines that hold something.
std::vector<QStringView> FirstLines(QStringView text) {
  std::vector<QStringView> lines;
  for (qsizetype i = 0; i < text.size() && lines.size() < 50;) {
    qsizetype end = i;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    const QStringView line = text.sliced(i, end - i);
    if (!line.trimmed().isEmpty()) lines.push_back(line);
    i = end < text.size() ? AfterLineEnd(text, end) : end;
  }
  return lines;
}

// The delimiter that splits most of the first 50 lines into the same number of fields (four
// in five at least): three fields or more first, then two (a date and the balls in one
// field); else runs of blanks.
TTableFormat ChooseFormat(QStringView text) {
  std::vector<std::array<int, kDelimiters.size()>> counts;
  for (const QStringView line : FirstLines(text)) counts.push_back(CountOutsideQuotes(line));
  for (const int least : {2, 1}) {
    TTableFormat best = TTableFormat::Blanks;
    size_t bestScore = 0;
    for (size_t d = 0; d < kDelimiters.size(); ++d) {
      std::map<int, size_t> byCount;
      for (const auto& line : counts) ++byCount[line[d]];
      for (const auto& [count, lineCount] : byCount)
        if (count >= least && lineCount * 5 >= counts.size() * 4 && lineCount > bestScore) {
          best = kDelimiters[d].first;
          bestScore = lineCount;
        }
    }
    if (best != TTableFormat::Blanks) return best;
  }
  return TTableFormat::Blanks;
}

char16_t DelimiterOf(TTableFormat format) {
  const auto* it = std::find_if(kDelimiters.begin(), kDelimiters.end(),
                                [&](const auto& d) { return d.first == format; });
  return it == kDelimiters.end() ? u' ' : it->second;
}

// Adds rows, minding the bounds; Fault says which one a file passes.
class TTableBuilder {
public:
  explicit TTableBuilder(TResultTable& table) : m_table(table) {}

  bool Add(const TTableRow& row, int cells) {
    if (cells == 0) return true;
    if (static_cast<int64_t>(m_table.Rows.size()) >= kMaxTableRows) {
      m_table.Fault = TText::tr(
                          "The file holds more than %1 rows, the most an import reads: "
                          "split it.")
                          .arg(CountText(kMaxTableRows));
      return false;
    }
    m_table.Columns = std::max(m_table.Columns, cells);
    m_table.Rows.push_back(row);
    return true;
  }

  bool TooWide(int line) {
    m_table.Fault = TText::tr("Line %1 holds more than %2 fields: this is no table of draws.")
                        .arg(line)
                        .arg(kMaxTableColumns);
    return false;
  }

private:
  TResultTable& m_table;
};

void ReadDelimited(QStringView text, char16_t delimiter, TTableBuilder& builder,
                   TResultTable& table) {
  int line = 1;
  for (qsizetype i = 0; i < text.size();) {
    TRowScan scan = TDelimitedRow(text, delimiter, nullptr).Scan(i, text.size());
    if (scan.TooWide) {
      builder.TooWide(line);
      return;
    }
    if (scan.OpenQuote) {
      table.Fault = TText::tr(
                        "Line %1: a quote (\") opened here is never closed: the rest of "
                        "the file would be one field.")
                        .arg(line);
      return;
    }
    if (!builder.Add({i, scan.End - i, line, line + scan.LineEnds}, scan.Cells)) return;
    line += scan.LineEnds + (scan.Next > scan.End ? 1 : 0);
    i = scan.Next;
  }
}

// Runs of blanks separate the cells; no quotes.
int SplitBlanks(QStringView row, TRowCells* cells) {
  int count = 0;
  for (qsizetype i = 0; i < row.size();) {
    while (i < row.size() && row[i].isSpace()) ++i;
    const qsizetype start = i;
    while (i < row.size() && !row[i].isSpace()) ++i;
    if (i == start) break;
    if (count >= kMaxTableColumns) return kMaxTableColumns + 1;
    if (cells != nullptr) cells->Cells.push_back(row.sliced(start, i - start));
    ++count;
  }
  return count;
}

void ReadBlanks(QStringView text, TTableBuilder& builder) {
  int line = 0;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype end = i;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    ++line;
    const int cells = SplitBlanks(text.sliced(i, end - i), nullptr);
    if (cells > kMaxTableColumns) {
      builder.TooWide(line);
      return;
    }
    if (!builder.Add({i, end - i, line, line}, cells)) return;
    i = end < text.size() ? AfterLineEnd(text, end) : end;
  }
}

bool IsDigits(QStringView cell) { return IsWholeNumber(cell, cell.size()); }

bool HasDigit(QStringView cell) {
  return std::any_of(cell.begin(), cell.end(), [](QChar c) { return c.isDigit(); });
}

// The first row names the columns when none of its cells is a number and the next row has
// one ("N1,N2,…" over numbers), or when it holds no digit at all and the next row does ("Date,
// Winning Numbers" over dates and lists).
void TakeHeader(TResultTable& table) {
  if (table.Rows.size() < 2) return;
  TRowCells first, second;
  table.Split(table.Rows.front(), first);
  table.Split(table.Rows[1], second);
  const auto any = [](const TRowCells& row, auto test) {
    return std::any_of(row.Cells.begin(), row.Cells.end(), test);
  };
  const bool named = !any(first, IsDigits) && any(second, IsDigits);
  const bool words = !any(first, HasDigit) && any(second, HasDigit);
  if (!named && !words) return;
  for (const QStringView cell : first.Cells) table.Header.push_back(cell.toString());
  table.Rows.erase(table.Rows.begin());
}

}  // namespace

void TResultTable::Split(const TTableRow& row, TRowCells& cells) const {
  cells.Cells.clear();
  if (Format == TTableFormat::Json) {
    const QStringView text = QStringView(m_store).sliced(row.Begin, row.Length);
    for (const QStringView cell : text.tokenize(kJsonCellSeparator)) cells.Cells.push_back(cell);
  } else if (Format == TTableFormat::Blanks) {
    SplitBlanks(m_source.sliced(row.Begin, row.Length), &cells);
  } else {
    TDelimitedRow(m_source, DelimiterOf(Format), &cells).Scan(row.Begin, row.Begin + row.Length);
  }
}

void TResultTable::DropText() {
  m_source = {};
  m_store.clear();
  Rows.clear();
  Rows.shrink_to_fit();
}

TResultTable ReadResultTable(QStringView text) {
  TResultTable table;
  if (text.startsWith(u'\xFEFF')) text = text.sliced(1);
  table.m_source = text;
  TTableBuilder builder(table);
  const QStringView start = text.trimmed();
  if (start.startsWith(u'[') || start.startsWith(u'{')) {
    table.Format = TTableFormat::Json;
    table.m_store = ReadJsonTable(text, table);
  } else {
    table.Format = ChooseFormat(text);
    if (table.Format == TTableFormat::Blanks)
      ReadBlanks(text, builder);
    else
      ReadDelimited(text, DelimiterOf(table.Format), builder, table);
    if (table.Fault.isEmpty()) TakeHeader(table);
  }
  table.Columns = std::max(table.Columns, static_cast<int>(table.Header.size()));
  if (table.Fault.isEmpty() && table.Rows.empty())
    table.Fault = TText::tr("The file holds no rows.");
  if (!table.Fault.isEmpty()) table.DropText();
  return table;
}

QString TableFormatName(TTableFormat format) {
  switch (format) {
    case TTableFormat::Comma:
      return TText::tr("comma-separated");
    case TTableFormat::Semicolon:
      return TText::tr("semicolon-separated");
    case TTableFormat::Tab:
      return TText::tr("tab-separated");
    case TTableFormat::Bar:
      return TText::tr("separated by bars");
    case TTableFormat::Blanks:
      return TText::tr("separated by blanks");
    case TTableFormat::Json:
      return u"JSON"_s;
  }
  return {};
}

QString TableFormatKey(TTableFormat format) {
  switch (format) {
    case TTableFormat::Comma:
      return u"comma-separated"_s;
    case TTableFormat::Semicolon:
      return u"semicolon-separated"_s;
    case TTableFormat::Tab:
      return u"tab-separated"_s;
    case TTableFormat::Bar:
      return u"separated by bars"_s;
    case TTableFormat::Blanks:
      return u"separated by blanks"_s;
    case TTableFormat::Json:
      return u"JSON"_s;
  }
  return {};
}

QString RowPlace(const TResultTable& table, const TTableRow& row) {
  if (table.Format == TTableFormat::Json) return TText::tr("record %1").arg(row.Place);
  if (row.LastLine > row.Place) return TText::tr("lines %1–%2").arg(row.Place).arg(row.LastLine);
  return TText::tr("line %1").arg(row.Place);
}

QString ColumnName(const TResultTable& table, int column) {
  if (column >= 0 && column < table.Header.size() && !table.Header[column].isEmpty())
    return QuotedCell(table.Header[column]);
  return TText::tr("column %1").arg(column + 1);
}

QString ColumnList(const TResultTable& table) {
  QStringList names;
  for (int c = 0; c < table.Columns; ++c) names.push_back(ColumnName(table, c));
  return names.join(u", "_s);
}

QString CutCell(QStringView cell) {
  constexpr qsizetype kShown = 40;
  return cell.size() > kShown ? cell.left(kShown).toString() + u'…' : cell.toString();
}

QString QuotedCell(QStringView cell) { return u'"' + CutCell(cell) + u'"'; }

void NumbersInCell(QStringView cell, iArray& numbers) {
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

bool OnlyNumbers(QStringView cell) {
  return HasDigit(cell) &&
         std::none_of(cell.begin(), cell.end(), [](QChar c) { return c.isLetter(); });
}

bool IsWholeNumber(QStringView cell, qsizetype maxDigits) {
  return !cell.isEmpty() && cell.size() <= maxDigits &&
         std::all_of(cell.begin(), cell.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
