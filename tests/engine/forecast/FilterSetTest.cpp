// Filter set files: the canonical bytes, the round trip, the refusals and the chain's key.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/forecast/FilterSet.h"

using namespace Qt::StringLiterals;

// A set as its file, in a failed comparison.
void PrintTo(const TFilterSet& set, std::ostream* out) { *out << FilterSetJson(set).toStdString(); }

namespace {

// A set with every field away from its default: texts that need escaping, Cyrillic, a
// character outside the BMP, every check box ticked.
TFilterSet EveryFieldChanged() {
  TFilterSet set{.Name = u"Chain \"A\" \\ №1 🎱"_s, .AvailableBalls = u"1 .. 20\t33"_s};
  TPrognozFields& f = set.Fields;
  int i = 0;
  for (TFilterField* field :
       {&f.Chetnie, &f.Sleepy, &f.SumBalls, &f.FirstBall, &f.HotCold, &f.Differences})
    *field = {true, u"line %1\nnext\r\x01 ё"_s.arg(i++)};
  for (size_t r = 0; r < 10; ++r) {
    f.AnyRange[r] = {r % 2 == 0, u" %1 .. %2"_s.arg(r + 1).arg(r + 5)};
    f.AnyRangeWin[r] = u"0 %1"_s.arg(r);
  }
  return set;
}

TEST(FilterSet, TheDefaultSetIsTheDocumentedFile) {
  EXPECT_EQ(FilterSetJson(TFilterSet{.Name = u"base"_s}),
            QByteArray(R"({
  "version": 1,
  "name": "base",
  "available": "",
  "even": {"checked": false, "text": " 1 .. 4"},
  "consecutive": {"checked": false, "text": " 0 1"},
  "sum": {"checked": false, "text": " 72 .. 107 120 .. 124"},
  "first-last": {"checked": false, "text": " 1 .. 10 / 25 .. 36"},
  "hot-cold": {"checked": false, "text": "212  122  0XX "},
  "differences": {"checked": false, "text": "211  121  0XX"},
  "any-range": [
)" +
                       QByteArray(R"(    {"checked": false, "text": "", "win": ""},
)")
                           .repeated(9) +
                       R"(    {"checked": false, "text": "", "win": ""}
  ]
}
)"));
}

