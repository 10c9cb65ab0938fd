#pragma once
// The result pane's view: a report painted from the report itself (TReportPane), only the lines
// on screen, with their colours, backgrounds and styles, in the pane's fixed-pitch font. There
// is no second copy of the text, so a listing of a million lines shows as fast as one of ten,
// and a listing still being written grows under the user's eyes. What users expect of a text
// pane stays: selection with the mouse and the keyboard, copy as text and as HTML with its
// colours, find with every match marked, the wheel and the page keys, a context menu.

#include <QAbstractScrollArea>
#include <QRawFont>
#include <array>
#include <compare>
#include <memory>
#include <vector>

#include "engine/document/ReportRender.h"

class QPainter;

// A place in the report: a line, and a column (0 … the line's length) before a character.
struct TPanePosition {
  int Line = 0;
  int Column = 0;
  auto operator<=>(const TPanePosition&) const = default;
};

// A line as painted: its index, its baseline's top in the viewport, its runs from column 0.
struct TPaintedLine {
  int Line = 0;
  int Top = 0;
  std::vector<TStyledRun> Runs;
};

class TReportView : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TReportView(QWidget* parent);

  // The report shown (none: empty); the caret at its start, scrolled to the top.
  void SetPane(std::shared_ptr<const TReportPane> pane);
  // The shown report has more lines at its end (a listing still being written, on this
  // thread): the scroll bars grow, the place stays.
  void LinesAdded();
  const TReportPane& Pane() const;
  std::shared_ptr<const TReportPane> SharedPane() const { return m_pane; }

  TPanePosition Caret() const { return m_caret; }
  TPanePosition Anchor() const { return m_anchor; }
  // Selects from the anchor to the caret (clipped to the report) and scrolls the caret into view.
  void Select(TPanePosition anchor, TPanePosition caret);
  void SelectAll();
  bool HasSelection() const { return m_anchor != m_caret; }
  // The selection with its highlights, and as plain text (lines joined by LF).
  TReportPane SelectedPane() const;
  QString SelectedText() const;
  // The selection to the clipboard: plain text and HTML with its colours.
  void Copy() const;

  // The text marked wherever it occurs on screen, found from the caret on (backward: before
  // it), wrapping round; the match found is selected and scrolled to. False when the report
  // does not hold it (the status bar says so).
  bool Find(const QString& text, bool backward = false);
  QString FindText() const { return m_findText; }

  // The lines on screen at the present scroll position, as painted.
  std::vector<TPaintedLine> PaintedLines() const;
  int LineHeight() const { return m_lineHeight; }
  int CharWidth() const { return m_charWidth; }
  // The first line on screen.
  int TopLine() const;
  void ScrollToLine(int line);

Q_SIGNALS:
  // A passing word for the status bar ("not found").
  void StatusText(const QString& text);
  // "Find…" of the context menu or Ctrl+F: the find field is wanted.
  void FindRequested();
  // "Save report as…" of the context menu.
  void SaveRequested();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

private:
  void UpdateMetrics();
  QFont StyledFont(TFontStyles style) const;
  // Paints `text` from `left` on with every character at its column × the fixed advance,
  // whatever its weight or the font its glyph comes from, so columns never drift.
  void DrawColumns(QPainter& painter, TFontStyles style, int left, int baseline, QStringView text);
  void UpdateScrollBars();
  int VisibleLineCount() const;
  TPanePosition PositionAt(const QPoint& point) const;
  TPanePosition Clipped(TPanePosition position) const;
  void MoveCaret(TPanePosition caret, bool extend);
  void EnsureVisible(TPanePosition position);
  std::pair<TPanePosition, TPanePosition> Ordered() const;

  std::shared_ptr<const TReportPane> m_pane;
  TPanePosition m_anchor, m_caret;
  QString m_findText;
  int m_charWidth = 8, m_lineHeight = 16, m_ascent = 12;
  std::array<QRawFont, 4> m_faces;  // by bold and italic
  int m_longestLine = 0;            // characters
  int m_measuredLines = 0;          // lines the longest line was looked for in
};
