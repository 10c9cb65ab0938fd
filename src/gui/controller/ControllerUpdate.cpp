// File → Update results…: the open history's preset (remembered beside it, or chosen), its
// address shown and confirmed, the publisher's file downloaded as a long job (Cancel stops it),
// then the import's preview of the draws the history lacks on PanelUpload; Import writes them.
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "download/Download.h"
#include "engine/base/Settings.h"
#include "engine/update/SourceMemo.h"
#include "engine/update/SourceText.h"
#include "engine/update/Update.h"
#include "gui/app/MainWindow.h"
#include "gui/controller/Controller.h"
#include "gui/panels/draws/PanelImport.h"
#include "gui/work/WidgetHost.h"

// What the download job brought, for the GUI thread after it.
struct TUpdateDone {
  QString Text;
  TSourceMemo Memo;
  bool Unchanged = false;
};

namespace {

// The presets whose rules hold the history's game, the remembered one first.
std::vector<TPreset> PresetsOfGame(const TGame& game, const QString& remembered,
                                   QStringList& faults) {
  std::vector<TPreset> presets;
  for (TPreset& preset : ReadPresets(PresetFolders(), faults))
    if (preset.RuleOf(game) >= 0) presets.push_back(std::move(preset));
  std::stable_partition(presets.begin(), presets.end(),
                        [&](const TPreset& p) { return p.Id == remembered; });
  return presets;
}

}  // namespace

bool TController::ChooseUpdatePreset(const QString& history, TPreset& chosen) {
  const TGame game = TGame::Of(m_lottery);
  const TSourceMemo memo = ReadSourceMemo(history);
  QStringList faults;
  std::vector<TPreset> presets = PresetsOfGame(game, memo.Preset, faults);
  if (presets.empty()) {
    m_host.ShowMessage(tr("No preset describes the results of %1: update this history from a "
                          "file with File → Import results….")
                           .arg(m_lottery.GameText()));
    return false;
  }
  int pick = 0;
  if (presets.size() > 1 && presets.front().Id != memo.Preset) {
    QStringList titles;
    for (const TPreset& preset : presets) titles << preset.Title;
    pick = m_host.AskChoice(tr("Which publisher's results update %1?").arg(m_lottery.Name), titles);
    if (pick < 0) return false;
  }
  chosen = std::move(presets[static_cast<size_t>(pick)]);
  // Nothing is contacted unasked: the address is shown first.
  return m_host.AskChoice(tr("Download the results of %1 from\r%2?")
                              .arg(chosen.Title, chosen.Address.toDisplayString()),
                          {tr("Download")}) == 0;
}

void TController::CmdUpdateResults() {
  const QString history = m_settings.ReadSetting(QString::fromUtf16(kSettingReopen[0]));
  if (!m_lottery.IsValid() || history.isEmpty() || !QFileInfo::exists(history)) {
    m_host.ShowMessage(tr("Open the history to update first (File → Open)."));
    return;
  }
  auto preset = std::make_shared<TPreset>();
  if (!ChooseUpdatePreset(history, *preset)) return;
  const TSourceMemo memo = ReadSourceMemo(history);
  const bool same = memo.Preset == preset->Id && memo.Address == preset->Address.toString();
  auto done = std::make_shared<TUpdateDone>();
  TPaneJob job = [preset, done, etag = same ? memo.ETag : QString(),
                  modified = same ? memo.LastModified : QString()](THost& host, TReportPane& pane) {
    pane.AddLine(tr("Source: %1").arg(preset->Address.toDisplayString()));
    const TDownload download =
        Download({.Address = preset->Address,
                  .ETag = etag,
                  .LastModified = modified,
                  .Progress = [&host](int64_t received, int64_t total) {
                    return host.Progress(received, total > 0 ? total : received + 1);
                  }});
    done->Unchanged = download.Outcome == TDownloadOutcome::Unchanged;
    if (done->Unchanged)
      pane.AddLine(
          tr("Nothing new: the source has not changed since the last "
             "update."));
    if (download.Outcome != TDownloadOutcome::Downloaded) {
      if (!download.Fault.isEmpty()) pane.AddLine(download.Fault);
      return;
    }
    QString fault;
    done->Text =
        SourceText(download.Body, preset->Zipped || download.Body.startsWith("PK\x03\x04"), fault);
    if (!fault.isEmpty()) pane.AddLine(fault);
    done->Memo = {preset->Id, preset->Address.toString(), download.ETag, download.LastModified};
  };
  TPanelUpload* panel = m_form.Panel<TPanelUpload>();
  RunReport(std::move(job), panel, [this, panel, preset, done, history](bool cancelled) {
    if (cancelled || done->Text.isEmpty()) return;
    UpdateDownloaded(*panel, *preset, *done, history);
  });
}

void TController::UpdateDownloaded(TPanelUpload& panel, const TPreset& preset,
                                   const TUpdateDone& done, const QString& history) {
  panel.SetNewLottery({});
  panel.SetImportSource(done.Text, u'"' + preset.Title + u'"');
  panel.SetImportFields(preset.Options(TGame::Of(m_lottery)));
  m_pendingMemo = {history, done.Memo};
  PreviewImport();
  // The draws of later rules belong in another history: said, never mixed in.
  const TUpdate update = ReadUpdate(done.Text, preset, history);
  QStringList later;
  for (const TUpdateLater& next : update.Later)
    later << tr("From %1 the game is %2: the source's %n draws of it belong in \"%3\" (File → "
                "Import results into a new lottery…).",
                nullptr, static_cast<int>(next.Import.Draws.size()))
                 .arg(next.Rule.From.toString(Qt::ISODate), next.Rule.Game.Name(),
                      QFileInfo(next.FileName).fileName());
  if (!later.isEmpty()) m_host.ShowMessage(later.join(u'\r'));
}
