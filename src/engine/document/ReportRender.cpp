/*
 * Renders a TReportPane as plain text, ANSI terminal text, HTML or JSON, each by appending into
 * one QString reserved up front. Styled output goes through ResolveRunsInto, which cuts a line at
 * every span edge and merges neighbouring pieces of equal look; the ANSI and HTML renderers reuse
 * its two buffers from line to line. Lines without spans take a shorter path: AppendLineTo for
 * text and ANSI, plain escaping for HTML. HtmlPageStart, RenderHtmlLines over the slices, then
 * HtmlPageEnd produce the same sequence that RenderHtml writes. JSON is written by hand, and only
 * JsonKeys goes through QJsonDocument.
 */
#include "engine/document/ReportRender.h"

#include <QJsonDocument>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Resolves a line into `runs`, reusing the caller's buffers so that a renderer walking
// hundreds of thousands of lines allocates only when a line needs more room than before.
void ResolveRunsInto(const TPaneLine& line, std::vector<TStyledRun>& runs,
                     std::vector<int>& bounds) {
  // The buffer still holds the previous line's runs, so it is emptied first. This is also why
  // empty text leaves no runs.
  runs.clear();
  const int length = static_cast<int>(line.Text.size());
  if (length == 0) return;
  // With no spans there is nothing to cut, so one unstyled run covers the whole text.
  if (line.Spans.empty()) {
    runs.push_back({0, length, {}, {}, {}});
    return;
  }
  // Spans are stored clipped to their line, but a line built by hand may hold any numbers.
  auto clip = [length](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, length)); };
  // Every cut point goes into bounds: 0, the length, and each span's clipped start and end.
  // Example: length 10, spans (col 2, len 3) and (col 4, len 10) give 0,10,2,5,4,10, with 14
  // clipped to 10. After sorting and dropping duplicates this is 0,2,4,5,10, so the pieces are
  // [0,2) [2,4) [4,5) [5,10).
  bounds.clear();
  bounds.push_back(0);
  bounds.push_back(length);
  for (const THighlight& span : line.Spans) {
    bounds.push_back(clip(span.Column));
    // The sum is taken in 64 bits so a large Column plus Length cannot overflow, and a negative
    // length counts as 0.
    bounds.push_back(clip(int64_t{span.Column} + std::max(span.Length, 0)));
  }
  std::sort(bounds.begin(), bounds.end());
  // Removing duplicates keeps equal bounds from producing zero-length pieces.
  bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

  for (size_t i = 0; i + 1 < bounds.size(); ++i) {
    TStyledRun run{bounds[i], bounds[i + 1] - bounds[i], {}, {}, {}};
    // No bound falls inside a piece, so a span covers the whole piece exactly when it starts at or
    // before the piece's start and ends after it. Spans are walked in stored order, so a later
    // covering span overwrites an earlier one; in the example, [4,5) takes the second span's
    // values.
    for (const THighlight& span : line.Spans) {
      const int64_t end = int64_t{span.Column} + std::max(span.Length, 0);
      if (span.Column > run.Start || end <= run.Start) continue;
      if (span.Color != clLeave) run.Color = span.Color;
      if (span.Style != 0) run.Style = span.Style;
      // The background is copied even from a span that sets no colour or style, so every covered
      // piece ends up styled.
      run.Background = span.Background;
    }
    // A piece that looks like the run before it extends that run instead of starting a new one.
    if (!runs.empty()) {
      TStyledRun& last = runs.back();
      if (last.Color == run.Color && last.Background == run.Background && last.Style == run.Style) {
        last.Length += run.Length;
        continue;
      }
    }
    runs.push_back(run);
  }
}

// Room for the text of every line plus its line end, and `perSpan` characters of markup
// for every stored span: one reservation instead of repeated growth.
qsizetype EstimateSize(const TReportPane& pane, qsizetype perSpan) {
  // Example: 1,000 characters, 50 lines and 20 spans with 80 per span reserve 1,000 + 50 + 1,600 =
  // 2,650 characters.
  return pane.Characters() + pane.LineCount() + perSpan * pane.SpanCount();
}

// Digits are collected lowest first and then appended in reverse. Ten slots hold any uint32_t, and
// the do-while writes "0" for 0. Example: 205 collects 5,0,2 and appends "205".
void AppendDecimal(QString& out, uint32_t value) {
  char16_t digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) out += QChar(digits[--n]);
}

// "#rrggbb", lowercase.
void AppendHexColor(QString& out, TColor color) {
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  out += u'#';
  // The shifts 20, 16, … 0 take six nibbles starting at bit 23, so bits above 23 are ignored.
  // Example: 0x12ab34 gives "#12ab34".
  for (int shift = 20; shift >= 0; shift -= 4) out += QChar(kHex[(color >> shift) & 0xF]);
}

QString HexColor(TColor color) {
  QString text;
  text.reserve(7);
  AppendHexColor(text, color);
  return text;
}

