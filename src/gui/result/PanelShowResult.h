#pragma once
// The result pane: RichEditShowResult on its panel, a view painted from the report itself, with
// a find field under it; a plain editable text in its place where a panel reads what the user
// pastes into the pane (the results recognition); the chart of a one-number report beside it.

#include <QFrame>
#include <memory>
#include <vector>

#include "gui/work/ControlDef.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class TChartView;
class TReportPane;
class TReportView;
struct TChartModel;
using TCharts = std::vector<TChartModel>;

class TPanelShowResult : public QFrame {
  Q_OBJECT
public:
  explicit TPanelShowResult(QWidget* parent);
  // The captions that follow the language, the hints and the busy state of its controls.
  static TControlTable Controls();

  // The report becomes the pane's content; caret at the start, scrolled to the top. In the
  // editable mode, its text goes into the editable text.
  void ShowPane(std::shared_ptr<const TReportPane> pane);
  void ShowPane(const TReportPane& pane);
  // Lines of a listing still being written, appended to what the pane shows.
  void AppendLines(TReportPane&& lines);
  void Clear();
  // The editable plain text in place of the view (true), or the view (false).
  void SetEditable(bool editable);
  bool IsEditable() const;
  // What the pane shows: the report, or the editable text as typed.
  QString Text() const;
  // The report shown, or the editable text's lines: what Save report and Print write.
  std::shared_ptr<const TReportPane> Report() const;
  // The charts of the report shown (none: the chart box and view are hidden). "График
  // (Chart)" shows them beside the text.
  void ShowCharts(std::shared_ptr<const TCharts> charts);
  const TCharts& Charts() const;
  // Shows the find field, focused (Ctrl+F, the context menu's "Find…").
  void ShowFind();

  TReportView* RichEditShowResult;
  QPlainTextEdit* EditShowResult;
  QWidget* FindBar;
  QLineEdit* editFindShowResult;
  QCheckBox* cbShowChart;
  TChartView* ChartShowResult;

private:
  void UpdateChart();
  std::shared_ptr<const TCharts> m_charts;
  std::shared_ptr<TReportPane> m_growing;  // the listing being written, shown as it grows
};
