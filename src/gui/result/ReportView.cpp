/*
 * Paints a report pane straight onto a scroll area's viewport on a fixed character grid: each
 * column is m_charWidth pixels wide and each line m_lineHeight high, so a position maps to pixels
 * by multiplication. The vertical scroll bar counts lines and the horizontal one counts pixels.
 * The selection is an anchor and a caret. Painting orders the two, fills backgrounds, find matches
 * and the selection, then draws each run's text in up to three pieces. Keys, mouse, Find and the
 * context menu all move the caret through MoveCaret or Select, which clip the position and scroll
 * it into view.
 */
#include "gui/result/ReportView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QThreadPool>
#include <algorithm>

#include "gui/result/PaneDocument.h"

using namespace Qt::StringLiterals;

namespace {

QColor ToQColor(TColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

constexpr TColor kMatchBackground = 0xFFEF70;  // every match of the find text

// What a double-click takes as part of a word.
bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// A static empty pane, so Pane() can return a reference when no pane is set.
const TReportPane& EmptyPane() {
  static const TReportPane empty;
  return empty;
}

// A long report is freed on a pool thread: giving back its hundreds of megabytes would hold
// the window for tens of milliseconds when the next report starts.
void ReleaseAside(std::shared_ptr<const TReportPane> pane) {
  // Only the last holder of a pane of at least 1 << 20 characters sends it to the pool. A pane
  // still shared elsewhere just loses one reference here, and a small one is freed on the spot.
  if (!pane || pane.use_count() > 1 || pane->Characters() < (qsizetype{1} << 20)) return;
  // The lambda owns the last reference, so the reset on the pool thread frees the pane.
  QThreadPool::globalInstance()->start([held = std::move(pane)]() mutable { held.reset(); });
}

}  // namespace

TReportView::TReportView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFont(ResultPaneFont());
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAutoFillBackground(true);
  viewport()->setBackgroundRole(QPalette::Base);
  // The pane takes the keyboard only when the user clicks into it, never because the control
  // that had it was disabled while a report ran.
  setFocusPolicy(Qt::ClickFocus);
  // The metrics must exist before any scroll bar or paint arithmetic divides by them.
  UpdateMetrics();
}

const TReportPane& TReportView::Pane() const { return m_pane ? *m_pane : EmptyPane(); }

