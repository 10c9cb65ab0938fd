#pragma once
// The application controller: start-up, the open sequence, and the dispatch of every menu
// command, button and parameter change of the main window to the engine. It owns the open
// lottery and the code of the shown analysis; panels only turn controls into parameters.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "engine/analyses/ChanceTally.h"
#include "engine/base/Settings.h"
#include "engine/export/Export.h"
#include "engine/forecast/ForecastRun.h"
#include "engine/lottery/Lottery.h"
#include "engine/update/SourceMemo.h"
#include "gui/app/CommandTable.h"
#include "gui/panels/AnalysisPanel.h"
#include "gui/panels/ShownSets.h"
#include "gui/work/LongWork.h"

class QAbstractButton;
class QAction;
class QWidget;
class TReportPane;
class TfrmMain;
class TWidgetHost;

class TPanelUpload;
struct TImportDone;
struct TUpdateDone;
struct TPreset;

class TController;
class TAnalysisPanel;
struct TPanelContext;

class TController : public QObject {
  Q_OBJECT

public:
  TController(TfrmMain& form, TWidgetHost& host);
  ~TController() override;

  // Start: hide everything, maximise, open the most recent lottery (once the window is first
  // shown).
  void FormActivate();
  // Every menu item, by its row in MenuItems().
  void prMenuClick(QAction* item);
  // Re-runs the job of ActiveAnalysis's panel (bound to seNextTira and the panels' triggers).
  // While a report runs the re-run waits for it; a re-run's own report that is out of date
  // is cancelled first. Several changes meanwhile give one re-run.
  void prRefreshResults();
  void prHideAll();

  // Recent-files operation 0..4, then the open sequence.
  void RecentFiles(int operation);
  void OpenSequence();

  // Before the draws editor's unsaved changes would be replaced or closed: asks to save,
  // discard or cancel; true when the caller may go on (saved or discarded).
  bool ConfirmDiscardEdits();
  // Before the window closes: a running report is cancelled; false keeps the window open.
  bool PrepareToClose();
  // As the window closes: its geometry and the panels' parameters, for the next run.
  void SaveSession();
  // The manual of the current language beside the program (or in the build tree); empty when
  // there is none.
  static QString ManualPath();

  int ActiveAnalysis() const { return m_activeAnalysis; }
  const TLottery& Lottery() const { return m_lottery; }
  // The open draws file (the first of the recent files).
  QString DrawsPath() const;
  const QString& Language() const { return m_language; }
  TLongWork& Work() { return *m_work; }
  // The folder the open dialog starts in: the bundled examples.
  static QString ExamplesDir();
  // The panel whose job ActiveAnalysis re-runs (nullptr when it runs none).
  TAnalysisPanel* ActivePanel() const;

  // The forecast of the open lottery (made anew at every opening; emptied by a cancelled
  // "New").
  const TForecastState& Forecast() const { return *m_forecast; }

