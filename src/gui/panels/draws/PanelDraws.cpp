/*
 * Builds the framed draws panel. Two plain-text lists sit side by side, one in draw order and one
 * in numerical order, with a Save button and a find bar that opens on the Find shortcut. ShowDraws
 * fills both lists and uses texts.Partial() to decide whether the first list can be edited and
 * saved. FindNext first tries the query as balls of the open lottery and marks every line of each
 * draw that holds them all; otherwise it searches the first list as plain text. The marks are
 * extra selections on MemoTirazhi and are cleared on every new search and when the bar closes.
 */
#include "gui/panels/draws/PanelDraws.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QToolButton>
#include <array>
#include <unordered_set>

#include "engine/lottery/DrawFind.h"
#include "engine/lottery/Lottery.h"
#include "gui/result/PaneDocument.h"

using namespace Qt::StringLiterals;

namespace {

// Both lists use the result pane font, with no line wrapping and with both scroll bars always
// shown.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setFont(ResultPaneFont());
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

// The caret is moved to the end and scrolled into view, so the last lines are what is shown after
// filling.
void ShowText(QPlainTextEdit* memo, const QString& text) {
  memo->setPlainText(text);
  memo->moveCursor(QTextCursor::End);
  memo->ensureCursorVisible();
}

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"PanelTirazhi", .Caption = QT_TRANSLATE_NOOP("Captions", "Draws result")},
    {.Name = u"lbTirazhi", .Caption = QT_TRANSLATE_NOOP("Captions", "In draw order.")},
    {.Name = u"lbTirazhiUp", .Caption = QT_TRANSLATE_NOOP("Captions", "In numerical order")},
    {.Name = u"btnSaveTirazhi", .Caption = QT_TRANSLATE_NOOP("Captions", "Save")},
    {.Name = u"editFindDraws",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Text to find in the draws, or balls (\"3 14 22\", \"5 12 + 9\"): "
                               "every draw holding them all is marked (Enter: the next one)")},
    {.Name = u"btnFindDrawsNext", .Hint = QT_TRANSLATE_NOOP("Hints", "The next match (Enter)")},
    {.Name = u"btnFindDrawsClose",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Close the find field (Esc)")},
});

// At most this many draw numbers are listed in the find bar; the count says the rest.
constexpr int kListedDraws = 12;

QToolButton* FindButton(QWidget* parent, const QString& name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setAutoRaise(true);
  return button;
}

// The draw number a line of the editor starts with, or -1.
int DrawNumberOfLine(QStringView line) {
  // Blanks are trimmed, then the leading digits are read. For example, "  125  3 14" gives 125. A
  // line that starts with anything else, or an empty line, gives an empty prefix; toInt then fails
  // and the result is -1, as it is for a digit run too long for an int.
  line = line.trimmed();
  qsizetype end = 0;
  while (end < line.size() && line[end].isDigit()) ++end;
  bool ok = false;
  const int number = line.left(end).toInt(&ok);
  return ok ? number : -1;
}

}  // namespace

TControlTable TPanelTirazhi::Controls() { return kControls; }

TPanelTirazhi::TPanelTirazhi(QWidget* parent) : QFrame(parent) {
  setObjectName(u"PanelTirazhi"_s);
  setFrameShape(QFrame::StyledPanel);
  m_title = new QLabel(this);
  m_title->setObjectName(u"PanelTirazhiCaption"_s);
  MemoTirazhi = MakeMemo(this, u"MemoTirazhi"_s);
  MemoTirazhiUp = MakeMemo(this, u"MemoTirazhiUp"_s);
  lbTirazhi = new QLabel(this);
  lbTirazhi->setObjectName(u"lbTirazhi"_s);
  lbTirazhiUp = new QLabel(this);
  lbTirazhiUp->setObjectName(u"lbTirazhiUp"_s);
  btnSaveTirazhi = new QPushButton(this);
  btnSaveTirazhi->setObjectName(u"btnSaveTirazhi"_s);
  btnSaveTirazhi->setMinimumWidth(100);
  // The two lists share the width and take the height; each label sits over its list's
  // right edge, the Save button under the first list.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 4, 16, 8);
  grid->setHorizontalSpacing(24);
  grid->addWidget(m_title, 0, 0, 1, 2);
  grid->addWidget(lbTirazhi, 1, 0, Qt::AlignRight);
  grid->addWidget(lbTirazhiUp, 1, 1, Qt::AlignRight);
  grid->addWidget(MemoTirazhi, 2, 0);
  grid->addWidget(MemoTirazhiUp, 2, 1);
  grid->addWidget(btnSaveTirazhi, 3, 0, Qt::AlignLeft);
  grid->setRowStretch(2, 1);
  BuildFindBar();
  // The find bar spans both columns under the Save row and stays hidden until ShowFind.
  grid->addWidget(DrawsFindBar, 4, 0, 1, 2);
  hide();
}