void TReportView::SetPane(std::shared_ptr<const TReportPane> pane) {
  ReleaseAside(std::exchange(m_pane, std::move(pane)));
  m_anchor = m_caret = {};
  m_longestLine = 0;
  m_measuredLines = 0;
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void TReportView::LinesAdded() {
  UpdateScrollBars();
  viewport()->update();
}

void TReportView::UpdateMetrics() {
  m_faces = {};
  const QFontMetrics metrics(font());
  // The width of '0' is the width of every column. The max(1) keeps VisibleLineCount and
  // PositionAt from dividing by zero.
  m_charWidth = std::max(1, metrics.horizontalAdvance(u'0'));
  m_lineHeight = std::max(1, metrics.height());
  m_ascent = metrics.ascent();
}

int TReportView::VisibleLineCount() const {
  // Counts whole lines only, and at least one.
  return std::max(1, viewport()->height() / m_lineHeight);
}

// The vertical bar's value is the index of the top line.
int TReportView::TopLine() const { return verticalScrollBar()->value(); }

void TReportView::UpdateScrollBars() {
  const TReportPane& pane = Pane();
  // Measures only lines not measured yet, so LinesAdded costs only the new lines. m_longestLine
  // only grows until SetPane resets it.
  for (; m_measuredLines < pane.LineCount(); ++m_measuredLines)
    m_longestLine = std::max(m_longestLine, pane.LineLength(m_measuredLines));
  const int visible = VisibleLineCount();
  // The last line can reach the bottom: with 1000 lines and 40 visible, the range is 0 to 960.
  verticalScrollBar()->setRange(0, std::max(0, pane.LineCount() - visible));
  verticalScrollBar()->setPageStep(visible);
  verticalScrollBar()->setSingleStep(1);
  // One spare column keeps the caret past the longest line reachable. With 120 columns of 7
  // pixels, the width is 847.
  const int width = (m_longestLine + 1) * m_charWidth;
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(m_charWidth);
}

std::vector<TPaintedLine> TReportView::PaintedLines() const {
  std::vector<TPaintedLine> painted;
  const TReportPane& pane = Pane();
  const int first = TopLine();
  // One extra line covers the partly visible line at the bottom; the count stops at the pane's
  // end.
  const int last = std::min(pane.LineCount(), first + VisibleLineCount() + 1);
  for (int line = first; line < last; ++line)
    painted.push_back({line, (line - first) * m_lineHeight, ResolveRuns(pane.LineAt(line))});
  return painted;
}

std::pair<TPanePosition, TPanePosition> TReportView::Ordered() const {
  return m_anchor < m_caret ? std::pair{m_anchor, m_caret} : std::pair{m_caret, m_anchor};
}

void TReportView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const TReportPane& pane = Pane();
  // Every column's x is shifted left by the horizontal scroll.
  const int left = -horizontalScrollBar()->value();
  const auto [from, to] = Ordered();
  const QPalette& colours = palette();
  const auto x = [&](int column) { return left + column * m_charWidth; };
  for (const TPaintedLine& line : PaintedLines()) {
    const QString text = pane.Line(line.Line);
    const int size = static_cast<int>(text.size());
    // The selected columns of this line [selectedFrom, selectedTo), the line's end included.
    const int selectedFrom = line.Line < from.Line    ? size + 1
                             : line.Line == from.Line ? from.Column
                                                      : 0;
    const int selectedTo = line.Line > to.Line ? -1 : line.Line == to.Line ? to.Column : size + 1;
    // Run backgrounds go first, so find matches and the selection paint over them.
    for (const TStyledRun& run : line.Runs)
      if (run.Background)
        painter.fillRect(x(run.Start), line.Top, run.Length * m_charWidth, m_lineHeight,
                         ToQColor(*run.Background));
    if (!m_findText.isEmpty())
      for (qsizetype at = text.indexOf(m_findText, 0, Qt::CaseInsensitive); at >= 0;
           at = text.indexOf(m_findText, at + 1, Qt::CaseInsensitive))
        painter.fillRect(x(static_cast<int>(at)), line.Top,
                         static_cast<int>(m_findText.size()) * m_charWidth, m_lineHeight,
                         ToQColor(kMatchBackground));
    if (selectedFrom < selectedTo)
      painter.fillRect(x(selectedFrom), line.Top, (selectedTo - selectedFrom) * m_charWidth,
                       m_lineHeight, colours.color(QPalette::Highlight));
    for (const TStyledRun& run : line.Runs) {
      // A run is painted in up to three pieces: before, in and after the selection.
      const int cuts[] = {run.Start, std::clamp(selectedFrom, run.Start, run.Start + run.Length),
                          std::clamp(selectedTo, run.Start, run.Start + run.Length),
                          run.Start + run.Length};
      for (int piece = 0; piece < 3; ++piece) {
        const int begin = cuts[piece], end = std::max(cuts[piece], cuts[piece + 1]);
        if (begin >= end) continue;
        // The selected piece takes the palette's highlighted text colour; any other piece takes
        // the run's colour, or else the palette's text colour.
        painter.setPen(piece == 1  ? colours.color(QPalette::HighlightedText)
                       : run.Color ? ToQColor(*run.Color)
                                   : colours.color(QPalette::Text));
        DrawColumns(painter, run.Style.value_or(0), x(begin), line.Top + m_ascent,
                    QStringView(text).mid(begin, end - begin));
      }
    }
  }
  // The caret is drawn only with focus, and only when its line lies between the top line and one
  // line past the visible count.
  if (hasFocus() && m_caret.Line >= TopLine() && m_caret.Line <= TopLine() + VisibleLineCount()) {
    painter.setPen(colours.color(QPalette::Text));
    const int top = (m_caret.Line - TopLine()) * m_lineHeight;
    // A one-pixel vertical line at the left edge of the caret's column.
    painter.drawLine(x(m_caret.Column), top, x(m_caret.Column), top + m_lineHeight - 1);
  }
}

