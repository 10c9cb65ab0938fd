#include "gui/controller/Controller.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextDocument>
#include <algorithm>

#include "engine/base/Language.h"
#include "engine/base/ManualFile.h"
#include "engine/base/NumbersInText.h"
#include "engine/document/ReportPane.h"
#include "engine/forecast/LotteryMenus.h"
#include "engine/lottery/OpenLottery.h"
#include "engine/stats/HotWarmCold.h"
#include "gui/app/MainWindow.h"
#include "gui/app/PanelAbout.h"
#include "gui/app/SessionMemory.h"
#include "gui/panels/AnalysisPanel.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/advanced/PanelCalculators.h"
#include "gui/panels/analysis/PanelDrawsMap.h"
#include "gui/panels/analysis/PanelHotCold.h"
#include "gui/panels/analysis/PanelIntervals.h"
#include "gui/panels/draws/PanelDraws.h"
#include "gui/panels/draws/PanelImport.h"
#include "gui/panels/forecast/PanelForecast.h"
#include "gui/result/PanelShowResult.h"
#include "gui/result/ReportView.h"
#include "gui/work/WidgetHost.h"

using namespace Qt::StringLiterals;

namespace {

// Controls set anew for every lottery, so not brought back from the last run.
const QStringList kPerLotteryControls = {u"seNextTira"_s, u"poleSharyEnable"_s, u"seHotColdOkno"_s,
                                         u"sePositionsNumber"_s};

}  // namespace

TController::TController(TfrmMain& form, TWidgetHost& host) : m_form(form), m_host(host) {
  form.installEventFilter(this);  // its first showing and its closing
  connect(this, &TController::Shown, this, &TController::FormActivate, Qt::QueuedConnection);
  m_host.SetParent(&form);
  m_work = std::make_unique<TLongWork>(&form, TfrmMain::ControlTables(), form.ProgressBusy,
                                       form.btnBusyCancel);
  m_work->SetLinesSink(
      [this](TReportPane&& lines) { m_form.PanelShowResult->AppendLines(std::move(lines)); });
  connect(m_work.get(), &TLongWork::Finished, this, &TController::WorkFinished);
  RestoreControlValues(m_form, m_settings, kPerLotteryControls);
  ConnectControls();
}

void TController::SaveSession() {
  SaveWindowState(m_form, m_settings);
  SaveControlValues(m_form, m_settings, kPerLotteryControls);
}

void TController::UpdateStatus() {
  const TLottery& l = m_lottery;
  QString text;
  if (l.IsValid()) {
    text = tr("%1 · %2 draws · analysed draw %3")
               .arg(l.GameText(), CountText(static_cast<int64_t>(l.Tirazhi.size())))
               .arg(m_form.NextTira());
  }
  m_form.lbStatus->setText(text);
}

void TController::CmdManual() {
  const QString manual = ManualPath();
  if (!manual.isEmpty() && m_host.OpenDocument(manual)) return;
  if (!manual.isEmpty()) {
    m_host.ShowMessage(
        tr("No program could open the manual (a PDF viewer is needed). It is here:\r%1")
            .arg(QDir::toNativeSeparators(manual)));
    return;
  }
  m_host.ShowMessage(tr("The manual \"%1\" is not found beside the program.")
                         .arg(ManualFileName(CurrentLanguage())));
}

QString TController::ManualPath() {
  const QDir app(QCoreApplication::applicationDirPath());
  const QString name = ManualFileName(CurrentLanguage());
  QStringList candidates = {app.filePath(name), app.filePath(u"../share/lotrix/"_s + name)};
#ifdef LOTRIX_MANUAL_BUILD_DIR
  candidates.append(QString::fromUtf8(LOTRIX_MANUAL_BUILD_DIR) + u'/' + name);
#endif
  for (const QString& path : candidates)
    if (QFileInfo(path).isFile()) return QFileInfo(path).absoluteFilePath();
  return {};
}

TController::~TController() = default;

QString TController::ExamplesDir() {
  const QDir app(QCoreApplication::applicationDirPath());
  const QStringList candidates = {
      app.filePath(u"examples"_s),                  // installed next to the program
      app.filePath(u"../share/lotrix/examples"_s),  // installed under a prefix
      app.filePath(u"../../examples"_s),            // build/src/lotrix in a source tree
#ifdef LOTRIX_SOURCE_EXAMPLES_DIR
      QString::fromUtf8(LOTRIX_SOURCE_EXAMPLES_DIR),
#endif
  };
  for (const QString& dir : candidates)
    if (QFileInfo(dir).isDir()) return QDir(dir).canonicalPath();
  return QDir::homePath();
}

