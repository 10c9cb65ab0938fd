#include "engine/update/Preset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Update)
};

// "5x70+1x24" at the start of a name, x also as х, × or *.
const QRegularExpression& GamePattern() {
  static const QRegularExpression pattern(
      u"^\\s*(\\d{1,4})\\s*[xXхХ×*]\\s*(\\d{1,4})(?:\\s*\\+\\s*(\\d{1,4})\\s*[xXхХ×*]\\s*(\\d{1,4}))?"_s);
  return pattern;
}

const QStringList kFormats = {u"csv"_s, u"semicolon"_s, u"tsv"_s, u"json"_s};
constexpr TTableFormat kFormatOf[] = {TTableFormat::Comma, TTableFormat::Semicolon,
                                      TTableFormat::Tab, TTableFormat::Json};

// A list of column names: a string or an array of strings; empty on anything else.
QStringList Names(const QJsonValue& value, bool& ok) {
  ok = true;
  if (value.isUndefined()) return {};
  if (value.isString() && !value.toString().trimmed().isEmpty()) return {value.toString()};
  QStringList names;
  for (const QJsonValue name : value.toArray()) {
    if (!name.isString() || name.toString().trimmed().isEmpty()) break;
    names << name.toString();
  }
  ok = value.isArray() && !names.isEmpty() && names.size() == value.toArray().size();
  return ok ? names : QStringList();
}

// A column list as the import's options take it: names separated by commas (a single name
// holding blanks stays whole).
QString ColumnList(const QStringList& names) { return names.join(u','); }

bool ReadRules(const QJsonValue& value, std::vector<TPresetRule>& rules, QString& fault) {
  for (const QJsonValue entry : value.toArray()) {
    const QJsonObject rule = entry.toObject();
    const QDate from = QDate::fromString(rule.value(u"from"_s).toString(), Qt::ISODate);
    const QString text = rule.value(u"game"_s).toString().trimmed();
    const TGame game = ReadGame(text);
    // Only a whole game in its one form, and a game the draws files can hold.
    TLottery check;
    if (!from.isValid() || game.BallsInDraw == 0 || game.Name() != text ||
        !check.ReadLotteryFromFileName(text) || TGame::Of(check) != game) {
      fault = TText::tr(
                  "rule %1 needs a \"from\" date (yyyy-MM-dd) and a \"game\" (\"6x49\", "
                  "\"5x70+1x24\")")
                  .arg(rules.size() + 1);
      return false;
    }
    if (!rules.empty() && from <= rules.back().From) {
      fault = TText::tr("the rules must run oldest first (rule %1)").arg(rules.size() + 1);
      return false;
    }
    rules.push_back({from, game});
  }
  if (rules.empty()) fault = TText::tr("\"rules\" must list at least one game");
  return !rules.empty();
}

bool ReadColumns(const QJsonObject& columns, TPreset& preset, QString& fault) {
  preset.DateColumn = columns.value(u"date"_s).toString().trimmed();
  preset.DrawColumn = columns.value(u"draw"_s).toString().trimmed();
  bool balls = false, second = false, skip = false;
  preset.Balls = Names(columns.value(u"balls"_s), balls);
  preset.Second = Names(columns.value(u"second"_s), second);
  preset.Skip = Names(columns.value(u"skip"_s), skip);
  if (preset.DateColumn.isEmpty())
    fault = TText::tr("\"columns\" must name the \"date\" column");
  else if (!balls || preset.Balls.isEmpty())
    fault = TText::tr("\"columns\" must name the \"balls\" columns");
  else if (!second || !skip)
    fault = TText::tr("\"second\" and \"skip\" must be lists of column names");
  return fault.isEmpty();
}

}  // namespace

QString TGame::Name() const {
  QString name = u"%1x%2"_s.arg(BallsInDraw).arg(MaxBall);
  if (Second.Has()) name += u"+%1x%2"_s.arg(Second.BallsInDraw).arg(Second.MaxBall);
  return name;
}

TGame ReadGame(const QString& name, qsizetype* length) {
  const QRegularExpressionMatch match = GamePattern().match(name);
  if (length != nullptr) *length = match.capturedLength();
  if (!match.hasMatch()) return {};
  TGame game{match.captured(1).toInt(), match.captured(2).toInt(), {}};
  if (match.hasCaptured(3)) game.Second = {match.captured(3).toInt(), match.captured(4).toInt()};
  return game;
}

TImportOptions TPreset::Options(const TGame& game) const {
  TImportOptions options;
  options.BallsInDraw = game.BallsInDraw;
  options.MaxBall = game.MaxBall;
  options.Second = game.Second;
  options.Balls = ColumnList(Balls);
  if (Balls.size() == 1) options.Balls += u',';  // one column, its name read whole
  options.DateColumn = DateColumn;
  options.DrawColumn = DrawColumn;
  // The second pool after the main balls in their one column: found there as a guess finds it.
  options.Bonus = Second.isEmpty() ? u"none"_s : Second == Balls ? QString() : ColumnList(Second);
  options.SkipColumns = ColumnList(Skip);
  const int rule = RuleOf(game);
  if (rule >= 0) {
    const QDate end = RuleEnd(rule);
    options.Part = Rules[static_cast<size_t>(rule)].From.toString(Qt::ISODate) + u".."_s +
                   (end.isValid() ? end.toString(Qt::ISODate) : QString());
  }
  return options;
}