QFont TReportView::StyledFont(TFontStyles style) const {
  QFont look = font();
  look.setBold((style & fsBold) != 0);
  look.setItalic((style & fsItalic) != 0);
  look.setUnderline((style & fsUnderline) != 0);
  look.setStrikeOut((style & fsStrikeOut) != 0);
  return look;
}

void TReportView::DrawColumns(QPainter& painter, TFontStyles style, int left, int baseline,
                              QStringView text) {
  // The glyphs of the pane's font for bold and italic (underline and strike-out are lines the
  // glyph run draws), made once.
  const auto face = static_cast<size_t>(style & (fsBold | fsItalic));
  if (!m_faces[face].isValid()) m_faces[face] = QRawFont::fromFont(StyledFont(style));
  const QRawFont& raw = m_faces[face];
  const QString piece = text.toString();
  // One glyph per UTF-16 unit is expected. When the count differs, single is false and every
  // character goes to the fallback below.
  const QList<quint32> found = raw.glyphIndexesForString(piece);
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(piece.size());
  positions.reserve(piece.size());
  QList<int> others;  // characters the font has no glyph for (or of two UTF-16 units)
  const bool single = found.size() == piece.size();
  for (int i = 0; i < piece.size(); ++i) {
    // Glyph index 0 means the font has no glyph for the character.
    if (single && found[i] != 0) {
      glyphs.append(found[i]);
      // Glyphs sit at exact column multiples, so the text stays on the grid whatever the font's
      // own advances.
      positions.append(QPointF(i * m_charWidth, 0));
    } else if (!piece[i].isLowSurrogate()) {
      others.append(i);
    }
  }
  QGlyphRun run;
  run.setRawFont(raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  run.setUnderline((style & fsUnderline) != 0);
  run.setStrikeOut((style & fsStrikeOut) != 0);
  painter.drawGlyphRun(QPointF(left, baseline), run);
  // Those from the fonts that stand in, each in its own column all the same.
  if (others.isEmpty()) return;
  painter.setFont(StyledFont(style));
  for (const int i : others) {
    // A surrogate pair is drawn as two units at the column of its high surrogate.
    const int units = piece[i].isHighSurrogate() && i + 1 < piece.size() ? 2 : 1;
    painter.drawText(left + i * m_charWidth, baseline, piece.mid(i, units));
  }
}

void TReportView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The viewport's size changes the visible line count and both page steps.
  UpdateScrollBars();
}

void TReportView::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    UpdateMetrics();
    UpdateScrollBars();
  }
}

// The deltas are ignored: painting reads both offsets from the scroll bars, so a repaint is
// enough.
void TReportView::scrollContentsBy(int, int) { viewport()->update(); }

TPanePosition TReportView::Clipped(TPanePosition position) const {
  const TReportPane& pane = Pane();
  // An empty pane clips every position to {0,0}.
  if (pane.IsEmpty()) return {};
  position.Line = std::clamp(position.Line, 0, pane.LineCount() - 1);
  // The column may equal the line's length, which is the position after its last character.
  position.Column = std::clamp(position.Column, 0, pane.LineLength(position.Line));
  return position;
}

TPanePosition TReportView::PositionAt(const QPoint& point) const {
  const int line = TopLine() + point.y() / m_lineHeight;
  const int x = point.x() + horizontalScrollBar()->value();
  // Rounds to the nearest column boundary. With 8-pixel columns, x = 11 gives column 1 and x = 12
  // gives column 2, so a click on a character's right half puts the caret after it.
  return Clipped({line, (x + m_charWidth / 2) / m_charWidth});
}

void TReportView::Select(TPanePosition anchor, TPanePosition caret) {
  m_anchor = Clipped(anchor);
  m_caret = Clipped(caret);
  EnsureVisible(m_caret);
  viewport()->update();
}

