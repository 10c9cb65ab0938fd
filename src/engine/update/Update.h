#pragma once
// An update of a history from its preset's source: the source's draws of the history's own game
// (the part of the source its rule covers) imported with the import's checks and placed after
// the history, so that only the draws it lacks are new; and the draws of the games that follow
// it in the preset's rules, which belong in another history (the game changed: they are never
// appended to this one).

#include <QString>
#include <vector>

#include "engine/import/ImportResults.h"
#include "engine/update/Preset.h"

// The source's draws of a game after the history's.
struct TUpdateLater {
  TPresetRule Rule;
  TImport Import;
  QString FileName;  // the history it belongs in: the history's name with this game's
};

struct TUpdate {
  TImport Import;  // the draws of the history's game, to place after it (PlanAppend)
  std::vector<TUpdateLater> Later;
  QString Fault;  // why nothing can be appended (the game is none of the preset's, the layout
                  // changed, …)
};

// The update of the history at historyPath, whose name gives its game, from the source's text.
TUpdate ReadUpdate(const QString& text, const TPreset& preset, const QString& historyPath);

// The name of the history of another game beside a history: its name with the game replaced
// ("5x70+1x25 mm.txt" → "5x70+1x24 mm.txt"), or the game and the preset's file name.
QString GameFileName(const QString& historyPath, const TGame& game, const TPreset& preset);