  // Runs a report job off the GUI thread into the result pane; refused (false) while
  // another one runs. `finished` runs on the GUI thread after the job has ended (with
  // whether it was cancelled), before the pane shows its result.
  // The job's host finds `clipboard` as the clipboard text. A job that `keepsOnCancel`
  // shows what it has when cancelled. `again` runs the report shown again (the language
  // switch does); none where that would not write the same.
  bool RunReport(TPaneJob job, QWidget* panel,
                 std::function<void(bool cancelled)> finished = nullptr, QString clipboard = {},
                 bool keepsOnCancel = false, std::function<void()> again = nullptr);

Q_SIGNALS:
  // The window was shown for the first time (FormActivate follows once the event loop runs).
  void Shown();

protected:
  // The window's first showing (FormActivate) and its closing (PrepareToClose, SaveSession).
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ConnectControls();
  // Runs `action` for a click unless work runs (then it beeps).
  void OnClick(QAbstractButton* button, std::function<void()> action);
  void LotterySetup();
  // Saves the draws editor and re-opens the lottery; false when nothing was saved.
  bool SaveDraws();
  // The status bar: the lottery, its draw count and the analysed draw.
  void UpdateStatus();
  // Help -> Manual and F1: the manual with the desktop's viewer.
  void CmdManual();
  QString DialogStartDir() const;
  void SetAllBallsAvailable();
  // The row of a menu item (nullptr for none).
  const TMenuItemDef* RowOf(const QAction* item) const;
  // The command a menu item runs after its panel is shown: prRefreshResults (the report once)
  // or a window command; nullptr when it runs none. Bound in MenuBinding.cpp.
  using TCommand = void (TController::*)();
  static TCommand CommandOf(QAction* TMainMenu::*item);
  void ShowCommand(const TCommandDef& command);
  // Runs the panel's job in the background for the analysed draw (seNextTira); the
  // button's own job when it makes one.
  void RunPanelJob(TAnalysisPanel* panel, const TPanelButton& button = {});
  void WorkFinished();
  // The window's own menu commands.
  void CmdExit();
  // New Lottery: the open dialog first; only a chosen file shifts the recent list.
  void CmdNewLottery();
  template <int Entry>
  void CmdRecentFile() {
    if (RecentFileIsHistory(Entry)) RecentFiles(Entry);
  }
  // Whether recent entry 1..4 reads as a history; the reason said when not, the list kept.
  bool RecentFileIsHistory(int entry);
  void CmdDraws();
  // File → Import results… (into the open lottery) and … into a new lottery…:
  // a result file chosen, previewed on PanelUpload; its Import button reads, checks and writes
  // it as a long job (ControllerImport.cpp).
  void CmdImportResults();
  void CmdImportNewLottery();
  void ImportIntoLottery();
  bool ChooseImportSource();
  void PreviewImport();
  void ImportDone(TPanelUpload& panel, const TImportDone& done, bool intoNew);
  // File → Update results…: the preset's file downloaded, then previewed as an import
  // (ControllerUpdate.cpp). The history's memo of its source is written once Import wrote.
  void CmdUpdateResults();
  bool ChooseUpdatePreset(const QString& history, TPreset& chosen);
  void UpdateDownloaded(TPanelUpload& panel, const TPreset& preset, const TUpdateDone& done,
                        const QString& history);
  // File → Export: the tickets of the wheel the pane shows, else the forecast's export table,
  // to a workbook, a document or the clipboard.
  template <TExportTarget Target>
  void CmdExport() {
    ExportForecast(Target);
  }
  void ExportForecast(TExportTarget target);
  // File → "Save report as…" (HTML, text or PDF by the name chosen) and "Print…" of the pane.
  void CmdSaveReport();
  void CmdPrintReport();
  // Forecast → Backtest: the forecast panel's filters over its backtest range, in the
  // background with the progress bar and Cancel.
  void CmdBacktest();
  void CmdAbout();
  // The language menu: the lottery opened anew in the chosen language, and what was shown
  // shown again: the command's panel, the analysed draw, the available balls, and the report
  // in the pane run again.
  template <TLanguage Language>
  void CmdLanguage() {
    SwitchLanguage(Language);
  }
  void SwitchLanguage(TLanguage language);
  // btnPrognozNew: a new forecast from PanelMain and PanelPrognoz, in the background; when
  // it has ended the fields it read show their normal form. A cancelled run leaves no
  // forecast and no showing.
  void RunForecastCommand();
  // btnPrognozShow: the last forecast shown again with a new automatic selection.
  void ShowForecastCommand();
  // btnWheelSurvivors: the last forecast's survivors wheeled for PanelMain's t and seconds.
  void WheelSurvivorsCommand();

  TfrmMain& m_form;
  TWidgetHost& m_host;
  TSettings m_settings;
  TLottery m_lottery;
  std::pair<QString, TSourceMemo> m_pendingMemo;  // the history an update previews, its source
  TLottery m_secondPool;  // a game of two pools: its second pool as a lottery of its own
  QString m_language = QString::fromUtf16(kLanguageRussian);
  int m_activeAnalysis = aaNone;
  std::unique_ptr<TLongWork> m_work;
  bool m_activated = false;             // FormActivate has been queued
  const QWidget* m_paneFrom = nullptr;  // the panel whose job filled the pane last
  QAction* m_shownItem = nullptr;       // the menu command whose panels are shown
  std::function<void()> m_paneAgain;    // runs the report the pane shows again
  bool m_refreshRunning = false;        // the running report was started by prRefreshResults
  bool m_refreshPending = false;        // prRefreshResults was called while a report ran
  // MainPrognoz and its filter statistics; shared with the forecast job that writes it.
  std::shared_ptr<TForecastState> m_forecast = std::make_shared<TForecastState>();
  // The set of tickets shown last, for My tickets; the jobs that show one note it.
  std::shared_ptr<TShownSets> m_shownSets = std::make_shared<TShownSets>();
  // The tests against chance of the reports shown this session.
  TChanceTally m_chanceTally{TChanceTally::TScope::Session};
};