void TReportView::SelectAll() {
  const TReportPane& pane = Pane();
  if (pane.IsEmpty()) return;
  m_anchor = {};
  // Unlike Select, this doesn't scroll the caret into view.
  m_caret = {pane.LineCount() - 1, pane.LineLength(pane.LineCount() - 1)};
  viewport()->update();
}

void TReportView::MoveCaret(TPanePosition caret, bool extend) {
  m_caret = Clipped(caret);
  // Without extend, the anchor follows the caret and the selection collapses.
  if (!extend) m_anchor = m_caret;
  EnsureVisible(m_caret);
  viewport()->update();
}

void TReportView::EnsureVisible(TPanePosition position) {
  const int visible = VisibleLineCount();
  // Scrolls by the least amount that brings the position's line and column into the viewport.
  if (position.Line < TopLine()) verticalScrollBar()->setValue(position.Line);
  if (position.Line >= TopLine() + visible)
    verticalScrollBar()->setValue(position.Line - visible + 1);
  const int x = position.Column * m_charWidth, left = horizontalScrollBar()->value();
  if (x < left) horizontalScrollBar()->setValue(x);
  if (x + m_charWidth > left + viewport()->width())
    horizontalScrollBar()->setValue(x + m_charWidth - viewport()->width());
}

void TReportView::ScrollToLine(int line) { verticalScrollBar()->setValue(line); }

TReportPane TReportView::SelectedPane() const {
  const auto [from, to] = Ordered();
  // An empty selection yields an empty pane, which Copy skips.
  if (from == to) return {};
  return Pane().Excerpt(from.Line, from.Column, to.Line, to.Column);
}

QString TReportView::SelectedText() const { return SelectedPane().Text(); }

void TReportView::Copy() const {
  const TReportPane selected = SelectedPane();
  if (selected.IsEmpty()) return;
  auto* copied = new QMimeData;
  copied->setText(selected.Text());
  // The clipboard gets both plain text and HTML with the report's colours, and it takes ownership
  // of the QMimeData.
  copied->setHtml(RenderHtmlBody(selected));
  QApplication::clipboard()->setMimeData(copied);
}

bool TReportView::Find(const QString& text, bool backward) {
  // The text is stored even when empty; an empty one clears the match marks and finds nothing.
  m_findText = text;
  viewport()->update();
  if (text.isEmpty()) return false;
  // From the selection's start, so that the next press goes on from the match found.
  const TPanePosition from = Ordered().first;
  const std::optional<TPaneMatch> match =
      FindInPane(Pane(), text, from.Line, from.Column, backward);
  if (!match) {
    Q_EMIT StatusText(tr("\"%1\" is not in the report").arg(text));
    return false;
  }
  const TPanePosition begin{match->Line, match->Column};
  // A match always lies within one line and spans the find text's length.
  const TPanePosition end{match->Line, match->Column + static_cast<int>(text.size())};
  // A line brought into view from afar sits in the middle of the pane, not at its edge.
  const int visible = VisibleLineCount();
  if (match->Line < TopLine() || match->Line >= TopLine() + visible)
    verticalScrollBar()->setValue(match->Line - visible / 2);
  EnsureVisible(begin);
  Select(begin, end);
  return true;
}

