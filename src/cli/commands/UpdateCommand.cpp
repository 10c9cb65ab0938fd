// lotrix-cli update NAME: the draws a history lacks, from its publisher's result file as its
// preset describes it, appended through the import's checks.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/Options.h"
#include "download/Download.h"
#include "engine/lottery/HistoryLock.h"
#include "engine/lottery/SecondPool.h"
#include "engine/update/SourceMemo.h"
#include "engine/update/SourceText.h"
#include "engine/update/Update.h"

using namespace Qt::StringLiterals;

namespace {

struct TUpdateRun {
  QString Preset, Address, Format, Language;
  bool DryRun = false, Split = false;
  int Timeout = 30;  // seconds without a byte before a download is given up
};
using R = TUpdateRun;

TOptions<R> UpdateOptions(R& run) {
  return {
      Text<R>(u"preset"_s, u"P"_s,
              TCli::tr("The preset: a shipped or your own preset's id (\"powerball\"), or a "
                       "preset file (default: the one the history was last updated with)."),
              &R::Preset),
      Text<R>(u"address"_s, u"URL|FILE"_s,
              TCli::tr("Read the results from this address or file instead of the preset's "
                       "(works offline with a file)."),
              &R::Address),
      Spin<R>(u"timeout"_s, u"S"_s,
              TCli::tr("Give a download up when the source sends nothing for S seconds "
                       "(default 30; tried three times)."),
              &R::Timeout, {1, 600, 30}),
      Switch<R>(u"dry-run"_s, TCli::tr("Say what would be appended; write nothing."), &R::DryRun),
      Switch<R>(u"split"_s,
                TCli::tr("Write the draws of a later game (the game's rules changed) to the "
                         "history of that game beside this one."),
                &R::Split),
      Language<R>(LanguageHelp(), &run.Language),
      Choice<R>(u"format"_s, TCli::tr("Output: text (default) or json."), {u"text"_s, u"json"_s},
                u"text"_s, &run.Format)};
}

// The address a run reads: --address (a path is a file), else the preset's.
QUrl SourceAddress(const R& run, const TPreset& preset) {
  if (run.Address.isEmpty()) return preset.Address;
  QUrl url(run.Address, QUrl::StrictMode);
  const QString scheme = url.scheme();
  if (scheme == u"http" || scheme == u"https" || scheme == u"file") return url;
  return QUrl::fromLocalFile(QFileInfo(run.Address).absoluteFilePath());
}

// The draws an import adds to one history, written unless it is a dry run.
struct TWritten {
  QStringList Lines;
  int64_t NewDraws = 0, Overlap = 0;
  bool Written = false, Failed = false;
};

TWritten AppendDraws(const QString& path, TImport&& import, bool dryRun) {
  TWritten out;
  THistoryLock lock(path);
  if (QString fault; !lock.Lock(fault)) return {{fault}, 0, 0, false, true};
  TConsoleHost host;
  TLoadedLottery target;
  if (QFileInfo::exists(path)) {
    target = LoadLotteryFile(path, host);
    if (!target.Valid) return {{MessagesForTerminal(host.Messages)}, 0, 0, false, true};
  } else if (!target.Lottery.ReadLotteryFromFileName(path)) {
    return {{MessagesForTerminal({FileNameErrorMessage(path)})}, 0, 0, false, true};
  }
  iArray2D history =
      target.Lottery.Second.Has() ? FileRows(target.Lottery) : std::move(target.Lottery.Tirazhi);
  const TAppendPlan plan = PlanAppend(history, import, ReadDrawDates(path));
  out.Lines << AppendReport(plan, history);
  out.NewDraws = plan.NewCount;
  out.Overlap = plan.Overlap;
  if (!CanWrite(import, plan)) {
    out.Lines << TCli::tr("Nothing written.");
    out.Failed = true;
  } else if (plan.NewCount == 0) {
    out.Lines << TCli::tr("Nothing new: %1 already holds every draw of the source.").arg(path);
  } else if (dryRun) {
    out.Lines << TCli::tr("Would append %1 new draws to %2 (--dry-run: nothing written).")
                     .arg(plan.NewCount)
                     .arg(path);
  } else {
    const TDrawDates dates = ImportedDates(import, plan);
    const iArray2D draws = WithNewDraws(std::move(history), std::move(import), plan);
    out.Written = SaveDrawsTables(target.Lottery, {&draws}, path, host, {.Locked = true}) ==
                  TSaveOutcome::Saved;
    if (out.Written && !AddDrawDates(path, dates))
      out.Lines
          << TCli::tr("The draws' dates could not be written to %1.").arg(DrawDatesPath(path));
    out.Failed = !out.Written;
    out.Lines << (out.Written ? TCli::tr("Appended to %1: %2 new draws (%3 already there).")
                                    .arg(path)
                                    .arg(plan.NewCount)
                                    .arg(plan.Overlap)
                              : MessagesForTerminal(host.Messages));
  }
  return out;
}

class TUpdateCommand : public TCommand {
public:
  QString Name() const override { return u"update"_s; }
  QString Summary() const override {
    return TCli::tr("append the draws a history lacks from its publisher's result file");
  }

