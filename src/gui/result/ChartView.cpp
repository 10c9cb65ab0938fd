#include "gui/result/ChartView.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/document/Chart.h"

using namespace Qt::StringLiterals;

namespace {

// The tips' texts, beside the chart's legend texts (context "Chart").
struct TChartTip {
  Q_DECLARE_TR_FUNCTIONS(Chart)
};

QChartView* MakeView(QWidget* parent, const QString& name) {
  auto* view = new QChartView(new QChart(), parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->chart()->legend()->hide();
  // A graphics view's size hint follows the largest scene it ever showed: the layout shares
  // the height by stretch alone, so no chart keeps the sizes of the one before it.
  view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  view->setMinimumHeight(120);
  // Every move of the pointer, not only those over the line's few pixels, shows the tip.
  view->viewport()->setMouseTracking(true);
  return view;
}

// A new chart for the view (the old one goes with it). Small fonts and margins: the chart
// shares the pane with the report's text and must stay legible at 800 × 600.
QChart* Renew(QChartView* view, const QString& title) {
  auto* chart = new QChart();
  chart->legend()->hide();
  chart->setTitle(title);
  QFont font = chart->titleFont();
  font.setPointSizeF(std::max(7.0, font.pointSizeF() * 0.8));
  chart->setTitleFont(font);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);
  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
  return chart;
}

void SmallLabels(QAbstractAxis* axis) {
  QFont font = axis->labelsFont();
  font.setPointSizeF(7.5);
  axis->setLabelsFont(font);
}

// An axis of whole numbers from `low` to `high`, ticks on round steps (at most `ticks` of
// them), with `room` beyond either end so that a marked point at an end shows whole.
QValueAxis* WholeNumberAxis(QChart* chart, double low, double high, int ticks, double room) {
  auto* axis = new QValueAxis(chart);
  SmallLabels(axis);
  axis->setRange(low - room, high + room);
  const TAxisTicks round = RoundTicks(low, high, ticks);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(round.First);
  axis->setTickInterval(round.Step);
  axis->setLabelFormat(u"%d"_s);
  return axis;
}

// The draws along (about five ticks, their four-digit labels whole in a chart a third of an
// 800-pixel window wide) and the values up (about four), with room around the
// points: 4 % of the span along, 8 % up (the chart is wider than high), so that a marked point
// at an end shows whole. A series that never changes stands on an axis from 0 to a round step
// beyond its value, not on one a single unit high.
void SeriesAxes(QChart* chart, const TChartModel& model) {
  const double first = model.Draws.front(),
               last = std::max(model.Draws.back(), model.Draws.front() + 1);
  const auto [lowest, highest] = std::minmax_element(model.Values.begin(), model.Values.end());
  double low = static_cast<double>(*lowest), high = static_cast<double>(*highest);
  for (const double v : model.SeriesLow) low = std::min(low, v);
  for (const double v : model.SeriesHigh) high = std::max(high, v);
  if (low == high) {
    const double step = RoundTicks(0, std::max(1.0, std::abs(high)), 4).Step;
    if (high >= 0) {
      low = 0;
      high = (std::floor(high / step) + 1) * step;
    } else {
      high = 0;
      low = (std::ceil(low / step) - 1) * step;
    }
  }
  QValueAxis* draws = WholeNumberAxis(chart, first, last, 5, std::max(0.5, (last - first) * 0.04));
  QValueAxis* values = WholeNumberAxis(chart, low, high, 4, std::max(0.5, (high - low) * 0.08));
  chart->addAxis(draws, Qt::AlignBottom);
  chart->addAxis(values, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(draws);
    series->attachAxis(values);
  }
}

// The values under the bars (bar i stands at i): every one when they are few, else every
// k-th, so that the labels never overlap or elide in a small window.
QAbstractAxis* BarValueAxis(const std::vector<int64_t>& values, QChart* chart) {
  constexpr size_t kMostLabels = 12;
  auto* axis = new QCategoryAxis(chart);
  const size_t step = std::max<size_t>(1, (values.size() + kMostLabels - 1) / kMostLabels);
  for (size_t i = 0; i < values.size(); i += step)
    axis->append(QString::number(values[i]), static_cast<qreal>(i));
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(-0.5, static_cast<qreal>(values.size()) - 0.5);
  axis->setGridLineVisible(false);
  SmallLabels(axis);
  return axis;
}

// The draw and value of the series nearest the pointer (the draws run up one by one).
QString SeriesTip(const std::vector<int>& draws, const std::vector<int64_t>& values, double x) {
  if (draws.empty()) return {};
  const auto at = std::lower_bound(draws.begin(), draws.end(), static_cast<int>(std::lround(x)));
  const size_t i = std::min<size_t>(static_cast<size_t>(at - draws.begin()), draws.size() - 1);
  return TChartTip::tr("Draw %1: %2").arg(draws[i]).arg(values[i]);
}

// The chart's values under a point of the view's viewport; nothing outside the plot area.
std::optional<QPointF> ValueAt(QChartView* view, QPoint at) {
  QChart* chart = view->chart();
  const QPointF inChart = chart->mapFromScene(view->mapToScene(at));
  if (chart->series().isEmpty() || !chart->plotArea().contains(inChart)) return std::nullopt;
  return chart->mapToValue(inChart, chart->series().front());
}

}  // namespace

