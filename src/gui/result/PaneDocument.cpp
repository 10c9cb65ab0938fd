/*
 * Builds a QTextDocument from a report pane in one pass. Unstyled lines are gathered into a text
 * stretch and inserted with the plain format. Each styled line first flushes the stretch, then
 * inserts its resolved runs one by one, each with a cached character format. The whole build is
 * one edit block with undo off, and it checks the cancel flag every 4096 lines.
 */
#include "gui/result/PaneDocument.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <map>

#include "engine/document/ReportRender.h"

using namespace Qt::StringLiterals;

namespace {

// Unpacks a 0xRRGGBB value: 0x336699 gives red 0x33, green 0x66 and blue 0x99.
QColor ToQColor(TColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// Only what the run sets goes into the format, so an unset colour or background keeps the
// document's default. A set style turns each of bold, italic, underline and strike-out explicitly
// on or off.
QTextCharFormat FormatOf(const TStyledRun& run) {
  QTextCharFormat format;
  if (run.Color) format.setForeground(ToQColor(*run.Color));
  if (run.Background) format.setBackground(ToQColor(*run.Background));
  if (run.Style) {
    const TFontStyles style = *run.Style;
    format.setFontWeight((style & fsBold) != 0 ? QFont::Bold : QFont::Normal);
    format.setFontItalic((style & fsItalic) != 0);
    format.setFontUnderline((style & fsUnderline) != 0);
    format.setFontStrikeOut((style & fsStrikeOut) != 0);
  }
  return format;
}

// One format object per look: a report uses a handful of looks on many lines.
class TFormatCache {
public:
  const QTextCharFormat& Of(const TStyledRun& run) {
    // Colour from bit 40, background from bit 12, style in the low bits. The fallback 0x1000000
    // lies above every 24-bit colour, so an unset colour keys differently from black (0).
    const uint64_t key = (uint64_t{run.Color.value_or(0x1000000)} << 40) ^
                         (uint64_t{run.Background.value_or(0x1000000)} << 12) ^
                         uint64_t { run.Style.value_or(0x80) };
    auto it = m_formats.find(key);
    // The first run of a look builds its format. Later runs with the same key get the stored one
    // by reference, which stays valid because std::map nodes never move.
    if (it == m_formats.end()) it = m_formats.emplace(key, FormatOf(run)).first;
    return it->second;
  }

private:
  std::map<uint64_t, QTextCharFormat> m_formats;
};

constexpr int kCancelCheckLines = 4096;

}  // namespace

QFont ResultPaneFont() {
  QFont font(u"Courier New"_s, 8);
  font.setStyleHint(QFont::TypeWriter);
  // Used when the named font resolves to a proportional substitute.
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(8);
  }
  return font;
}

std::unique_ptr<QTextDocument> BuildPaneDocument(const TReportPane& pane,
                                                 const std::atomic<bool>* cancel) {
  auto document = std::make_unique<QTextDocument>();
  // Without this, every insertion below would be kept as undo history.
  document->setUndoRedoEnabled(false);
  document->setDefaultFont(ResultPaneFont());
  QTextCursor cursor(document.get());
  cursor.beginEditBlock();
  const QTextCharFormat plain;
  TFormatCache formats;
  // Unstyled lines go in as one block of text each stretch: far fewer cursor operations. A
  // stretch goes in at every megacharacter, so that it never doubles a long report's memory.
  constexpr qsizetype kStretchChars = qsizetype{1} << 20;
  QString stretch;
  auto flush = [&] {
    if (stretch.isEmpty()) return;
    cursor.insertText(stretch, plain);
    stretch.clear();
  };
  for (int i = 0; i < pane.LineCount(); ++i) {
    // A null `cancel` is never read. Returning nullptr frees the partly built document through the
    // unique_ptr.
    if (cancel != nullptr && i % kCancelCheckLines == 0 && cancel->load()) return nullptr;
    // The break goes before every line but the first, so the document ends without an empty line.
    // A styled line's break goes into the stretch and is flushed ahead of its runs.
    if (i > 0) stretch += u'\n';
    if (pane.Spans(i).empty()) {
      pane.AppendLineTo(i, stretch);
      // Flushes at 1 << 20 = 1,048,576 characters.
      if (stretch.size() >= kStretchChars) flush();
      continue;
    }
    // The pending plain text must go in before this line's runs to keep the lines in order.
    flush();
    const TPaneLine line = pane.LineAt(i);
    for (const TStyledRun& run : ResolveRuns(line)) {
      const QString text = line.Text.mid(run.Start, run.Length);
      cursor.insertText(text, run.IsStyled() ? formats.Of(run) : plain);
    }
  }
  // The last plain lines are still in the stretch after the loop.
  flush();
  cursor.endEditBlock();
  return document;
}
