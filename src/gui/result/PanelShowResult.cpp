/*
 * Builds the result panel. The report view and a hidden plain-text edit share one row with the
 * chart view, and the find bar and the chart check box sit under them. Only one of the view and
 * the edit shows at a time; IsEditable reads which from the edit's own hidden state, and ShowPane,
 * AppendLines, Text and Report branch on it. A listing still being written lives in m_growing,
 * shared with the view: AppendLines extends it, and ShowPane and Clear drop it. UpdateChart
 * derives the visibility of the check box and the chart view from m_charts and the box's check
 * state.
 */
#include "gui/result/PanelShowResult.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "engine/base/NumbersInText.h"
#include "engine/document/Chart.h"
#include "gui/result/ChartView.h"
#include "gui/result/PaneDocument.h"
#include "gui/result/ReportView.h"

using namespace Qt::StringLiterals;

namespace {

// Creates a flat (auto-raised) tool button whose object name matches its entry in kControls.
QToolButton* FindButton(QWidget* parent, const QString& name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setAutoRaise(true);
  return button;
}

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"cbShowChart", .Caption = QT_TRANSLATE_NOOP("Captions", "Chart")},
    {.Name = u"btnFindPrevious", .Hint = QT_TRANSLATE_NOOP("Hints", "The match before (Shift+F3)")},
    {.Name = u"btnFindNext", .Hint = QT_TRANSLATE_NOOP("Hints", "The next match (F3, Enter)")},
    {.Name = u"btnFindClose", .Hint = QT_TRANSLATE_NOOP("Hints", "Close the find field (Esc)")},
    // The Cancel of long work, in the status bar under the pane.
    {.Name = u"btnBusyCancel", .Caption = QT_TRANSLATE_NOOP("Captions", "Cancel")},
});

}  // namespace

TControlTable TPanelShowResult::Controls() { return kControls; }

TPanelShowResult::TPanelShowResult(QWidget* parent) : QFrame(parent) {
  setObjectName(u"PanelShowResult"_s);
  setFrameShape(QFrame::StyledPanel);
  RichEditShowResult = new TReportView(this);
  RichEditShowResult->setObjectName(u"RichEditShowResult"_s);
  EditShowResult = new QPlainTextEdit(this);
  EditShowResult->setObjectName(u"EditShowResult"_s);
  EditShowResult->setFont(ResultPaneFont());
  EditShowResult->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Like the view, the edit takes the keyboard only on a click.
  EditShowResult->setFocusPolicy(Qt::ClickFocus);
  EditShowResult->hide();

  FindBar = new QWidget(this);
  FindBar->setObjectName(u"FindBar"_s);
  editFindShowResult = new QLineEdit(FindBar);
  editFindShowResult->setObjectName(u"editFindShowResult"_s);
  editFindShowResult->setClearButtonEnabled(true);
  editFindShowResult->setPlaceholderText(tr("Find in the report"));
  QToolButton* previous = FindButton(FindBar, u"btnFindPrevious"_s, u"▲"_s);
  QToolButton* next = FindButton(FindBar, u"btnFindNext"_s, u"▼"_s);
  QToolButton* close = FindButton(FindBar, u"btnFindClose"_s, u"✕"_s);
  auto* findRow = new QHBoxLayout(FindBar);
  findRow->setContentsMargins(0, 0, 0, 0);
  findRow->addWidget(editFindShowResult, 1);
  findRow->addWidget(previous);
  findRow->addWidget(next);
  findRow->addWidget(close);
  FindBar->hide();
  // Shared by Enter and both arrow buttons. Each press searches from the view's current selection.
  const auto find = [this](bool backward) {
    RichEditShowResult->Find(editFindShowResult->text(), backward);
  };
  connect(editFindShowResult, &QLineEdit::returnPressed, this,
          [find] { find((QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0); });
  connect(previous, &QToolButton::clicked, this, [find] { find(true); });
  connect(next, &QToolButton::clicked, this, [find] { find(false); });
  connect(close, &QToolButton::clicked, this, [this] {
    FindBar->hide();
    RichEditShowResult->Find(QString());  // the marks go with the field
    RichEditShowResult->setFocus();
  });
  // Ctrl+F and the view's context menu open the field through this signal.
  connect(RichEditShowResult, &TReportView::FindRequested, this, &TPanelShowResult::ShowFind);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), FindBar);
  // Esc counts only while the focus is inside the find bar, so it doesn't reach the rest of the
  // window.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  // Esc goes through the same path as the close button: hide, clear the marks, give the view the
  // focus.
  connect(escape, &QShortcut::activated, close, &QToolButton::click);

  // The initial caption; kControls lists this box among the captions that follow the language.
  cbShowChart = new QCheckBox(u"Chart"_s, this);
  cbShowChart->setObjectName(u"cbShowChart"_s);
  cbShowChart->hide();
  ChartShowResult = new TChartView(this);
  ChartShowResult->hide();
  // Each toggle re-derives the visibility of the chart view.
  connect(cbShowChart, &QCheckBox::toggled, this, [this] { UpdateChart(); });
  auto* layout = new QVBoxLayout(this);  // the pane fills its panel with an 8-pixel margin
  layout->setContentsMargins(8, 8, 8, 8);
  auto* row = new QHBoxLayout();
  // Stretch 3:3:2. Only one of the view and the edit is ever visible, so with the chart shown the
  // text gets 3/5 of the width.
  row->addWidget(RichEditShowResult, 3);
  row->addWidget(EditShowResult, 3);
  row->addWidget(ChartShowResult, 2);
  layout->addLayout(row);
  layout->addWidget(FindBar);
  layout->addWidget(cbShowChart);
  // The whole panel starts hidden.
  hide();
}

