/*
 * Builds a framed panel from a caption label, a scroll area and any footer widgets, stacked in one
 * vertical layout; the scroll area holds a body whose wrap layout places grid blocks side by side
 * or one under another. HeightFor adds up the pieces of that vertical layout for a given width.
 * FitScrollBars uses that sum on each resize and show to turn the bars off when everything fits.
 * The re-run helpers connect a control's signal to ParametersChanged. ReportJob wraps the analysed
 * lottery, the report parameters and the money settings into a pane job, which TReportPanel::Job
 * builds from the context.
 */
#include "gui/panels/AnalysisPanel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/lottery/Lottery.h"
#include "gui/panels/WrapLayout.h"

using namespace Qt::StringLiterals;

QString CaptionOf(const TPanelDef& def) {
  return QCoreApplication::translate("Panels", def.Caption);
}

// m_body is created without a parent; the scroll area takes ownership of it in setWidget.
TAnalysisPanel::TAnalysisPanel(const QString& name, const QString& caption, QWidget* parent)
    : QFrame(parent), m_caption(new QLabel(caption, this)), m_body(new QWidget) {
  setObjectName(name);
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  m_caption->setObjectName(name + u"Caption"_s);
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName(name + u"Scroll"_s);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setWidgetResizable(true);
  m_scroll->setWidget(m_body);
  m_body->setObjectName(name + u"Body"_s);
  m_blocks = new TWrapLayout(m_body);
  m_blocks->setContentsMargins(8, 4, 8, 4);
  // The first block is made here, after m_blocks exists, so a derived constructor can use Grid()
  // at once.
  m_grid = AddBlock();
  // The order fixes the indexes: caption at 0, scroll area at 1, footers from 2 on, which
  // HeightFor relies on. Stretch 1 gives the scroll area all the spare height.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(m_caption);
  layout->addWidget(m_scroll, 1);
  hide();
}

// Each block is a widget of its own with a zero-margin grid, so the wrap layout moves it as one
// unit.
QGridLayout* TAnalysisPanel::AddBlock() {
  auto* block = new QWidget(m_body);
  auto* grid = new QGridLayout(block);
  grid->setContentsMargins(0, 0, 0, 0);
  m_blocks->addWidget(block);
  return grid;
}

// layout() is the vertical layout from the constructor, so a footer lands after the scroll area
// and never scrolls.
void TAnalysisPanel::AddFooter(QWidget* widget) { layout()->addWidget(widget); }

// Example: frame width 1 and margins 8/2/2/2 with width 300 give bodyWidth 300-2-8-2 = 288; a
// caption 16 high, spacing 2 and a body 100 high at 288 then give 2+2+2+16+2+100 = 124.
int TAnalysisPanel::HeightFor(int width) const {
  const QMargins m = layout()->contentsMargins();
  const int frame = 2 * frameWidth();
  const int bodyWidth = width - frame - m.left() - m.right();
  int height = frame + m.top() + m.bottom() + m_caption->sizeHint().height() + layout()->spacing() +
               m_body->heightForWidth(bodyWidth);
  // A body wider than its room scrolls sideways: the bar takes a row of its own.
  if (m_body->minimumSizeHint().width() > bodyWidth)
    height += m_scroll->horizontalScrollBar()->sizeHint().height();
  for (int i = 2; i < layout()->count(); ++i)  // the footer under the scrolled page
    height += layout()->spacing() + layout()->itemAt(i)->sizeHint().height();
  return height;
}

void TAnalysisPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitScrollBars();
}

void TAnalysisPanel::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  FitScrollBars();
}

// Uses the same inner-width arithmetic as HeightFor, so both agree on when the body fits.
void TAnalysisPanel::FitScrollBars() {
  const QMargins m = layout()->contentsMargins();
  const bool wide =
      m_body->minimumSizeHint().width() <= width() - 2 * frameWidth() - m.left() - m.right();
  m_scroll->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  m_scroll->setVerticalScrollBarPolicy(height() >= HeightFor(width()) ? Qt::ScrollBarAlwaysOff
                                                                      : Qt::ScrollBarAsNeeded);
}

QString TAnalysisPanel::Caption() const { return m_caption->text(); }

// adjustSize resizes the label to the new text.
void TAnalysisPanel::SetCaption(const QString& caption) {
  m_caption->setText(caption);
  m_caption->adjustSize();
}

// The base panel runs no job, which matches HasJob returning false.
TPaneJob TAnalysisPanel::Job(const TPanelContext&) const { return {}; }

void TAnalysisPanel::RerunOnChange(QSpinBox* spinEdit) {
  connect(spinEdit, &QSpinBox::valueChanged, this, &TAnalysisPanel::ParametersChanged);
}

void TAnalysisPanel::RerunOnChange(QAbstractButton* checkBox) {
  connect(checkBox, &QAbstractButton::toggled, this, &TAnalysisPanel::ParametersChanged);
}

void TAnalysisPanel::RerunOnClick(QAbstractButton* checkBox) {
  connect(checkBox, &QAbstractButton::clicked, this, &TAnalysisPanel::ParametersChanged);
}

// Only the game's shape is copied, never its draws; an invalid lottery yields a
// default-constructed one.
TLottery GameOf(const TLottery& lottery) {
  TLottery game;
  if (lottery.IsValid()) {
    game.BallsInDraw = lottery.BallsInDraw;
    game.MaxBall = lottery.MaxBall;
    game.Second = lottery.Second;
  }
  return game;
}

// params and money are moved into the job, and the lottery is captured as a pointer. WriteReport
// always runs. Ticket money is added only for a non-null lottery whose report yields tickets.
// Charts are attached, shared as const, only when there are any.
TPaneJob ReportJob(const TLottery* lottery, TReportParams params, TPanelMoney money) {
  // The worker reads the open lottery in place: nothing replaces or edits it while a report
  // runs (opening, saving and the language switch are refused until the work has ended).
  return [lottery, params = std::move(params), money = std::move(money)](THost& host,
                                                                         TReportPane& pane) {
    WriteReport(lottery, params, pane, &host);
    if (lottery != nullptr)
      if (const std::optional<TShownTickets> tickets = ReportTickets(*lottery, params))
        ShowPanelValue(money, lottery, *tickets, pane);
    if (TCharts charts = ReportCharts(lottery, params); !charts.empty())
      pane.Charts = std::make_shared<const TCharts>(std::move(charts));
  };
}

// Reads Analysed, which may be the second pool, rather than Lottery; money keeps its empty
// default.
TPaneJob TReportPanel::Job(const TPanelContext& context) const {
  return ReportJob(context.Analysed, Params(context.NextTira, context.DecimalSeparator));
}