  int Run(const QStringList& arguments) override {
    QCommandLineParser parser;
    parser.setApplicationDescription(TCli::tr(
        "Reads the results a preset describes (presets/ beside the program, or your own in the\n"
        "configuration directory's presets folder) from the preset's address, or from\n"
        "--address, and appends to the history NAME the draws of its game that it lacks,\n"
        "checked as an import checks them (every draw both hold is compared). The address\n"
        "is shown before it is used; nothing is contacted otherwise. A source unchanged\n"
        "since the last update is not downloaded again. Where the game's rules changed (its\n"
        "ranges), the draws of the new rules are never appended to NAME: they are named, and\n"
        "--split writes them to the history of the new game beside NAME. Nothing is written\n"
        "on any failure. Exits 0 when up to date, 1 on a failure or a problem in the rows,\n"
        "2 on bad input."));
    parser.addPositionalArgument(u"NAME"_s,
                                 TCli::tr("The draws file (\"5x69+1x26 powerball.txt\")."));
    R run;
    const TOptions<R> options = UpdateOptions(run);
    if (int code = ParseOptions(parser, arguments, u"lotrix-cli update NAME"_s, options); code >= 0)
      return code;
    if (parser.positionalArguments().size() != 1) {
      Err() << TCli::tr("lotrix-cli update: give one NAME (see --help)") << '\n' << Qt::flush;
      return kExitUsage;
    }
    if (ApplyOptions(options, {parser, nullptr, TApply::All, u"update"_s}, run) != kExitOk)
      return kExitUsage;
    return Update(parser.positionalArguments().front(), run);
  }

private:
  static int Finish(const R& run, const QStringList& lines, QJsonObject json, int code) {
    if (run.Format == u"json") {
      json[u"lines"_s] = QJsonArray::fromStringList(lines);
      Out() << JsonText(json) << '\n' << Qt::flush;
    } else {
      (code == kExitOk ? Out() : Err()) << lines.join(u'\n') << '\n' << Qt::flush;
    }
    return code;
  }