// Selector 38 sets the foreground and 48 the background. Example: 38 with 0xff8000 writes
// ESC[38;2;255;128;0m.
void AppendAnsiColor(QString& out, int selector, TColor color) {
  out += u"\x1b["_s;
  AppendDecimal(out, static_cast<uint32_t>(selector));
  out += u";2;"_s;
  AppendDecimal(out, (color >> 16) & 0xFF);
  out += u';';
  AppendDecimal(out, (color >> 8) & 0xFF);
  out += u';';
  AppendDecimal(out, color & 0xFF);
  out += u'm';
}

// plainFrom marks where the pending unescaped text starts, so each stretch without special
// characters is appended in one go. Example: "a<b" appends "a", then "&lt;", and the tail "b"
// after the loop.
void AppendHtmlEscaped(QString& out, QStringView text) {
  qsizetype plainFrom = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QStringView entity;
    switch (text[i].unicode()) {
      case u'&':
        entity = u"&amp;";
        break;
      case u'<':
        entity = u"&lt;";
        break;
      case u'>':
        entity = u"&gt;";
        break;
      case u'"':
        entity = u"&quot;";
        break;
      default:
        continue;
    }
    out += text.mid(plainFrom, i - plainFrom);
    out += entity;
    plainFrom = i + 1;
  }
  out += text.mid(plainFrom);
}

void AppendHtmlSpanStart(QString& out, const TStyledRun& run) {
  out += u"<span style=\""_s;
  bool first = true;
  // Writes a ';' before every property except the first, so the style attribute never starts or
  // ends with one.
  auto property = [&](QStringView name) {
    if (!first) out += u';';
    first = false;
    out += name;
    out += u':';
  };
  if (run.Color) {
    property(u"color");
    AppendHexColor(out, *run.Color);
  }
  if (run.Background) {
    property(u"background-color");
    AppendHexColor(out, *run.Background);
  }
  const TFontStyles style = run.Style.value_or(0);
  if (style & fsBold) {
    property(u"font-weight");
    out += u"bold"_s;
  }
  if (style & fsItalic) {
    property(u"font-style");
    out += u"italic"_s;
  }
  // Underline and strike-out share one text-decoration property; when both are set they are
  // separated by a space.
  if (style & (fsUnderline | fsStrikeOut)) {
    property(u"text-decoration");
    if (style & fsUnderline) out += u"underline"_s;
    if ((style & fsUnderline) && (style & fsStrikeOut)) out += u' ';
    if (style & fsStrikeOut) out += u"line-through"_s;
  }
  out += u"\">"_s;
}

}  // namespace

// Uses fresh buffers on each call; the renderers below call ResolveRunsInto directly so they can
// keep their buffers.
std::vector<TStyledRun> ResolveRuns(const TPaneLine& line) {
  std::vector<TStyledRun> runs;
  std::vector<int> bounds;
  ResolveRunsInto(line, runs, bounds);
  return runs;
}

QString RenderPlainText(const TReportPane& pane) {
  QString out;
  out.reserve(EstimateSize(pane, 0));
  for (int i = 0; i < pane.LineCount(); ++i) {
    pane.AppendLineTo(i, out);
    out += u'\n';
  }
  return out;
}

QString RenderAnsi(const TReportPane& pane) {
  QString out;
  out.reserve(EstimateSize(pane, 64));
  std::vector<TStyledRun> runs;
  std::vector<int> bounds;
  for (int i = 0; i < pane.LineCount(); ++i) {
    // A line without spans is appended straight from the pane, without building a TPaneLine.
    if (pane.Spans(i).empty()) {
      pane.AppendLineTo(i, out);
      out += u'\n';
      continue;
    }
    const TPaneLine line = pane.LineAt(i);
    ResolveRunsInto(line, runs, bounds);
    const QStringView text(line.Text);
    for (const TStyledRun& run : runs) {
      if (!run.IsStyled()) {
        out += text.mid(run.Start, run.Length);
        continue;
      }
      // Each styled run gets its own escapes and ends with ESC[0m, so no look carries into the
      // next run or past the line end.
      if (run.Color) AppendAnsiColor(out, 38, *run.Color);
      if (run.Background) AppendAnsiColor(out, 48, *run.Background);
      const TFontStyles style = run.Style.value_or(0);
      if (style & fsBold) out += u"\x1b[1m"_s;
      if (style & fsItalic) out += u"\x1b[3m"_s;
      if (style & fsUnderline) out += u"\x1b[4m"_s;
      if (style & fsStrikeOut) out += u"\x1b[9m"_s;
      out += text.mid(run.Start, run.Length);
      out += u"\x1b[0m"_s;
    }
    out += u'\n';
  }
  return out;
}