TAnalysisPanel* TController::ActivePanel() const {
  if (m_activeAnalysis == aaNone) return nullptr;  // no analysis to re-run
  for (const TMenuItemDef& item : MenuItems()) {
    if (item.Command.Code != m_activeAnalysis || item.Command.Panel == nullptr) continue;
    TAnalysisPanel* panel = m_form.AnalysisPanel(QString::fromUtf16(item.Command.Panel->Name));
    if (panel != nullptr && panel->HasJob()) return panel;
  }
  return nullptr;
}

void TController::OnClick(QAbstractButton* button, std::function<void()> action) {
  connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
    if (m_work->IsRunning()) {
      QApplication::beep();
      return;
    }
    action();
  });
}

void TController::ConnectControls() {
  for (const TMenuItemDef& item : MenuItems()) {
    if ((item.Flags & mfSubmenu) != 0) continue;
    QAction* action = m_form.Menu.*(item.Member);
    // The manual opens beside whatever is shown; every other command starts afresh.
    if (item.Member == &TMainMenu::menuManual)
      connect(action, &QAction::triggered, this, &TController::CmdManual);
    else if (item.Member == &TMainMenu::menuSaveReport || item.Member == &TMainMenu::menuPrint)
      // The report shown is what they save or print: the pane stays as it is.
      connect(action, &QAction::triggered, this, [this, action] {
        if (m_work->IsRunning())
          QApplication::beep();
        else if (action == m_form.Menu.menuSaveReport)
          CmdSaveReport();
        else
          CmdPrintReport();
      });
    else
      connect(action, &QAction::triggered, this, [this, action] { prMenuClick(action); });
  }
  connect(m_form.actSaveDraws, &QAction::triggered, this, [this] {
    if (m_work->IsRunning())
      QApplication::beep();
    else
      SaveDraws();
  });
  connect(m_form.actRerun, &QAction::triggered, this, &TController::prRefreshResults);
  const TReportView* view = m_form.PanelShowResult->RichEditShowResult;
  connect(view, &TReportView::StatusText, this,
          [this](const QString& text) { m_form.statusBar()->showMessage(text, 5000); });
  connect(view, &TReportView::SaveRequested, this, [this] {
    if (m_work->IsRunning())
      QApplication::beep();
    else
      CmdSaveReport();
  });
  TPanelMain* main = m_form.PanelMain;
  OnClick(m_form.PanelTirazhi->btnSaveTirazhi, [this] { SaveDraws(); });
  m_form.PanelTirazhi->SetLottery(&m_lottery);
  OnClick(m_form.Panel<TPanelUpload>()->btnImport, [this] { ImportIntoLottery(); });
  OnClick(main->btnSharyEnableClear, [main] { main->poleSharyEnable->clear(); });
  OnClick(main->btnSharyEnableAll, [this] { SetAllBallsAvailable(); });
  OnClick(main->btnPrognozNew, [this] { RunForecastCommand(); });
  OnClick(main->btnPrognozShow, [this] { ShowForecastCommand(); });
  OnClick(main->btnWheelSurvivors, [this] { WheelSurvivorsCommand(); });
  connect(m_form.Panel<TPanelPrognoz>(), &TPanelPrognoz::AvailableBallsLoaded, this,
          [this](const QString& balls) { m_form.SetAvailableBalls(balls); });
  connect(m_form.Panel<TPanelCalculator>(), &TPanelCalculator::WinChanceChosen, this,
          [this](const QString& chance) {
            m_form.Panel<TPanelDogon>()->editDogonWinChance->setText(chance);
          });
  OnClick(m_form.PanelAbout->btnAboutOK, [this] { m_form.PanelAbout->hide(); });
  connect(main->seNextTira, &QSpinBox::valueChanged, this, [this] {
    if (const TAnalysisPanel* panel = ActivePanel(); panel != nullptr && panel->FollowsNextTira())
      prRefreshResults();
  });
  connect(main->seNextTira, &QSpinBox::valueChanged, this, &TController::UpdateStatus);
  connect(main->cbPool, &QComboBox::currentIndexChanged, this, [this] {
    if (ActivePanel() != nullptr) prRefreshResults();
  });
  for (TAnalysisPanel* panel : m_form.AnalysisPanelList()) {
    for (const TPanelButton& button : panel->Buttons())
      OnClick(button.Button, [this, panel, button] {
        if (button.Action)
          button.Action(m_host);
        else
          RunPanelJob(panel, button);
      });
    // A panel's triggers re-run its job only while its analysis is the active one.
    connect(panel, &TAnalysisPanel::ParametersChanged, this, [this, panel] {
      if (ActivePanel() == panel) prRefreshResults();
    });
  }
}

