#pragma once
// A preset tells where a lottery's results are published and how the publisher's file reads:
// its address, its table's format, which columns hold the date, the draw number and the balls,
// and the game's rules over time (the date from which each game holds), so that an update reads
// only the draws of the history's own game. A preset is a small JSON file: the shipped ones in
// presets/, a user's own in the presets folder of the configuration directory (taking
// precedence by id, the file's name without ".json").

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "engine/import/ImportColumns.h"
#include "engine/lottery/Lottery.h"

// A game as the draws files' names write it: "6x49", "5x70+1x24".
struct TGame {
  int BallsInDraw = 0;
  int MaxBall = 0;
  TSecondPool Second;
  bool operator==(const TGame&) const = default;
  static TGame Of(const TLottery& lottery) {
    return {lottery.BallsInDraw, lottery.MaxBall, lottery.Second};
  }
  QString Name() const;  // "5x70+1x24"
};
// The game a name starts with ("5x70+1x24", "6x49 lotto.txt"), or none (K = 0); `length`
// receives how many characters of the name write it.
TGame ReadGame(const QString& name, qsizetype* length = nullptr);

// The game from a date on.
struct TPresetRule {
  QDate From;
  TGame Game;
};

struct TPreset {
  QString Id;                                 // the file's name without ".json"
  QString Path;                               // where it was read
  QString Title;                              // "Powerball (New York State open data)"
  QUrl Address;                               // http(s): or file:
  TTableFormat Format = TTableFormat::Comma;  // "csv", "semicolon", "tsv" or "json" in the file
  bool Zipped = false;                        // the address gives a zip archive holding the table
  QString DateColumn, DrawColumn;   // names as the header writes them; DrawColumn may be "none"
  QStringList Balls, Second, Skip;  // column names
  std::vector<TPresetRule> Rules;   // oldest first
  QString File;                     // the suggested history's name after its game: "powerball.txt"

  // The import's options for one of the preset's games.
  TImportOptions Options(const TGame& game) const;
  // The rule of the game (the latest when the game came back), or -1.
  int RuleOf(const TGame& game) const;
  // The last day of a rule: the day before the next one starts (invalid for the last rule).
  QDate RuleEnd(int rule) const;
};

// The largest preset file read.
inline constexpr qsizetype kMaxPresetBytes = 64 * 1024;

// A preset from its JSON text, or (fault) why it is none: which key is missing or wrong.
TPreset ReadPreset(const QByteArray& json, const QString& id, QString& fault);

// The folders presets are read from, the user's first (~/.config/lotrix/presets),
// then those installed beside the program (share/lotrix/presets) and, in a source tree, the
// tree's own.
QStringList PresetFolders();
// The presets of the folders, each id once (the first folder's wins), by id; faults lists the
// files that do not read, with why.
std::vector<TPreset> ReadPresets(const QStringList& folders, QStringList& faults);
// A preset named by its id or by its file's path, or (fault) why none.
TPreset FindPreset(const QString& idOrPath, const QStringList& folders, QString& fault);
