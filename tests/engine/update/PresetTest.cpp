// Presets: every shipped one reads, a faulty one is refused saying which key is wrong, a game
// reads only its own dates, and the history of another game is named beside the history.
#include <gtest/gtest.h>

#include "TestLanguage.h"
#include "engine/update/Update.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPresets = QString::fromUtf8(LOTRIX_SOURCE_PRESETS_DIR);

QByteArray Preset(const QByteArray& change) {
  QByteArray json = R"({"title": "T", "address": "https://example.org/r.csv", "format": "csv",
    "columns": {"date": "Date", "balls": ["B1", "B2"]},
    "rules": [{"from": "2020-01-01", "game": "2x9"}, {"from": "2022-05-01", "game": "2x12"}],
    "file": "t.txt"})";
  if (!change.isEmpty()) {
    const QList<QByteArray> parts = change.split('|');  // "from|to": one text replaced
    json.replace(parts[0], parts.value(1));
  }
  return json;
}

}  // namespace

TEST(Preset, EveryShippedPresetReads) {
  QStringList faults;
  const std::vector<TPreset> presets = ReadPresets({kPresets}, faults);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  QStringList ids;
  for (const TPreset& preset : presets) ids << preset.Id;
  EXPECT_EQ(ids, (QStringList{u"euromillions-fr"_s, u"euromillions-uk"_s, u"megamillions"_s,
                              u"powerball"_s, u"quickdraw"_s, u"uk-lotto"_s}));
  QString fault;
  const TPreset mega = FindPreset(u"megamillions"_s, {kPresets}, fault);
  ASSERT_TRUE(fault.isEmpty());
  EXPECT_EQ(mega.Options(ReadGame(u"5x70+1x25"_s)).Part, u"2017-10-31..2025-04-07"_s);
  EXPECT_EQ(mega.Options(ReadGame(u"5x70+1x24"_s)).Part, u"2025-04-08.."_s);
  FindPreset(u"lotto"_s, {kPresets}, fault);
  EXPECT_EQ(fault,
            u"No preset \"lotto\" (the presets: euromillions-fr, euromillions-uk, "
            "megamillions, powerball, quickdraw, uk-lotto)."_s);
}

TEST(Preset, AFaultyPresetSaysWhichKey) {
  const TLanguageScope english(TLanguage::English);
  const struct {
    QByteArray Change;
    QString Fault;
  } cases[] = {
      {"", {}},
      {"{\"title\"|[\"title\"", u"not JSON (missing value separator at byte 10)"_s},
      {"\"T\"|\"\"", u"\"title\" is missing"_s},
      {"https://example.org/r.csv|ftp://example.org/r.csv",
       u"\"address\" must be an http, https or file address"_s},
      {"\"csv\"|\"xls\"", u"\"format\" must be one of csv, semicolon, tsv, json"_s},
      {"t.txt|../t.txt", u"\"file\" must be a file name without a folder"_s},
      {"\"date\": \"Date\", |", u"\"columns\" must name the \"date\" column"_s},
      {"[\"B1\", \"B2\"]|[\"B1\", 2]", u"\"columns\" must name the \"balls\" columns"_s},
      {"\"2x12\"|\"12x2\"",
       u"rule 2 needs a \"from\" date (yyyy-MM-dd) and a \"game\" (\"6x49\", \"5x70+1x24\")"_s},
      {"2022-05-01|2019-05-01", u"the rules must run oldest first (rule 2)"_s},
      {"\"2x9\"|\"2x9/1x3\"",
       u"rule 1 needs a \"from\" date (yyyy-MM-dd) and a \"game\" (\"6x49\", \"5x70+1x24\")"_s},
  };
  for (const auto& c : cases) {
    QString fault;
    const TPreset preset = ReadPreset(Preset(c.Change), u"t"_s, fault);
    EXPECT_EQ(fault, c.Fault) << c.Change.toStdString();
    EXPECT_EQ(preset.Rules.size(), c.Fault.isEmpty() ? 2U : 0U);
  }
}

TEST(Preset, AHistoryOfAnotherGameIsNamedBesideIt) {
  QString fault;
  const TPreset preset = ReadPreset(Preset({}), u"t"_s, fault);
  const TGame next = ReadGame(u"2x12"_s);
  EXPECT_EQ(GameFileName(u"/h/2x9 mine.txt"_s, next, preset), u"/h/2x12 mine.txt"_s);
  EXPECT_EQ(GameFileName(u"2x9+1x5 mine.txt"_s, next, preset), u"2x12 mine.txt"_s);
  EXPECT_EQ(GameFileName(u"/h/lotto.txt"_s, next, preset), u"/h/2x12 t.txt"_s);
  const TLanguageScope english(TLanguage::English);
  EXPECT_EQ(ReadUpdate(u"Date,B1,B2\n2021-01-01,1,2\n"_s, preset, u"/h/6x49 x.txt"_s).Fault,
            u"The history's game, 6x49, is none of the preset's (2x9, 2x12)."_s);
}