TEST(FilterSet, LoadThenSaveIsByteIdentical) {
  for (const TFilterSet& set : {TFilterSet{}, EveryFieldChanged()}) {
    const QByteArray bytes = FilterSetJson(set);
    const TFilterSetRead read = ReadFilterSet(bytes);
    ASSERT_TRUE(read.Set) << read.Fault.toStdString();
    EXPECT_EQ(*read.Set, set);
    EXPECT_EQ(FilterSetJson(*read.Set), bytes);
  }
  // Only what JSON must escape is escaped; the rest stays readable UTF-8.
  const QByteArray bytes = FilterSetJson(EveryFieldChanged());
  EXPECT_TRUE(bytes.contains(R"("name": "Chain \"A\" \\ №1 🎱")"));
  EXPECT_TRUE(bytes.contains(R"("text": "line 0\nnext\r\u0001 ё")"));
  EXPECT_TRUE(bytes.contains(R"("available": "1 .. 20\t33")"));
}

TEST(FilterSet, MissingKeysKeepThePanelsDefaults) {
  TFilterSet expected;
  expected.Fields.Sleepy.Checked = true;
  expected.Fields.AnyRange[1].Text = u"5"_s;
  const TFilterSetRead read = ReadFilterSet(
      R"({"any-range": [{}, {"text": "5"}], "consecutive": {"checked": true}, "version": 1})");
  ASSERT_TRUE(read.Set) << read.Fault.toStdString();
  EXPECT_EQ(*read.Set, expected);
}

TEST(FilterSet, RefusalsSayWhy) {
  const QByteArray longText = "\"" + QByteArray(kMaxFilterSetText + 1, 'x') + "\"";
  const QByteArray elevenRanges = "[" + QByteArray("{},").repeated(10) + "{}]";
  const struct {
    QByteArray Bytes;
    QString Fault;
  } cases[] = {
      {"", u"it is not JSON (an error at byte 0)"_s},
      {R"({"version": 1,})", u"it is not JSON (an error at byte 15)"_s},
      {"[1]", u"it is no JSON object"_s},
      {"{}", u"\"version\" is missing"_s},
      {R"({"version": "1"})", u"\"version\": a whole number expected"_s},
      {R"({"version": 1.5})", u"\"version\": a whole number expected"_s},
      {R"({"version": 0})", u"\"version\" is 0; versions start at 1"_s},
      {R"({"version": 2, "colour": "red"})",
       u"it was made by a newer Lotrix (filter set version 2; this one reads 1)"_s},
      {R"({"version": 1, "colour": "red"})", u"unknown field \"colour\""_s},
      {R"({"version": 1, "even": {"checked": true, "win": ""}})", u"unknown field \"even.win\""_s},
      {R"({"version": 1, "any-range": [{}, {"wn": ""}]})", u"unknown field \"any-range[1].wn\""_s},
      {R"({"version": 1, "name": 5})", u"\"name\": a text expected"_s},
      {R"({"version": 1, "available": null})", u"\"available\": a text expected"_s},
      {R"({"version": 1, "even": " 1 .. 4"})", u"\"even\": an object expected"_s},
      {R"({"version": 1, "sum": {"checked": "yes"}})",
       u"\"sum.checked\": true or false expected"_s},
      {R"({"version": 1, "any-range": {}})", u"\"any-range\": a list expected"_s},
      {R"({"version": 1, "any-range": [{"win": 3}]})", u"\"any-range[0].win\": a text expected"_s},
      {R"({"version": 1, "any-range": )" + elevenRanges + "}",
       u"\"any-range\" holds 11 entries; a set has at most 10"_s},
      {R"({"version": 1, "hot-cold": {"text": )" + longText + "}}",
       u"\"hot-cold.text\" is longer than 32767 characters"_s},
  };
  for (const auto& [bytes, fault] : cases) {
    const TFilterSetRead read = ReadFilterSet(bytes);
    EXPECT_FALSE(read.Set) << bytes.left(80).toStdString();
    EXPECT_EQ(read.Fault, fault) << bytes.left(80).toStdString();
  }
}

TEST(FilterSet, TheKeyIsTheChainWithoutItsName) {
  const TFilterSet set = EveryFieldChanged();
  TFilterSet renamed = set;
  renamed.Name = u"another name"_s;
  TFilterSet unticked = set;
  unticked.Fields.AnyRange[9].Checked = !unticked.Fields.AnyRange[9].Checked;
  TFilterSet fewerBalls = set;
  fewerBalls.AvailableBalls = u"1 .. 19"_s;
  EXPECT_EQ(FilterSetKey(renamed), FilterSetKey(set));
  EXPECT_NE(FilterSetJson(renamed), FilterSetJson(set));
  EXPECT_NE(FilterSetKey(unticked), FilterSetKey(set));
  EXPECT_NE(FilterSetKey(fewerBalls), FilterSetKey(set));
  EXPECT_FALSE(FilterSetKey(set).contains("\"name\""));
  // The key reads back as the set without its name.
  const TFilterSetRead read = ReadFilterSet(FilterSetKey(set));
  ASSERT_TRUE(read.Set);
  renamed.Name.clear();
  EXPECT_EQ(*read.Set, renamed);
}

TEST(FilterSet, FilesAreWrittenWholeAndBounded) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(u"chain.json"_s);
  ASSERT_TRUE(WriteFilterSetFile(path, EveryFieldChanged()).Written);
  const TFilterSetRead read = ReadFilterSetFile(path);
  ASSERT_TRUE(read.Set) << read.Fault.toStdString();
  EXPECT_EQ(*read.Set, EveryFieldChanged());

  const QString missing = dir.filePath(u"none.json"_s);
  EXPECT_EQ(ReadFilterSetFile(missing).Fault,
            u"The filter set %1 cannot be loaded: No such file or directory"_s.arg(missing));
  const QString large = dir.filePath(u"large.json"_s);
  QFile file(large);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(kMaxFilterSetBytes + 1));
  file.close();
  EXPECT_EQ(ReadFilterSetFile(large).Fault,
            u"The filter set %1 cannot be loaded: it is larger than 8 MB"_s.arg(large));
  const QString bad = dir.filePath(u"bad.json"_s);
  QFile badFile(bad);
  ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
  badFile.write(R"({"version": 3})");
  badFile.close();
  EXPECT_EQ(ReadFilterSetFile(bad).Fault,
            u"The filter set %1 cannot be loaded: it was made by a newer Lotrix (filter set "
            u"version 3; this one reads 1)"_s.arg(bad));
}

}  // namespace