  static int Update(const QString& path, const R& run) {
    const TSourceMemo memo = ReadSourceMemo(path);
    const QString presetName = run.Preset.isEmpty() ? memo.Preset : run.Preset;
    QJsonObject json{{u"history"_s, path}, {u"written"_s, false}, {u"dryRun"_s, run.DryRun}};
    if (presetName.isEmpty())
      return Finish(
          run,
          {TCli::tr("lotrix-cli update: %1 has no preset yet: name one with --preset.").arg(path)},
          json, kExitUsage);
    QString fault;
    const TPreset preset = FindPreset(presetName, PresetFolders(), fault);
    if (!fault.isEmpty()) return Finish(run, {fault}, json, kExitUsage);
    const QUrl address = SourceAddress(run, preset);
    json[u"preset"_s] = preset.Id;
    json[u"address"_s] = address.toDisplayString();
    QStringList lines{TCli::tr("Source: %1 (preset %2)").arg(address.toDisplayString(), preset.Id)};
    // The last download's tags hold only for the same address.
    const bool same = memo.Address == address.toString() && memo.Preset == preset.Id;
    const TDownload download = Download({.Address = address,
                                         .TimeoutMs = run.Timeout * 1000,
                                         .ETag = same ? memo.ETag : QString(),
                                         .LastModified = same ? memo.LastModified : QString()});
    if (download.Outcome == TDownloadOutcome::Unchanged) {
      lines << TCli::tr("Nothing new: the source has not changed since the last update.");
      return Finish(run, lines, json, kExitOk);
    }
    if (download.Outcome != TDownloadOutcome::Downloaded)
      return Finish(run, lines << download.Fault << TCli::tr("Nothing written."), json,
                    kExitInvalidData);
    const QString text =
        SourceText(download.Body, preset.Zipped || download.Body.startsWith("PK\x03\x04"), fault);
    if (!fault.isEmpty())
      return Finish(run, lines << fault << TCli::tr("Nothing written."), json, kExitInvalidData);
    TUpdate update = ReadUpdate(text, preset, path);
    return Apply(path, run, std::move(update),
                 {preset.Id, address.toString(), download.ETag, download.LastModified}, lines,
                 json);
  }

  static int Apply(const QString& path, const R& run, TUpdate&& update, const TSourceMemo& memo,
                   QStringList& lines, QJsonObject& json) {
    if (!update.Fault.isEmpty())
      return Finish(run, lines << update.Fault << TCli::tr("Nothing written."), json,
                    kExitInvalidData);
    bool failed = false;
    if (!update.Import.Draws.empty()) {
      lines << ImportReport(update.Import);
      const TWritten own = AppendDraws(path, std::move(update.Import), run.DryRun);
      lines << own.Lines;
      json[u"draws"_s] = static_cast<qint64>(own.NewDraws);
      json[u"overlap"_s] = static_cast<qint64>(own.Overlap);
      json[u"written"_s] = own.Written;
      failed = own.Failed;
    } else {
      lines << TCli::tr("Nothing new: the source holds no draw of %1's game.").arg(path);
    }
    QJsonArray later;
    for (TUpdateLater& next : update.Later) {
      const int64_t count = static_cast<int64_t>(next.Import.Draws.size());
      lines << TCli::tr(
                   "From %1 the game is %2: the source's %3 draws of it are not appended "
                   "to %4.")
                   .arg(next.Rule.From.toString(Qt::ISODate), next.Rule.Game.Name())
                   .arg(count)
                   .arg(path);
      QJsonObject entry{{u"from"_s, next.Rule.From.toString(Qt::ISODate)},
                        {u"game"_s, next.Rule.Game.Name()},
                        {u"draws"_s, static_cast<qint64>(count)},
                        {u"file"_s, next.FileName},
                        {u"written"_s, false}};
      if (!run.Split) {
        lines << TCli::tr("--split writes them to %1.").arg(next.FileName);
      } else {
        const TWritten split = AppendDraws(next.FileName, std::move(next.Import), run.DryRun);
        lines << split.Lines;
        entry[u"written"_s] = split.Written;
        failed = failed || split.Failed;
      }
      later.append(entry);
    }
    json[u"later"_s] = later;
    if (!failed && !run.DryRun && !WriteSourceMemo(path, memo))
      lines << TCli::tr("The preset could not be remembered beside %1.").arg(path);
    return Finish(run, lines, json, failed ? kExitInvalidData : kExitOk);
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeUpdateCommand() { return std::make_unique<TUpdateCommand>(); }