void TController::FormActivate() {
  prHideAll();
  // The window as the user left it; a first start fills the screen, also where no window
  // manager honours the maximised state (Xvfb, kiosk).
  if (!RestoreWindowState(m_form, m_settings)) {
    if (const QScreen* screen = m_form.screen()) m_form.setGeometry(screen->availableGeometry());
    m_form.showMaximized();
  }
  RecentFiles(1);
}

void TController::prHideAll() {
  m_form.PanelMain->hide();
  m_form.PanelMain->SetForecastControlsVisible(false);
  m_form.PanelTirazhi->hide();
  m_form.PanelEmpty->hide();
  m_form.PanelAbout->hide();
  m_form.PanelShowResult->hide();
  m_form.PanelShowResult->Clear();
  m_paneAgain = nullptr;
  for (TAnalysisPanel* panel : m_form.AnalysisPanelList()) panel->hide();
}

void TController::ShowCommand(const TCommandDef& command) {
  if (command.Code != kUnchanged) m_activeAnalysis = command.Code;
  if (command.RangeToNewTira)
    m_form.SetNextTira(m_form.PanelMain->seNextTira->minimum(), m_lottery.NewTira,
                       m_form.NextTira());
  m_form.PanelMain->show();
  m_form.PanelMain->SetForecastControlsVisible((command.Shows & shForecastControls) != 0);
  if ((command.Shows & shEmpty) != 0) m_form.PanelEmpty->show();
  auto* panel =
      qobject_cast<TAnalysisPanel*>(m_form.AnalysisPanel(QString::fromUtf16(command.Panel->Name)));
  if (panel != nullptr) panel->show();
  m_form.LayoutPanels();  // the row as tall as what is shown in it needs
  // A panel that reads what the user pastes into the pane gets an editable text there.
  m_form.PanelShowResult->SetEditable(panel != nullptr && panel->ReadsPane());
  if ((command.Shows & shResult) != 0) m_form.PanelShowResult->show();
}

const TMenuItemDef* TController::RowOf(const QAction* item) const {
  const auto items = MenuItems();
  const auto row = std::find_if(items.begin(), items.end(), [&](const TMenuItemDef& i) {
    return m_form.Menu.*(i.Member) == item;
  });
  return row != items.end() ? &*row : nullptr;
}

void TController::prMenuClick(QAction* item) {
  if (item == nullptr) return;
  if (m_work->IsRunning()) {
    // A report is being written into the pane: only Exit gets through (it cancels first).
    if (item != m_form.Menu.menuExit) {
      QApplication::beep();
      return;
    }
    m_refreshPending = false;  // no re-run after the cancelled report
    m_work->Cancel();
    m_work->WaitForFinished();
  }
  const TMenuItemDef* row = RowOf(item);
  const TCommandDef* command = row != nullptr ? &row->Command : nullptr;
  if (command != nullptr && command->ReplacesEdits && !ConfirmDiscardEdits()) return;
  if (command == nullptr || !command->KeepsPanels) {
    prHideAll();
    m_shownItem = item;
  }
  if (command != nullptr) {
    if (command->Panel != nullptr) ShowCommand(*command);
    if (const TCommand run = CommandOf(row->Member)) (this->*run)();
  }
  // Every other item (research items without a Part) only hides the panels.
}

bool TController::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &m_form) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::Show && !m_activated) {
    m_activated = true;
    // FormActivate, once the window is on screen and the event loop runs.
    Q_EMIT Shown();
  } else if (event->type() == QEvent::Close) {
    // The close box and Exit: unsaved edits are asked about, a running report is cancelled.
    if (!PrepareToClose()) {
      event->ignore();
      return true;
    }
    SaveSession();
  }
  return QObject::eventFilter(watched, event);
}

void TController::CmdExit() { m_form.close(); }

bool TController::PrepareToClose() {
  if (m_work->IsRunning()) {
    m_refreshPending = false;
    m_work->Cancel();
    m_work->WaitForFinished();
  }
  return ConfirmDiscardEdits();
}

void TController::CmdDraws() {
  m_form.LayoutPanels();
  m_form.PanelTirazhi->show();
}

void TController::CmdAbout() {
  m_form.PanelAbout->show();
  m_form.PanelAbout->raise();
}

