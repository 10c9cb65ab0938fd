#pragma once
// The charts of a report drawn with Qt Charts: the value series of the history above (the
// analysed draw's value as a red point) and the frequency bars below (its bar red). A report
// with several charts (one per interval, per slice) offers them in a list above.

#include <QWidget>
#include <memory>
#include <vector>

struct TChartModel;
using TCharts = std::vector<TChartModel>;
class QChartView;
class QComboBox;

class TChartView : public QWidget {
  Q_OBJECT
public:
  explicit TChartView(QWidget* parent);
  // Shows the charts; the one chosen in the list stays chosen while the report's charts keep
  // their titles (the next draw of the same slices), else the first.
  void SetCharts(std::shared_ptr<const TCharts> charts);

  QComboBox* cbChartPart;
  QChartView *SeriesView, *BarsView;

  // The tip for the pointer at a point of a view's viewport: the draw and value of the series
  // nearest it, or a bar's value and count; empty outside the plot.
  QString TipAt(QChartView* view, QPoint at) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Draw(const TChartModel& chart);
  std::shared_ptr<const TCharts> m_charts;  // shared with the result pane
  const TChartModel* m_shown = nullptr;     // the one drawn, within m_charts
};