void TPanelTirazhi::BuildFindBar() {
  DrawsFindBar = new QWidget(this);
  DrawsFindBar->setObjectName(u"DrawsFindBar"_s);
  editFindDraws = new QLineEdit(DrawsFindBar);
  editFindDraws->setObjectName(u"editFindDraws"_s);
  editFindDraws->setClearButtonEnabled(true);
  QToolButton* next = FindButton(DrawsFindBar, u"btnFindDrawsNext"_s, u"▼"_s);
  QToolButton* close = FindButton(DrawsFindBar, u"btnFindDrawsClose"_s, u"✕"_s);
  lbFindDraws = new QLabel(DrawsFindBar);
  lbFindDraws->setObjectName(u"lbFindDraws"_s);
  // The draw numbers listed in this label can be selected with the mouse, so they can be copied.
  lbFindDraws->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* row = new QHBoxLayout(DrawsFindBar);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(editFindDraws, 1);
  row->addWidget(next);
  row->addWidget(close);
  row->addWidget(lbFindDraws, 2);
  DrawsFindBar->hide();
  // Enter in the field and the next button both run FindNext.
  connect(editFindDraws, &QLineEdit::returnPressed, this, &TPanelTirazhi::FindNext);
  connect(next, &QToolButton::clicked, this, &TPanelTirazhi::FindNext);
  connect(close, &QToolButton::clicked, this, &TPanelTirazhi::CloseFind);
  auto* open = new QShortcut(QKeySequence::Find, this);
  // With WidgetWithChildrenShortcut, Find works only while focus is inside this panel; Esc belongs
  // to the bar, so it works only while focus is inside the bar.
  open->setContext(Qt::WidgetWithChildrenShortcut);
  connect(open, &QShortcut::activated, this, &TPanelTirazhi::ShowFind);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), DrawsFindBar);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &TPanelTirazhi::CloseFind);
}

void TPanelTirazhi::ShowFind() {
  DrawsFindBar->show();
  editFindDraws->setFocus();
  // The old query is selected, so typing replaces it at once.
  editFindDraws->selectAll();
}

void TPanelTirazhi::CloseFind() {
  DrawsFindBar->hide();
  MemoTirazhi->setExtraSelections({});  // the marks go with the bar
  lbFindDraws->clear();
  MemoTirazhi->setFocus();
}

void TPanelTirazhi::FindNext() {
  const QString text = editFindDraws->text();
  // The old marks and message are cleared first, so an empty query only clears them.
  MemoTirazhi->setExtraSelections({});
  lbFindDraws->clear();
  if (text.trimmed().isEmpty()) return;
  // Balls of the game find the draws holding them all; any other text is found as text.
  if (m_lottery != nullptr)
    if (const TDrawFindRead balls = ReadDrawFind(text, *m_lottery); balls.Fault.isEmpty()) {
      FindBalls(*m_lottery, balls.Find);
      return;
    }
  FindText(text);
}

void TPanelTirazhi::FindText(const QString& text) {
  // find searches forward from the caret. On a miss the caret goes to the start and one more
  // search is made, so the search wraps once, and only a second miss reports Not found.
  if (MemoTirazhi->find(text)) return;
  MemoTirazhi->moveCursor(QTextCursor::Start);  // round past the end
  if (!MemoTirazhi->find(text)) lbFindDraws->setText(tr("Not found."));
}

void TPanelTirazhi::FindBalls(const TLottery& lottery, const TDrawFind& balls) {
  // DrawsHolding returns row indices into lottery.Tirazhi; the first value of each row is taken as
  // that draw's number.
  const std::vector<int64_t> found = DrawsHolding(lottery, balls);
  if (found.empty()) {
    lbFindDraws->setText(tr("No draw holds all these balls."));
    return;
  }
  // The set lets each line be tested against the found numbers in constant time. listed keeps at
  // most kListedDraws numbers: 15 matches show 12 numbers and then an ellipsis.
  std::unordered_set<int> numbers;
  QStringList listed;
  for (const int64_t row : found) {
    const int number = lottery.Tirazhi[static_cast<size_t>(row)].front();
    numbers.insert(number);
    if (listed.size() < kListedDraws) listed.append(QString::number(number));
  }
  if (std::ssize(found) > kListedDraws) listed.append(u"…"_s);
  // The count is found.size(), the number of rows found, not the number of distinct draw numbers.
  lbFindDraws->setText(
      tr("Draws holding all these balls: %1 (%2)").arg(found.size()).arg(listed.join(u", "_s)));
  // Every line of such a draw marked; the caret to the first after it, round past the end.
  QList<QTextEdit::ExtraSelection> marks;
  // next becomes the first marked line after the caret's line, and first the first marked line in
  // the list.
  const int caret = MemoTirazhi->textCursor().blockNumber();
  QTextBlock next, first;
  for (QTextBlock block = MemoTirazhi->document()->begin(); block.isValid(); block = block.next()) {
    // Only lines that start with a found draw's number are marked.
    if (!numbers.contains(DrawNumberOfLine(block.text()))) continue;
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(block);
    mark.format.setBackground(QColor(0xFF, 0xE0, 0x70));
    // The cursor holds no selection, so a full-width selection is what paints the whole line.
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks.append(mark);
    if (!first.isValid()) first = block;
    if (!next.isValid() && block.blockNumber() > caret) next = block;
  }
  MemoTirazhi->setExtraSelections(marks);
  if (const QTextBlock to = next.isValid() ? next : first; to.isValid()) {
    MemoTirazhi->setTextCursor(QTextCursor(to));
    MemoTirazhi->ensureCursorVisible();
  }
}

void TPanelTirazhi::SetCaption(const QString& caption) {
  m_title->setText(caption);
  // The label is resized to fit the new caption.
  m_title->adjustSize();
}

QString TPanelTirazhi::Caption() const { return m_title->text(); }

void TPanelTirazhi::ShowDraws(const TDrawsTexts& texts) {
  ShowText(MemoTirazhi, texts.MemoTirazhi);
  ShowText(MemoTirazhiUp, texts.MemoTirazhiUp);
  // A partial list is read-only and cannot be saved; a full list can be edited, and Save is
  // enabled for it.
  MemoTirazhi->setReadOnly(texts.Partial());
  MemoTirazhi->document()->setModified(false);  // what the file holds: nothing to save yet
  btnSaveTirazhi->setEnabled(!texts.Partial());
}