void TController::SwitchLanguage(TLanguage language) {
  QAction* const shown = m_shownItem;
  const std::function<void()> again = m_paneAgain;
  const int nextTira = m_form.NextTira();
  const QString balls = m_form.AvailableBalls();
  const QString file = m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0]));
  ChooseLanguage(m_settings, language);
  m_form.statusBar()->clearMessage();  // a message of the language before is not left showing
  OpenSequence();                      // ends on the draws panel
  const TMenuItemDef* row = RowOf(shown);
  const TCommandDef* command = row != nullptr ? &row->Command : nullptr;
  // Only the same lottery, opened: a file gone (or a bad one) leaves the draws panel.
  if (command == nullptr || command->Panel == nullptr || !m_form.isVisible() ||
      !m_lottery.IsValid() || m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0])) != file)
    return;
  m_form.SetNextTira(m_lottery.FirstTira, m_lottery.NewTira, nextTira);
  m_form.SetAvailableBalls(balls);
  UpdateStatus();
  prHideAll();
  m_shownItem = shown;
  ShowCommand(*command);
  if (again) again();
}

void TController::prRefreshResults() {
  TAnalysisPanel* panel = ActivePanel();
  if (panel == nullptr) return;
  if (m_work->IsRunning()) {
    // Typing 150 into a history edit changes it three times: the report of an earlier
    // value is out of date, the last value runs once the pane is free again.
    m_refreshPending = true;
    if (m_refreshRunning) m_work->Cancel();
    return;
  }
  RunPanelJob(panel);
  m_refreshRunning = m_work->IsRunning();
}

void TController::WorkFinished() {
  m_refreshRunning = false;
  if (!m_refreshPending) return;
  m_refreshPending = false;
  prRefreshResults();
}

QString TController::DrawsPath() const {
  return m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0]));
}

void TController::RunPanelJob(TAnalysisPanel* panel, const TPanelButton& button) {
  if (m_work->IsRunning()) {
    QApplication::beep();
    return;
  }
  TPanelContext context;
  context.Lottery = &m_lottery;
  context.DrawsPath = DrawsPath();
  context.Analysed = m_form.PanelMain->Pool() == TPool::Second && m_lottery.Second.Has()
                         ? &m_secondPool
                         : &m_lottery;
  context.NextTira = m_form.NextTira();
  context.DecimalSeparator = m_host.DecimalSeparator();
  context.AvailableBalls = m_form.AvailableBalls();
  context.Forecast = m_forecast;
  context.Shown = m_shownSets;
  context.Host = &m_host;
  panel->BeforeJob(context);
  if (panel->ReadsPane()) context.PaneLines = SplitLines(m_form.PanelShowResult->Text());
  // A panel that paints its own result (the draws map) has no job for the pane.
  const bool repeats = button.MakeJob ? button.Repeats : panel->RepeatsJob();
  if (TPaneJob job = button.MakeJob ? button.MakeJob(context) : panel->Job(context))
    RunReport(std::move(job), panel, nullptr,
              button.ReadsClipboard ? m_host.ClipboardText() : QString(), button.KeepsOnCancel,
              repeats ? std::function<void()>([this, panel, button] { RunPanelJob(panel, button); })
                      : nullptr);
}

bool TController::RunReport(TPaneJob job, QWidget* panel,
                            std::function<void(bool cancelled)> finished, QString clipboard,
                            bool keepsOnCancel, std::function<void()> again) {
  if (m_work->IsRunning()) {
    QApplication::beep();
    return false;
  }
  m_form.PanelShowResult->Clear();
  m_paneAgain = nullptr;
  return m_work->Start(
      std::move(job),
      [this, panel, finished = std::move(finished), again = std::move(again)](TWorkResult& result) {
        for (const QString& message : result.Messages) m_host.ShowMessage(message);
        if (result.ClipboardWritten) m_host.SetClipboardText(result.ClipboardOut);
        if (finished) finished(result.Cancelled);
        if (result.Cancelled && !m_refreshPending)  // a run superseded by a newer one is no news
          m_form.statusBar()->showMessage(tr("Cancelled."), 5000);
        if (!result.Cancelled) {
          m_paneFrom = panel;
          m_paneAgain = again;
          m_chanceTally.Note(result.Pane, m_host.DecimalSeparator());
          auto charts = result.Pane.Charts;
          m_form.PanelShowResult->ShowPane(
              std::make_shared<const TReportPane>(std::move(result.Pane)));
          m_form.PanelShowResult->ShowCharts(std::move(charts));
        }
      },
      panel, std::move(clipboard), m_host.DecimalSeparator(), keepsOnCancel);
}
