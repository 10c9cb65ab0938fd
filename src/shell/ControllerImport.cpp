// File → Обновление баз (Import results)…: a published result file (or a table pasted into the
// pane) previewed on PanelUpload, and its new draws added to the open lottery by the draws editor's
// save.
#include <QFileInfo>
#include <QStatusBar>

#include "Controller.h"
#include "PanelUpload.h"
#include "WidgetHost.h"
#include "core/ImportResults.h"
#include "core/Settings.h"
#include "core/TextRows.h"
#include "mainForm.h"

void TController::CmdImportResults() {
  const QString path = m_host.AskOpenFile(DialogStartDir());
  if (path.isEmpty()) return;
  QString text, reason;
  if (const TReadFault fault = ReadWholeText(path, text, reason); fault != TReadFault::None) {
    m_host.ShowMessage(ReadFaultMessage(fault, path, reason, TTextFile::Rows));
    return;
  }
  TPanelUpload* panel = m_form.Panel<TPanelUpload>();
  panel->SetImportSource(text, u'"' + QFileInfo(path).fileName() + u'"');
  RunPanelJob(panel, {.Button = nullptr,
                      .Action = nullptr,
                      .MakeJob = [panel](const TPanelContext& c) { return panel->PreviewJob(c); }});
}

void TController::ImportIntoLottery() {
  TPanelUpload* panel = m_form.Panel<TPanelUpload>();
  if (panel->ImportText().isEmpty() || !m_lottery.IsValid()) {
    m_host.ShowMessage(
        tr("There is nothing to import: choose a result file with File → Обновление баз "
           "(Import results)…, or paste a table into the pane and press \"Распознать\"."));
    return;
  }
  const TImportOptions options = panel->ImportOptions(m_lottery);
  const TImport import = ImportResults(panel->ImportText(), options);
  const TAppendPlan plan =
      import.Fault.isEmpty() ? PlanAppend(m_lottery.Tirazhi, import) : TAppendPlan{};
  if (!CanWrite(import, plan) || plan.NewDraws.empty()) {
    m_host.ShowMessage(tr("Nothing was imported: the preview in the pane says why."));
    return;
  }
  // The save re-opens the lottery, which replaces the draws editor's text.
  if (!ConfirmDiscardEdits()) return;
  iArray2D draws = m_lottery.Tirazhi;
  draws.insert(draws.end(), plan.NewDraws.begin(), plan.NewDraws.end());
  const QString path = m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0]));
  QString saved;
  if (::SaveDraws(m_lottery, ShowDraws(draws), path, m_host, &saved) != TSaveOutcome::Saved) return;
  panel->ClearImport();
  if (saved != path) PutFirstInRecentFiles(m_settings, saved);
  RecentFiles(1);
  m_form.statusBar()->showMessage(
      tr("%1 new draws imported into %2.").arg(plan.NewDraws.size()).arg(saved), 10000);
}