void TReportView::keyPressEvent(QKeyEvent* event) {
  // The standard shortcuts are tested before caret movement.
  if (event == QKeySequence::Copy) return Copy();
  if (event == QKeySequence::SelectAll) return SelectAll();
  if (event == QKeySequence::Find) return Q_EMIT FindRequested();
  if (event == QKeySequence::FindNext) {
    // F3 repeats the stored text; with none, Find returns false and nothing moves.
    Find(m_findText, false);
    return;
  }
  if (event == QKeySequence::FindPrevious) {
    Find(m_findText, true);
    return;
  }
  const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
  const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
  const TReportPane& pane = Pane();
  TPanePosition caret = m_caret;
  const int page = VisibleLineCount();
  switch (event->key()) {
    case Qt::Key_Left:
      // At column 0, Left goes to the end of the line above. At (0,0) it yields column -1, which
      // MoveCaret clips back to 0.
      caret =
          caret.Column > 0 || caret.Line == 0
              ? TPanePosition{caret.Line, caret.Column - 1}
              : TPanePosition{caret.Line - 1, static_cast<int>(pane.Line(caret.Line - 1).size())};
      break;
    case Qt::Key_Right:
      // Past a line's end, Right goes to the next line's start. On an empty pane, Clipped turns
      // the result into {0,0}.
      caret = pane.IsEmpty() || caret.Column < pane.LineLength(caret.Line)
                  ? TPanePosition{caret.Line, caret.Column + 1}
                  : TPanePosition{caret.Line + 1, 0};
      break;
    case Qt::Key_Up:
      // Up and Down keep the column; Clipped shortens it to the new line's length.
      --caret.Line;
      break;
    case Qt::Key_Down:
      ++caret.Line;
      break;
    case Qt::Key_PageUp:
      // The page keys scroll by one page and move the caret by the same number of lines.
      verticalScrollBar()->setValue(TopLine() - page);
      caret.Line -= page;
      break;
    case Qt::Key_PageDown:
      verticalScrollBar()->setValue(TopLine() + page);
      caret.Line += page;
      break;
    case Qt::Key_Home:
      caret = control ? TPanePosition{} : TPanePosition{caret.Line, 0};
      break;
    case Qt::Key_End:
      // Column 1 << 30 is clipped down to the line's length, so End reaches the line's end without
      // reading it.
      caret = control ? TPanePosition{pane.LineCount() - 1, 1 << 30}
                      : TPanePosition{caret.Line, 1 << 30};
      break;
    default:
      // Any other key goes to the scroll area, and the caret stays put.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  MoveCaret(caret, extend);
}

void TReportView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  // Shift+click extends the selection from the anchor.
  MoveCaret(PositionAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void TReportView::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) == 0) return;
  // Dragging past an edge scrolls on, one line per move.
  const QPoint point = event->position().toPoint();
  // A drag above or below the viewport scrolls one line per move event.
  if (point.y() < 0) verticalScrollBar()->setValue(TopLine() - 1);
  if (point.y() > viewport()->height()) verticalScrollBar()->setValue(TopLine() + 1);
  MoveCaret(PositionAt(point), true);
}

void TReportView::mouseDoubleClickEvent(QMouseEvent* event) {
  const TPanePosition at = PositionAt(event->position().toPoint());
  const TReportPane& pane = Pane();
  // Checked after PositionAt because a clipped position on an empty pane is {0,0}, which has no
  // line text.
  if (pane.IsEmpty()) return;
  const QString text = pane.Line(at.Line);
  // Scans out from the clicked column: in "ab cd", a click at column 2 gives begin 0 and end 2,
  // selecting "ab".
  int begin = at.Column, end = at.Column;
  while (begin > 0 && IsWordCharacter(text[begin - 1])) --begin;
  while (end < text.size() && IsWordCharacter(text[end])) ++end;
  Select({at.Line, begin}, {at.Line, end});
}

void TReportView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // Each action is enabled from the current state and shows its standard shortcut.
  menu.addAction(tr("Copy"), QKeySequence::Copy, this, &TReportView::Copy)
      ->setEnabled(HasSelection());
  menu.addAction(tr("Select all"), QKeySequence::SelectAll, this, &TReportView::SelectAll)
      ->setEnabled(!Pane().IsEmpty());
  menu.addSeparator();
  // Find… only asks the panel to open its find field.
  menu.addAction(tr("Find…"), QKeySequence::Find, this, &TReportView::FindRequested);
  menu.addAction(tr("Save report as…"), this, &TReportView::SaveRequested)
      ->setEnabled(!Pane().IsEmpty());
  // exec blocks until the menu closes, so the stack-allocated menu outlives its use.
  menu.exec(event->globalPos());
}