TChartView::TChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(u"ChartShowResult"_s);
  cbChartPart = new QComboBox(this);
  cbChartPart->setObjectName(u"cbChartPart"_s);
  cbChartPart->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  cbChartPart->hide();
  connect(cbChartPart, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (m_charts && index >= 0 && static_cast<size_t>(index) < m_charts->size())
      Draw((*m_charts)[static_cast<size_t>(index)]);
  });
  SeriesView = MakeView(this, u"ChartSeries"_s);
  BarsView = MakeView(this, u"ChartBars"_s);
  for (QChartView* view : {SeriesView, BarsView}) view->viewport()->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cbChartPart, 0, Qt::AlignLeft);
  layout->addWidget(SeriesView, 3);  // the history a little higher than its frequency
  layout->addWidget(BarsView, 2);
}

QString TChartView::TipAt(QChartView* view, QPoint at) const {
  const std::optional<QPointF> value = ValueAt(view, at);
  if (!value || !m_shown) return {};
  const TChartModel& model = *m_shown;
  if (view == SeriesView) return SeriesTip(model.Draws, model.Values, value->x());
  const auto bar = std::lround(value->x());
  if (bar < 0 || static_cast<size_t>(bar) >= model.BarValues.size()) return {};
  const auto i = static_cast<size_t>(bar);
  if (!std::isnan(model.Reference) && i < model.Expected.size())
    return u"%1: %2, 95 %: %3 – %4"_s.arg(model.BarValues[i])
        .arg(model.Expected[i], 0, 'f', 3)
        .arg(model.BandLow[i], 0, 'f', 3)
        .arg(model.BandHigh[i], 0, 'f', 3);
  QString tip = TChartTip::tr("%1: %2 times").arg(model.BarValues[i]).arg(model.Bars[i]);
  if (i < model.Expected.size())
    tip += TChartTip::tr(", expected %1, 95 %: %2 – %3")
               .arg(model.Expected[i], 0, 'f', 1)
               .arg(model.BandLow[i], 0, 'f', 1)
               .arg(model.BandHigh[i], 0, 'f', 1);
  return tip;
}

bool TChartView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
    QChartView* view = watched == SeriesView->viewport() ? SeriesView : BarsView;
    const QString tip = event->type() == QEvent::MouseMove
                            ? TipAt(view, static_cast<QMouseEvent*>(event)->position().toPoint())
                            : QString();
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(
          view->viewport()->mapToGlobal(static_cast<QMouseEvent*>(event)->position().toPoint()),
          tip, view->viewport());
  }
  return QWidget::eventFilter(watched, event);
}

void TChartView::SetCharts(std::shared_ptr<const TCharts> shared) {
  m_shown = nullptr;
  m_charts = std::move(shared);
  const TCharts& charts = *m_charts;
  QStringList titles;
  for (const TChartModel& chart : charts) titles.append(chart.Title);
  QStringList shown;
  for (int i = 0; i < cbChartPart->count(); ++i) shown.append(cbChartPart->itemText(i));
  if (titles != shown) {
    const QSignalBlocker quiet(cbChartPart);
    const QString chosen = cbChartPart->currentText();
    cbChartPart->clear();
    cbChartPart->addItems(titles);
    cbChartPart->setCurrentIndex(std::max(0, static_cast<int>(titles.indexOf(chosen))));
  }
  cbChartPart->setVisible(charts.size() > 1);
  const int index = cbChartPart->currentIndex();
  if (index >= 0 && static_cast<size_t>(index) < charts.size()) Draw(At(charts, index));
}

