// File → Import results… (into the open lottery) and File → Import results
// into a new lottery…: a published result file (or a table pasted into the pane) previewed on
// PanelUpload; Import reads, checks and writes it as a long job, asking which draw comes first
// when the file does not tell.
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <memory>

#include "engine/base/Settings.h"
#include "engine/import/ImportResults.h"
#include "engine/lottery/TextRows.h"
#include "engine/update/SourceMemo.h"
#include "gui/app/MainWindow.h"
#include "gui/controller/Controller.h"
#include "gui/panels/draws/PanelImport.h"
#include "gui/work/WidgetHost.h"

// What the import job did, for the GUI thread after it.
struct TImportDone {
  bool OrderUnknown = false;
  bool Written = false;
  int64_t NewDraws = 0;
  QString Saved;
};

bool TController::ChooseImportSource() {
  const QString path = m_host.AskOpenFile(DialogStartDir());
  if (path.isEmpty()) return false;
  QString text, reason;
  if (const TReadFault fault = ReadWholeText(path, text, reason); fault != TReadFault::None) {
    m_host.ShowMessage(ReadFaultMessage(fault, path, reason, TTextFile::Rows));
    return false;
  }
  m_form.Panel<TPanelUpload>()->SetImportSource(text, u'"' + QFileInfo(path).fileName() + u'"');
  m_pendingMemo = {};  // a file of the user's, not an update's source
  return true;
}

void TController::PreviewImport() {
  TPanelUpload* panel = m_form.Panel<TPanelUpload>();
  panel->ShowTarget(m_lottery);
  m_form.LayoutPanels();  // the panel as tall as its target's line needs
  RunPanelJob(panel, {.Button = nullptr,
                      .Action = nullptr,
                      .MakeJob = [panel](const TPanelContext& c) { return panel->PreviewJob(c); }});
}

void TController::CmdImportResults() {
  TPanelUpload* panel = m_form.Panel<TPanelUpload>();
  if (!ChooseImportSource()) return;
  panel->SetNewLottery({});
  PreviewImport();
}

void TController::CmdImportNewLottery() {
  TPanelUpload* panel = m_form.Panel<TPanelUpload>();
  // The draws file's name gives the new lottery; the open one's K and N start it.
  const QString proposed = QDir(DialogStartDir())
                               .filePath(tr("%1x%2 new lottery.txt")
                                             .arg(m_lottery.IsValid() ? m_lottery.BallsInDraw : 6)
                                             .arg(m_lottery.IsValid() ? m_lottery.MaxBall : 49));
  const QString path = m_host.AskSaveFileAs(proposed, tr("Draws files (*.txt)"));
  if (path.isEmpty()) return;
  if (QFileInfo::exists(path)) {
    m_host.ShowMessage(tr("\"%1\" exists: open it, then add the new draws with File → "
                          "Import results….")
                           .arg(path));
    return;
  }
  if (!panel->SetNewLottery(path)) {
    m_host.ShowMessage(FileNameErrorMessage(path));
    return;
  }
  if (!ChooseImportSource()) {
    panel->SetNewLottery({});
    return;
  }
  PreviewImport();
}

void TController::ImportIntoLottery() {
  TPanelUpload* panel = m_form.Panel<TPanelUpload>();
  const bool intoNew = !panel->NewLotteryPath().isEmpty();
  if (panel->ImportText().isEmpty() || (!intoNew && !m_lottery.IsValid())) {
    m_host.ShowMessage(
        tr("There is nothing to import: choose a result file with File → Import results…, or "
           "paste a table into the pane and press \"Recognize\"."));
    return;
  }
  // The save re-opens the lottery, which replaces the draws editor's text.
  if (!intoNew && !ConfirmDiscardEdits()) return;
  const TLottery* target = &panel->TargetLottery(m_lottery);
  const QString path = intoNew ? panel->NewLotteryPath()
                               : m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0]));
  auto done = std::make_shared<TImportDone>();
  const QString nothing = tr("Nothing was imported: the report above says why.");
  TPaneJob job = [text = panel->ImportText(), options = panel->ImportOptions(m_lottery), target,
                  path, done, nothing](THost& host, TReportPane& pane) {
    if (!host.Progress(0, 2)) return;
    TImport import = ImportResults(text, options);
    iArray2D joined;
    const iArray2D& history = FileHistory(*target, joined);
    const TAppendPlan plan =
        import.Fault.isEmpty() ? PlanAppend(history, import, ReadDrawDates(path)) : TAppendPlan{};
    for (const QString& line : ImportReport(import)) pane.AddLine(line);
    if (import.Fault.isEmpty())
      for (const QString& line : AppendReport(plan, history)) pane.AddLine(line);
    done->OrderUnknown = import.Fault.isEmpty() && !import.OrderKnown;
    if (done->OrderUnknown) return;
    if (!CanWrite(import, plan) || plan.NewCount == 0 || !host.Progress(1, 2)) {
      pane.AddLine(nothing);
      return;
    }
    const TDrawDates dates = ImportedDates(import, plan);
    const iArray2D newDraws = WithNewDraws({}, std::move(import), plan);
    done->Written = SaveDrawsTables(*target, {&history, &newDraws}, path, host,
                                    {.SavedPath = &done->Saved}) == TSaveOutcome::Saved;
    if (done->Written && !AddDrawDates(done->Saved, dates))
      pane.AddLine(
          tr("The draws' dates could not be written to %1.").arg(DrawDatesPath(done->Saved)));
    done->NewDraws = plan.NewCount;
    if (!done->Written) pane.AddLine(nothing);
  };
  RunReport(std::move(job), panel,
            [this, panel, done, intoNew](bool) { ImportDone(*panel, *done, intoNew); });
}

void TController::ImportDone(TPanelUpload& panel, const TImportDone& done, bool intoNew) {
  if (done.OrderUnknown) {
    const int answer = m_host.AskChoice(
        tr("The file has no draw numbers, and its dates do not tell which draw came first.\r"
           "Which row of the file is the oldest draw?"),
        {tr("The first row (oldest first)"), tr("The last row (newest first)")});
    if (answer < 0) return;
    panel.SetOrder(answer == 0 ? TImportOrder::OldestFirst : TImportOrder::NewestFirst);
    ImportIntoLottery();
    return;
  }
  if (!done.Written) return;  // the pane and the messages say why
  // An update's source is remembered once its draws are written: the next update asks for it.
  if (!intoNew && m_pendingMemo.first == done.Saved)
    WriteSourceMemo(m_pendingMemo.first, m_pendingMemo.second);
  m_pendingMemo = {};
  panel.ClearImport();
  panel.SetNewLottery({});
  if (intoNew || done.Saved != m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0])))
    PutFirstInRecentFiles(m_settings, done.Saved);
  RecentFiles(1);
  m_form.statusBar()->showMessage(
      tr("%n new draws imported into %1.", nullptr, static_cast<int>(done.NewDraws))
          .arg(done.Saved),
      10000);
}
