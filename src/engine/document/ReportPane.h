#pragma once
// The result pane as a document: lines of text, each with the highlight spans a report
// asked for. Reports write here; renderers turn it into rich text, plain text, ANSI or HTML.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Arrays.h"

struct TChartModel;
using TCharts = std::vector<TChartModel>;
struct TPaneTable;

// A colour as 0xRRGGBB. Black (0) means "leave the text colour" in HighlightSpan.
using TColor = uint32_t;
constexpr TColor clLeave = 0x000000;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clBlue = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLightGrey = 0xE6E6E6;
constexpr TColor clDrawnGreen = 0x258F25;

// A colour number in the Windows order (red in the low byte) as 0xRRGGBB.
constexpr TColor ColorFromWindows(uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// Font styles as a set of flags; the empty set means "leave the style" in HighlightSpan.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

struct THighlight {
  int Column = 0;
  int Length = 0;
  TColor Color = clLeave;       // clLeave: text colour unchanged
  TColor Background = clWhite;  // always set
  TFontStyles Style = 0;        // 0: style unchanged
  bool operator==(const THighlight&) const = default;
};

struct TPaneLine {
  QString Text;
  std::vector<THighlight> Spans;  // applied in order; later spans win
  bool operator==(const TPaneLine&) const = default;
};

// The lines are kept compactly, for listings of millions of lines: the text of a line whose
// characters are all Latin-1 (the digits, spaces and dots of most lines) takes a byte per
// character, any other line two, one after another in chunks of a megabyte; a line's record
// says where its text is and which spans it has.
class TReportPane {
public:
  void Clear();
  int LineCount() const { return static_cast<int>(m_records.size()); }
  bool IsEmpty() const { return m_records.empty(); }
  // The text of a line, made from its stored characters.
  QString Line(int index) const;
  int LineLength(int index) const { return static_cast<int>(At(m_records, index).Length); }
  // Appends the text of a line to `out`, without a string of its own.
  void AppendLineTo(int index, QString& out) const;
  // Where `text` occurs in a line, ignoring case, searched in its stored characters: the
  // first match from column `from` on, or (backward) the last one at or before it; -1: none.
  qsizetype FindInLine(int index, QStringView text, qsizetype from, bool backward) const;
  const std::vector<THighlight>& Spans(int index) const;
  // A line with its spans, as a value.
  TPaneLine LineAt(int index) const { return {Line(index), Spans(index)}; }
  // Every character of every line, and every span: what a renderer reserves room for.
  qsizetype Characters() const { return m_characters; }
  qsizetype SpanCount() const;

  // Adds a line at the end and returns its index.
  int AddLine(QStringView text);
  int AddLine(const QString& text) { return AddLine(QStringView(text)); }
  // Inserts a line before `index` (index = LineCount appends); out of range is ignored.
  void InsertLine(int index, QStringView text);
  void InsertLine(int index, const QString& text) { InsertLine(index, QStringView(text)); }
  // Marks `length` characters of a line from `column` on (clipped to the line): text colour
  // unless clLeave, style unless empty, background always.
  void HighlightSpan(int line, int column, int length, TColor color, TColor background,
                     TFontStyles style);
  // The whole content becomes these lines, without highlights.
  void ReplaceLines(const QStringList& lines);
  // Appends another pane's lines with their highlights.
  void Append(const TReportPane& other);
  // The same taking the other pane's storage: no text is copied (a listing handed over from
  // the thread that writes it, piece by piece). The other pane is left empty.
  void Append(TReportPane&& other);
  // The lines [from, from + count) with their highlights, clipped to the pane.
  TReportPane Slice(int from, int count) const;
  // The text from (line, column) up to (toLine, toColumn), not including it, with its
  // highlights cut to it and shifted: the first line from its column on, the last one up to
  // its column (positions clipped to the pane).
  TReportPane Excerpt(int line, int column, int toLine, int toColumn) const;
  // All lines joined by LF (no trailing LF).
  QString Text() const;
  QStringList Texts() const;

  // The charts the report produced beside its lines (Chart.h), or none.
  std::shared_ptr<const TCharts> Charts;
  // The table the report shows, as File → Export writes it (PaneTable.h), or none. Cleared
  // with the lines.
  std::shared_ptr<const TPaneTable> Table;
  // Structured results the report gives beside its lines (its comparison with chance): the
  // json form writes these keys next to "lines". Cleared with the lines.
  QJsonObject JsonKeys;
  // The p of every test against chance the report made (a test that could not be made left
  // out); none for a report that sets nothing against chance. Cleared with the lines.
  std::optional<std::vector<double>> ChanceP;

private:
  struct TRecord {
    uint32_t Chunk = 0, Offset = 0;  // where the text starts
    uint32_t Length : 31 = 0;        // characters
    uint32_t Wide : 1 = 0;           // stored as UTF-16, else as Latin-1
    uint32_t SpanList = 0;           // 1 + index into m_spanLists; 0: no spans
  };
  TRecord Store(QStringView text);
  void AddSpans(int line, const std::vector<THighlight>& spans);

  std::vector<TRecord> m_records;
  std::vector<std::vector<char>> m_chunks;
  std::vector<std::vector<THighlight>> m_spanLists;
  qsizetype m_characters = 0;
};

// Where `text` occurs next in the pane, ignoring case: the first match that starts after
// (line, column) — backward: the last one that starts before it — wrapping round the pane's
// end; the match at (line, column) itself comes last. Nothing when there is none.
struct TPaneMatch {
  int Line = 0, Column = 0;
};
std::optional<TPaneMatch> FindInPane(const TReportPane& pane, QStringView text, int line,
                                     int column, bool backward);

// Text helpers: pure functions on text; every width counts characters.
QString PadLeft(int width, const QString& text);
QString PadRight(int width, const QString& text);
QString IntPadLeft(int width, int64_t value);
// Appends IntPadLeft(width, value) without a temporary string, for lists of millions.
void AppendIntPadLeft(QString& text, int64_t value, int width);
QString ZeroPad(int width, int64_t value);
// The width of a ball in listings: 3, or 4 where three-digit balls would run together.
inline int BallWidth(int maxBall) { return maxBall >= 100 ? 4 : 3; }
QString RepeatText(int n, const QString& text);
QString GroupThousands(const QString& digits);
QString NumbersToText(int width, const iArray& values);
QStringList TableToLines(const iArray2D& table, int width);
// Position of the first character of the last digit run equal to value; -1 when none.
int FindNumberInLine(int64_t value, QStringView text);

// For every number: the two characters from the first digit of its last whole occurrence
// in `text`, at `columnOffset` + position, in `color`, bold on white.
void HighlightNumbers(const iArray& numbers, int line, int columnOffset, QStringView text,
                      TColor color, TReportPane& pane);
void ShowTable(const iArray2D& table, TReportPane& pane, int width);