void TPanelShowResult::ShowFind() {
  // The find field serves only the view, never the editable text.
  if (IsEditable()) return;
  FindBar->show();
  editFindShowResult->setFocus();
  editFindShowResult->selectAll();
}

void TPanelShowResult::ShowCharts(std::shared_ptr<const TCharts> charts) {
  m_charts = std::move(charts);
  // A null list doesn't reach the chart view, which keeps its last charts; UpdateChart hides it
  // instead.
  if (m_charts) ChartShowResult->SetCharts(m_charts);
  UpdateChart();
}

const TCharts& TPanelShowResult::Charts() const {
  // A static empty list, so the reference stays valid when no charts are held.
  static const TCharts none;
  return m_charts ? *m_charts : none;
}

void TPanelShowResult::UpdateChart() {
  cbShowChart->setVisible(m_charts != nullptr);
  ChartShowResult->setVisible(m_charts != nullptr && cbShowChart->isChecked());
}

void TPanelShowResult::ShowPane(std::shared_ptr<const TReportPane> pane) {
  // A new report ends any listing in progress, so the next AppendLines starts a fresh one.
  m_growing.reset();
  if (IsEditable()) {
    // The editable text receives only the report's plain text; a null pane leaves it empty.
    EditShowResult->setPlainText(pane ? pane->Text() : QString());
    return;
  }
  RichEditShowResult->SetPane(std::move(pane));
}

void TPanelShowResult::ShowPane(const TReportPane& pane) {
  ShowPane(std::make_shared<const TReportPane>(pane));
}

void TPanelShowResult::AppendLines(TReportPane&& lines) {
  // Lines are dropped in the editable mode, and an empty chunk changes nothing.
  if (IsEditable() || lines.IsEmpty()) return;
  if (!m_growing) {
    // The first chunk becomes the pane itself, shared with the view. Later chunks grow it in
    // place, and LinesAdded has the view measure only the new lines.
    m_growing = std::make_shared<TReportPane>(std::move(lines));
    RichEditShowResult->SetPane(m_growing);
    return;
  }
  m_growing->Append(std::move(lines));
  RichEditShowResult->LinesAdded();
}

void TPanelShowResult::Clear() {
  m_growing.reset();
  RichEditShowResult->SetPane(nullptr);
  EditShowResult->clear();
  ShowCharts(nullptr);  // the charts go with their report
}

void TPanelShowResult::SetEditable(bool editable) {
  // Nothing happens when the mode is unchanged, so the editable text is not overwritten by the
  // report again.
  if (editable == IsEditable()) return;
  if (editable) {
    // Only this direction copies text. Switching back leaves the typed text behind, and the view
    // shows its pane as before.
    EditShowResult->setPlainText(RichEditShowResult->Pane().Text());
    FindBar->hide();
  }
  RichEditShowResult->setVisible(!editable);
  EditShowResult->setVisible(editable);
}

// isHidden reflects the edit's own state, so this holds even while the whole panel is hidden;
// isVisible would read false then.
bool TPanelShowResult::IsEditable() const { return !EditShowResult->isHidden(); }

QString TPanelShowResult::Text() const {
  return IsEditable() ? EditShowResult->toPlainText() : RichEditShowResult->Pane().Text();
}

std::shared_ptr<const TReportPane> TPanelShowResult::Report() const {
  if (!IsEditable()) return RichEditShowResult->SharedPane();
  // The typed text becomes a new pane split into lines; an empty document gives an empty pane.
  auto typed = std::make_shared<TReportPane>();
  if (!EditShowResult->document()->isEmpty()) typed->ReplaceLines(SplitLines(Text()));
  return typed;
}
