#pragma once
// An analysis panel: a framed area with its caption at the top edge. Panels whose controls
// are not built yet are plain frames of this class; a panel with controls derives from it,
// names its re-run triggers (RerunOnChange, RerunOnClick), its buttons with their actions
// (Buttons) and the job it runs in the result pane (Job). The controller connects them; it
// never asks a panel which button was pressed. A report panel (TReportPanel) runs an engine
// report of the registry in reports/Reports.h.

#include <QFrame>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "engine/reports/Reports.h"
#include "gui/panels/PanelMoney.h"
#include "gui/work/ControlDef.h"
#include "gui/work/LongWork.h"

class QAbstractButton;
class QGridLayout;
class QLabel;
class QScrollArea;
class QSpinBox;
class TLottery;
class TWrapLayout;
struct TForecastState;
class TShownSets;

// What a panel's job may read, taken on the GUI thread when the job starts.
struct TPanelContext {
  const TLottery* Lottery = nullptr;  // the open lottery; the job reads it in place
  QString DrawsPath;  // the open draws file (its prize table beside it: PanelMoney.h)
  // What the reports read: the open lottery, or its second pool as a lottery of its own when
  // the common panel chooses it (forecast, wheels and import read Lottery).
  const TLottery* Analysed = nullptr;
  int NextTira = 1;  // seNextTira: the analysed draw T
  QChar DecimalSeparator = QLatin1Char('.');
  QString AvailableBalls;  // poleSharyEnable (empty: every ball)
  QStringList PaneLines;   // the result pane's lines (what the user pasted there)
  // The last forecast (never null); nothing changes it while a job runs.
  std::shared_ptr<const TForecastState> Forecast;
  // The set of tickets the window showed last: the jobs that show one note it (null: none kept).
  std::shared_ptr<TShownSets> Shown;
  // The window's host, for a question or a message before the job starts (GUI thread only).
  THost* Host = nullptr;
};

// A button of a panel and what it does: Action runs on the GUI thread with the window's host;
// MakeJob gives another job than the panel's own to run; with neither the button runs the
// panel's job. Either way the controller refuses it (with a beep) while work runs. A job
// that ReadsClipboard finds the clipboard text, taken when it starts, in its host; one that
// KeepsOnCancel is only asked to stop by Cancel, and shows what it has. A report a MakeJob
// makes that Repeats writes the same for the same fields, so the language switch runs it again.
struct TPanelButton {
  QAbstractButton* Button;
  std::function<void(THost& host)> Action;
  std::function<TPaneJob(const TPanelContext&)> MakeJob = nullptr;
  bool ReadsClipboard = false;
  bool KeepsOnCancel = false;
  bool Repeats = false;
};

class TAnalysisPanel;

// A panel as the window builds it: its object name, its caption, its class and its controls'
// facts. Each panel class holds its own as `static constexpr TPanelDef Def`, its table beside
// the code that builds the controls; the command table shows panels by these, never by a name
// written again.
struct TPanelDef {
  const char16_t* Name;
  // English, translated in context "Panels"; unmarked, a caption kept in every language.
  const char* Caption;
  TAnalysisPanel* (*Make)(const TPanelDef& def, QWidget* parent);
  TControlTable (*Controls)() = nullptr;  // none for a plain frame
  bool Placed = true;  // takes PanelEmpty's bounds; false for the draws map and PanelImage
};

// The panel's caption in the interface language.
QString CaptionOf(const TPanelDef& def);

template <typename TPanel>
TAnalysisPanel* MakePanel(const TPanelDef& def, QWidget* parent) {
  return new TPanel(QString::fromUtf16(def.Name), CaptionOf(def), parent);
}

class TAnalysisPanel : public QFrame {
  Q_OBJECT
public:
  TAnalysisPanel(const QString& name, const QString& caption, QWidget* parent);
  QString Caption() const;
  void SetCaption(const QString& caption);
  // How tall the panel must be to show all of its controls when it is `width` wide.
  int HeightFor(int width) const;

  virtual QList<TPanelButton> Buttons() { return {}; }
  // The job the panel runs in the result pane; empty when it runs none (HasJob false).
  virtual TPaneJob Job(const TPanelContext& context) const;
  virtual bool HasJob() const { return false; }
  // Whether the job needs the result pane's lines (read only then: they may be many).
  virtual bool ReadsPane() const { return false; }
  // Runs on the GUI thread right before each of the panel's jobs (fields written back in
  // their normal form, or a panel that paints its own result painting it).
  virtual void BeforeJob(const TPanelContext& context) { (void)context; }
  // Whether a change of the analysed draw re-runs the job while the panel is active.
  virtual bool FollowsNextTira() const { return true; }
  // Whether the job writes the same again for the same fields (not a random pool, not the
  // pane's own lines, which are gone by then): the language switch runs it again.
  virtual bool RepeatsJob() const { return !ReadsPane(); }

Q_SIGNALS:
  // A control whose change re-runs the panel's job was changed; the controller re-runs it
  // while the panel's analysis is the active one.
  void ParametersChanged();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Where a panel puts its controls: grids ("blocks") in a scroll area under the caption, side
  // by side where the width allows and one under another where it does not; a panel larger
  // than its room scrolls instead of being cut. Grid() is the first block.
  QWidget* Body() const { return m_body; }
  QGridLayout* Grid() const { return m_grid; }
  QGridLayout* AddBlock();
  // A control under the scrolled page, always in view.
  void AddFooter(QWidget* widget);
  // Every value change of the spin edit, every toggle of the check box re-runs the job.
  void RerunOnChange(QSpinBox* spinEdit);
  void RerunOnChange(QAbstractButton* checkBox);
  // Only a click by the user re-runs the job (not a change made by the program).
  void RerunOnClick(QAbstractButton* checkBox);

  QLabel* m_caption;
  QWidget* m_body;
  QGridLayout* m_grid = nullptr;

private:
  // No scroll bar where the panel shows everything (one left from a smaller room would
  // narrow the page, which then wraps into more rows and keeps it).
  void FitScrollBars();

  QScrollArea* m_scroll = nullptr;
  TWrapLayout* m_blocks = nullptr;
};

// The lottery's game without its draws (an invalid one when it is none): what a panel keeps
// to check a file beside the draws against between jobs.
TLottery GameOf(const TLottery& lottery);

// The job that writes a report of the registry into the pane, hearing the host (progress,
// cancel, messages).
// With `money` (PanelMoney.h), a report that shows tickets adds their cost and expected value.
TPaneJob ReportJob(const TLottery* lottery, TReportParams params, TPanelMoney money = {});

// A panel whose job is a report of the engine's registry, with the parameters its controls
// show for the analysed draw.
class TReportPanel : public TAnalysisPanel {
  Q_OBJECT
public:
  using TAnalysisPanel::TAnalysisPanel;
  virtual TReportParams Params(int nextTira, QChar decimalSeparator) const = 0;
  TPaneJob Job(const TPanelContext& context) const override;
  bool HasJob() const override { return true; }
};