int TPreset::RuleOf(const TGame& game) const {
  for (int rule = static_cast<int>(Rules.size()) - 1; rule >= 0; --rule)
    if (Rules[static_cast<size_t>(rule)].Game == game) return rule;
  return -1;
}

QDate TPreset::RuleEnd(int rule) const {
  const size_t next = static_cast<size_t>(rule) + 1;
  return next < Rules.size() ? Rules[next].From.addDays(-1) : QDate();
}

TPreset ReadPreset(const QByteArray& json, const QString& id, QString& fault) {
  TPreset preset;
  preset.Id = id;
  if (json.size() > kMaxPresetBytes) {
    fault = TText::tr("over %1 KB, no preset").arg(kMaxPresetBytes / 1024);
    return {};
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    fault = error.error != QJsonParseError::NoError
                ? TText::tr("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset)
                : TText::tr("not a JSON object");
    return {};
  }
  const QJsonObject object = document.object();
  preset.Title = object.value(u"title"_s).toString().trimmed();
  preset.Address = QUrl(object.value(u"address"_s).toString().trimmed(), QUrl::StrictMode);
  const qsizetype format = kFormats.indexOf(object.value(u"format"_s).toString());
  if (format >= 0) preset.Format = kFormatOf[format];
  preset.Zipped = object.value(u"zipped"_s).toBool(false);
  preset.File = object.value(u"file"_s).toString().trimmed();
  const QString scheme = preset.Address.scheme();
  if (preset.Title.isEmpty())
    fault = TText::tr("\"title\" is missing");
  else if (!preset.Address.isValid() ||
           (scheme != u"https" && scheme != u"http" && scheme != u"file"))
    fault = TText::tr("\"address\" must be an http, https or file address");
  else if (format < 0)
    fault = TText::tr("\"format\" must be one of %1").arg(kFormats.join(u", "_s));
  else if (preset.File.isEmpty() || preset.File.contains(u'/') || preset.File.contains(u'\\'))
    fault = TText::tr("\"file\" must be a file name without a folder");
  else if (ReadColumns(object.value(u"columns"_s).toObject(), preset, fault))
    ReadRules(object.value(u"rules"_s), preset.Rules, fault);
  return fault.isEmpty() ? preset : TPreset{};
}

QStringList PresetFolders() {
  QStringList folders;
  // One folder for both programs (each has a configuration folder of its own name).
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (!config.isEmpty()) folders << config + u"/lotrix/presets"_s;
  const QDir app(QCoreApplication::applicationDirPath());
  folders << app.filePath(u"../share/lotrix/presets"_s) << app.filePath(u"presets"_s);
#ifdef LOTRIX_SOURCE_PRESETS_DIR
  folders << QString::fromUtf8(LOTRIX_SOURCE_PRESETS_DIR);
#endif
  return folders;
}

std::vector<TPreset> ReadPresets(const QStringList& folders, QStringList& faults) {
  std::vector<TPreset> presets;
  for (const QString& folder : folders) {
    const QFileInfoList files =
        QDir(folder).entryInfoList({u"*.json"_s}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
      const QString id = file.completeBaseName();
      if (std::any_of(presets.begin(), presets.end(), [&](const TPreset& p) { return p.Id == id; }))
        continue;
      QFile read(file.filePath());
      QString fault;
      TPreset preset = read.open(QIODevice::ReadOnly)
                           ? ReadPreset(read.read(kMaxPresetBytes + 1), id, fault)
                           : TPreset{};
      if (!read.isOpen()) fault = read.errorString();
      if (!fault.isEmpty()) {
        faults << TText::tr("The preset %1 is not read: %2.").arg(file.filePath(), fault);
        continue;
      }
      preset.Path = file.filePath();
      presets.push_back(std::move(preset));
    }
  }
  std::sort(presets.begin(), presets.end(),
            [](const TPreset& a, const TPreset& b) { return a.Id < b.Id; });
  return presets;
}

TPreset FindPreset(const QString& idOrPath, const QStringList& folders, QString& fault) {
  if (idOrPath.endsWith(u".json"_s, Qt::CaseInsensitive) || idOrPath.contains(u'/')) {
    QFile file(idOrPath);
    if (!QFileInfo(idOrPath).isFile() || !file.open(QIODevice::ReadOnly)) {
      fault = TText::tr("The preset file %1 cannot be read.").arg(idOrPath);
      return {};
    }
    QString why;
    TPreset preset =
        ReadPreset(file.read(kMaxPresetBytes + 1), QFileInfo(idOrPath).completeBaseName(), why);
    if (!why.isEmpty()) fault = TText::tr("The preset %1 is not read: %2.").arg(idOrPath, why);
    preset.Path = idOrPath;
    return preset;
  }
  QStringList faults;
  for (TPreset& preset : ReadPresets(folders, faults))
    if (preset.Id == idOrPath) return std::move(preset);
  QStringList ids;
  for (const TPreset& preset : ReadPresets(folders, faults)) ids << preset.Id;
  fault = TText::tr("No preset \"%1\" (the presets: %2).")
              .arg(idOrPath, ids.isEmpty() ? TText::tr("none") : ids.join(u", "_s));
  return {};
}