namespace {

// What chance gives under the series: the 95 % band grey, the expected line dashed.
void DrawExpected(QChart* chart, const TChartModel& model) {
  const size_t n = model.Values.size();
  if (model.SeriesExpected.size() != n || model.SeriesLow.size() != n ||
      model.SeriesHigh.size() != n || n == 0)
    return;
  auto* low = new QLineSeries(chart);
  auto* high = new QLineSeries(chart);
  auto* expected = new QLineSeries(chart);
  for (size_t i = 0; i < n; ++i) {
    low->append(model.Draws[i], model.SeriesLow[i]);
    high->append(model.Draws[i], model.SeriesHigh[i]);
    expected->append(model.Draws[i], model.SeriesExpected[i]);
  }
  auto* band = new QAreaSeries(high, low);
  band->setParent(chart);
  band->setColor(QColor(0xd8, 0xd8, 0xd8));
  band->setBorderColor(QColor(0xd8, 0xd8, 0xd8));
  band->setName(BandLegend());
  chart->addSeries(band);
  QPen dashed(QColor(0x55, 0x55, 0x55));
  dashed.setStyle(Qt::DashLine);
  expected->setPen(dashed);
  expected->setName(ExpectedLegend());
  chart->addSeries(expected);
  if (model.SeriesMedian.size() != n) return;
  auto* median = new QLineSeries(chart);
  for (size_t i = 0; i < n; ++i) median->append(model.Draws[i], model.SeriesMedian[i]);
  QPen dotted(QColor(0x22, 0x22, 0x22));
  dotted.setStyle(Qt::DotLine);
  median->setPen(dotted);
  chart->addSeries(median);
}

// The legend names what chance gives (and the classes of the bars): every series without a
// name keeps out of it.
void ShowNamedInLegend(QChart* chart) {
  bool named = false;
  for (QLegendMarker* marker : chart->legend()->markers()) {
    marker->setVisible(!marker->label().isEmpty());
    named = named || !marker->label().isEmpty();
  }
  if (!named) return;
  QFont font = chart->legend()->font();
  font.setPointSizeF(7.5);
  chart->legend()->setFont(font);
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->show();
}

// The series of the history with its marked points (the analysed draw, the backtest's hits).
void DrawSeries(QChart* chart, const TChartModel& model) {
  DrawExpected(chart, model);
  auto* line = new QLineSeries(chart);
  for (size_t i = 0; i < model.Values.size(); ++i)
    line->append(model.Draws[i], static_cast<qreal>(model.Values[i]));
  chart->addSeries(line);
  std::vector<int> indices = model.HitValues;
  if (model.MarkedValue >= 0) indices.push_back(model.MarkedValue);
  if (!indices.empty()) {
    auto* marked = new QScatterSeries(chart);
    marked->setColor(Qt::red);
    marked->setMarkerSize(9);
    for (const int index : indices)
      if (index >= 0 && static_cast<size_t>(index) < model.Values.size())
        marked->append(At(model.Draws, index), static_cast<qreal>(At(model.Values, index)));
    chart->addSeries(marked);
  }
  if (!model.Values.empty()) SeriesAxes(chart, model);
  ShowNamedInLegend(chart);
}

// Plain bars, the marked one red.
QAbstractBarSeries* PlainBars(QChart* chart, const TChartModel& model) {
  auto* set = new QBarSet(QString(), chart);
  for (const int64_t count : model.Bars) set->append(static_cast<qreal>(count));
  set->setColor(QColor(0x7f, 0x9f, 0xcf));
  set->setSelectedColor(Qt::red);
  if (model.MarkedBar >= 0) set->selectBar(model.MarkedBar);
  auto* plain = new QBarSeries(chart);
  plain->append(set);
  return plain;
}

// One set per colour, stacked: each bar stands in the set of its class only.
QAbstractBarSeries* ClassBars(QChart* chart, const TChartModel& model) {
  auto* classes = new QStackedBarSeries(chart);
  // The classes in the legend's order (hot, warm, cold), then any colour it does not name.
  std::vector<TChartModel::TKey> keys = model.Legend;
  for (const uint32_t color : model.BarColors)
    if (std::none_of(keys.begin(), keys.end(),
                     [color](const TChartModel::TKey& key) { return key.Color == color; }))
      keys.push_back({color, QString()});
  for (const auto& [color, name] : keys) {
    // The title above names the classes in both languages: the legend keeps the first word,
    // so that its three keys fit a chart a third of an 800-pixel window wide.
    auto* set = new QBarSet(name.section(u" ("_s, 0, 0), chart);
    for (size_t i = 0; i < model.Bars.size(); ++i)
      set->append(model.BarColors[i] == color ? static_cast<qreal>(model.Bars[i]) : 0.0);
    set->setColor(QColor::fromRgb(color));
    set->setBorderColor(QColor::fromRgb(color));
    classes->append(set);
  }
  return classes;
}

// The expected counts under chance (a black line over the bars) in their 95 % band (grey).
std::vector<QAbstractSeries*> ExpectedSeries(QChart* chart, const TChartModel& model) {
  auto* low = new QLineSeries(chart);
  auto* high = new QLineSeries(chart);
  auto* expected = new QLineSeries(chart);
  for (size_t i = 0; i < model.Expected.size(); ++i) {
    const auto x = static_cast<qreal>(i);
    low->append(x, model.BandLow[i]);
    high->append(x, model.BandHigh[i]);
    expected->append(x, model.Expected[i]);
  }
  auto* band = new QAreaSeries(high, low);
  band->setColor(QColor(0, 0, 0, 30));
  band->setBorderColor(Qt::transparent);
  band->setName(BandLegend());
  expected->setColor(Qt::black);
  expected->setName(ExpectedLegend());
  return {band, expected};
}

// The bars of the frequency table with their value axis and a count axis on round steps.
void DrawBars(QChart* chart, const TChartModel& model) {
  QAbstractBarSeries* bars =
      model.BarColors.empty() ? PlainBars(chart, model) : ClassBars(chart, model);
  std::vector<QAbstractSeries*> series = {bars};
  if (!model.Expected.empty()) {
    const std::vector<QAbstractSeries*> expected = ExpectedSeries(chart, model);
    series.insert(series.end(), expected.begin(), expected.end());
  }
  if (!std::isnan(model.Reference)) {
    auto* level = new QLineSeries(chart);
    level->append(-0.5, model.Reference);
    level->append(static_cast<qreal>(model.Bars.size()) - 0.5, model.Reference);
    QPen dashed(Qt::red);
    dashed.setStyle(Qt::DashLine);
    level->setPen(dashed);
    series.push_back(level);
  }
  for (QAbstractSeries* one : series) chart->addSeries(one);
  QAbstractAxis* axisX = BarValueAxis(model.BarValues, chart);
  chart->addAxis(axisX, Qt::AlignBottom);
  auto* axisY = new QValueAxis(chart);
  double tallest =
      model.Bars.empty()
          ? 1
          : std::max<double>(1, *std::max_element(model.Bars.begin(), model.Bars.end()));
  if (!model.BandHigh.empty())
    tallest = std::max(tallest, *std::max_element(model.BandHigh.begin(), model.BandHigh.end()));
  // A level such as a weight of 1 reads in tenths: a scale of whole counts would have no tick
  // between 0 and 2.
  const bool level = !std::isnan(model.Reference);
  const double step = level && tallest < 5 ? 0.5 : RoundTicks(0, tallest, 4).Step;
  axisY->setRange(0, std::ceil(tallest / step) * step);
  axisY->setTickType(QValueAxis::TicksDynamic);
  axisY->setTickAnchor(0);
  axisY->setTickInterval(step);
  SmallLabels(axisY);
  axisY->setLabelFormat(level ? u"%.1f"_s : u"%d"_s);
  chart->addAxis(axisY, Qt::AlignLeft);
  for (QAbstractSeries* one : series) {
    one->attachAxis(axisX);
    one->attachAxis(axisY);
  }
  ShowNamedInLegend(chart);
}

}  // namespace

void TChartView::Draw(const TChartModel& model) {
  m_shown = &model;
  SeriesView->setVisible(!model.Values.empty());  // per-ball bars have no series
  BarsView->setVisible(!model.Bars.empty());      // the backtest has no bars
  DrawSeries(Renew(SeriesView, model.Title), model);
  DrawBars(Renew(BarsView, model.Values.empty() ? model.Title : QString()), model);
}
