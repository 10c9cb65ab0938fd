#include "engine/update/Update.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Update)
};

// The source's table no longer reads as the preset says: a changed layout.
QString LayoutFault(const TImport& import, const TPreset& preset) {
  if (import.Table.Format == preset.Format || import.Table.Fault.size() > 0) return {};
  return TText::tr(
             "The source reads as %1, not as the preset's %2: the publisher changed its "
             "layout.")
      .arg(TableFormatKey(import.Table.Format), TableFormatKey(preset.Format));
}

}  // namespace

QString GameFileName(const QString& historyPath, const TGame& game, const TPreset& preset) {
  const QFileInfo info(historyPath);
  const QString name = info.fileName();
  qsizetype length = 0;
  // The name's own game replaced, the rest kept; else the game and the preset's name.
  const QString renamed = ReadGame(name, &length).BallsInDraw > 0
                              ? QString(game.Name() + name.mid(length))
                              : QString(game.Name() + u' ' + preset.File);
  return info.path() == u"." ? renamed : info.dir().filePath(renamed);
}

TUpdate ReadUpdate(const QString& text, const TPreset& preset, const QString& historyPath) {
  TUpdate update;
  const TGame game = ReadGame(QFileInfo(historyPath).fileName());
  const int rule = preset.RuleOf(game);
  if (rule < 0) {
    QStringList games;
    for (const TPresetRule& r : preset.Rules) games << r.Game.Name();
    update.Fault = TText::tr("The history's game, %1, is none of the preset's (%2).")
                       .arg(game.Name(), games.join(u", "_s));
    return update;
  }
  update.Import = ImportResults(text, preset.Options(game));
  if (const QString fault = LayoutFault(update.Import, preset); !fault.isEmpty()) {
    update.Fault = fault;
    return update;
  }
  for (size_t later = static_cast<size_t>(rule) + 1; later < preset.Rules.size(); ++later) {
    const TPresetRule& next = preset.Rules[later];
    TImport import = ImportResults(text, preset.Options(next.Game));
    if (!import.Draws.empty())
      update.Later.push_back(
          {next, std::move(import), GameFileName(historyPath, next.Game, preset)});
  }
  // A source with no draw of the history's game (all of them later): nothing to append.
  if (update.Import.Draws.empty() && !update.Later.empty()) return update;
  update.Fault = update.Import.Fault;
  return update;
}