namespace {

// Browsers and Qt's rich text ignore a line end right after <pre> and show nothing for the
// one before </pre>: writing both keeps an empty first or last line of the pane.
constexpr QStringView kPreOpen = u"<pre style=\"font-family:'Courier New', monospace\">\n";
constexpr QStringView kPreClose = u"</pre>";
constexpr QStringView kPageHead =
    u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Lotrix</title>\n"
    u"</head>\n<body>\n";
constexpr QStringView kPageTail = u"\n</body>\n</html>\n";

void AppendHtmlLines(QString& out, const TReportPane& pane) {
  std::vector<TStyledRun> runs;
  std::vector<int> bounds;
  for (int i = 0; i < pane.LineCount(); ++i) {
    const TPaneLine line = pane.LineAt(i);
    // Unlike the ANSI path, the line is always fetched, because its text has to be escaped either
    // way.
    if (line.Spans.empty()) {
      AppendHtmlEscaped(out, line.Text);
      out += u'\n';
      continue;
    }
    ResolveRunsInto(line, runs, bounds);
    const QStringView text(line.Text);
    for (const TStyledRun& run : runs) {
      if (!run.IsStyled()) {
        AppendHtmlEscaped(out, text.mid(run.Start, run.Length));
        continue;
      }
      AppendHtmlSpanStart(out, run);
      AppendHtmlEscaped(out, text.mid(run.Start, run.Length));
      out += u"</span>"_s;
    }
    out += u'\n';
  }
}

// A usual span's markup (colour, background, bold) is 77 characters; an escape or a span
// cut into several runs only makes the string grow once more.
constexpr qsizetype kHtmlPerSpan = 80;

}  // namespace

QString RenderHtmlBody(const TReportPane& pane) {
  QString out;
  out.reserve(kPreOpen.size() + kPreClose.size() + EstimateSize(pane, kHtmlPerSpan));
  out += kPreOpen;
  AppendHtmlLines(out, pane);
  out += kPreClose;
  return out;
}

QString RenderHtmlLines(const TReportPane& pane) {
  QString out;
  out.reserve(EstimateSize(pane, kHtmlPerSpan));
  AppendHtmlLines(out, pane);
  return out;
}

QString HtmlPageStart() { return kPageHead + kPreOpen; }
QString HtmlPageEnd() { return kPreClose + kPageTail; }

QString RenderHtml(const TReportPane& pane) {
  QString out;
  out.reserve(kPageHead.size() + kPreOpen.size() + EstimateSize(pane, kHtmlPerSpan) +
              kPreClose.size() + kPageTail.size());
  out += kPageHead;
  out += kPreOpen;
  AppendHtmlLines(out, pane);
  out += kPreClose;
  out += kPageTail;
  return out;
}

namespace {

// A JSON string literal: quotes, backslashes and control characters escaped, the rest as is.
void AppendJsonString(QString& out, const QString& text) {
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  out += u'"';
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'"' || u == u'\\') {
      out += u'\\';
      out += c;
    } else if (u == u'\n') {
      out += u"\\n"_s;
    } else if (u == u'\r') {
      out += u"\\r"_s;
    } else if (u == u'\t') {
      out += u"\\t"_s;
    } else if (u < 0x20) {
      out += u"\\u00"_s;
      out += QChar(kHex[u >> 4]);
      out += QChar(kHex[u & 15]);
    } else {
      out += c;
    }
  }
  out += u'"';
}

}  // namespace

// Written by hand: keys in the documented order, and linear in the pane's size.
QString RenderJson(const TReportPane& pane) {
  // RenderJsonKeys returns either nothing or text that starts with a comma, so the keys fit
  // directly after the closing bracket of "lines".
  return u"{\"lines\":["_s + RenderJsonLines(pane) + u']' + RenderJsonKeys(pane) + u'}';
}

QString RenderJsonKeys(const TReportPane& pane) {
  if (pane.JsonKeys.isEmpty()) return {};
  // The compact form of a non-empty object is "{…}"; removing its first and last bytes leaves the
  // members. Example: {"a":1} becomes ,"a":1.
  const QByteArray object = QJsonDocument(pane.JsonKeys).toJson(QJsonDocument::Compact);
  // The object's keys without its braces, after a comma.
  return u',' + QString::fromUtf8(object.mid(1, object.size() - 2));
}

QString RenderJsonLines(const TReportPane& pane) {
  QString out;
  out.reserve(pane.LineCount() * 96);
  bool firstLine = true;
  for (int i = 0; i < pane.LineCount(); ++i) {
    const TPaneLine line = pane.LineAt(i);
    // A comma is written before every element except the first; spans below use the same rule.
    if (!firstLine) out += u',';
    firstLine = false;
    out += u"{\"text\":"_s;
    AppendJsonString(out, line.Text);
    out += u",\"spans\":["_s;
    bool firstSpan = true;
    for (const THighlight& span : line.Spans) {
      if (!firstSpan) out += u',';
      firstSpan = false;
      // Column and length are written as stored, without the clipping that rendering applies. The
      // background is always a colour, while "bold" only tests fsBold within a non-empty style.
      out += u"{\"col\":"_s + QString::number(span.Column) + u",\"len\":"_s +
             QString::number(span.Length) + u",\"color\":"_s +
             (span.Color == clLeave ? u"null"_s : u'"' + HexColor(span.Color) + u'"') +
             u",\"background\":\""_s + HexColor(span.Background) + u"\",\"bold\":"_s +
             (span.Style == 0         ? u"null"_s
              : (span.Style & fsBold) ? u"true"_s
                                      : u"false"_s) +
             u'}';
    }
    out += u"]}"_s;
  }
  return out;
}
