#include "gui/panels/analysis/PanelDrawsMap.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kLeft = 50;  // the first cell column

}  // namespace

TTiraMapView::TTiraMapView(QWidget* parent) : QWidget(parent) { setObjectName(u"TiraMapView"_s); }

void TTiraMapView::SetMap(TTiraMap map) {
  m_map = std::move(map);
  updateGeometry();
  update();
}

QSize TTiraMapView::sizeHint() const {
  const int s = m_map.Cell;
  return QSize(kLeft + m_map.MaxBall * (s + 1) + 8, s + kTiraMapRows * (s + 1) + 4);
}

void TTiraMapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int s = m_map.Cell;
  QFont small = font();
  small.setPointSize(7);
  painter.setFont(small);
  const QColor green(37, 143, 37);
  for (int i = 0; i < kTiraMapRows; ++i) {
    const int top = s + i * (s + 1);
    const bool history = i < kTiraMapHistoryRows;
    if (static_cast<size_t>(i) < m_map.Labels.size()) {
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(QRect(10, top, kLeft - 12, s), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::number(At(m_map.Labels, i)));
    }
    const iArray* filled =
        static_cast<size_t>(i) < m_map.Filled.size() ? &At(m_map.Filled, i) : nullptr;
    for (int j = 0; j < m_map.MaxBall; ++j) {
      const QRect cell(kLeft + j * (s + 1), top, s, s);
      const bool drawn =
          filled != nullptr && std::binary_search(filled->begin(), filled->end(), j + 1);
      painter.fillRect(cell, drawn     ? green
                             : history ? QColor(Qt::white)
                                       : palette().color(QPalette::Button));
      painter.setPen(Qt::black);
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
      if (history) {
        painter.setPen(drawn ? Qt::white : Qt::black);
        painter.drawText(cell, Qt::AlignCenter, QString::number(j + 1));
      }
    }
  }
}

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"checkTiraMapShowNext",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Show next"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Also fill the rows of the analysed draw and the nine after it")},
});

}  // namespace

TControlTable TPanelTiraMap::Controls() { return kControls; }

TPanelTiraMap::TPanelTiraMap(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  MapView = new TTiraMapView(Body());
  Grid()->addWidget(MapView, 0, 0);
  // Under the map, which scrolls, at the left of its cells: always in view.
  auto* footer = new QWidget(this);
  auto* row = new QHBoxLayout(footer);
  row->setContentsMargins(kLeft - 8, 0, 0, 8);
  checkTiraMapShowNext = MakeCheckBox(footer, u"checkTiraMapShowNext"_s, u"Show next"_s, true);
  row->addWidget(checkTiraMapShowNext);
  row->addStretch(1);
  AddFooter(footer);
  RerunOnClick(checkTiraMapShowNext);
}

void TPanelTiraMap::BeforeJob(const TPanelContext& context) {
  MapView->SetMap(
      BuildTiraMap(*context.Analysed, {context.NextTira, checkTiraMapShowNext->isChecked()}));
}

void TPanelTiraMap::Reset(const TLottery& lottery) {
  TTiraMap empty = BuildTiraMap(TLottery{}, {});
  empty.MaxBall = lottery.MaxBall;
  empty.Cell = lottery.LottoClass == 1 || lottery.LottoClass == 2 ? 20 : 14;
  empty.Labels.clear();
  empty.Filled.clear();
  MapView->SetMap(std::move(empty));
}
