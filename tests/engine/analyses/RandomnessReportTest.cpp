#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "CliRun.h"
#include "Golden.h"
#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/analyses/RandomnessReport.h"
#include "engine/document/ReportRender.h"

using namespace Qt::StringLiterals;

namespace {

// 2 of 4 alternating {1 2} and {3 4}: far from fair, and short for some tests.
TLottery AlternatingLottery(int draws) {
  iArray2D rows;
  for (int d = 1; d <= draws; ++d) rows.push_back(d % 2 == 1 ? iArray{d, 1, 2} : iArray{d, 3, 4});
  return MakeLottery(2, 4, rows);
}

struct TGoldenRow {
  QString Case;
  TLottery (*Lottery)();
  int NextTira, History;
  TLanguage Language;
  QChar Separator = u'.';
};

TLottery Fair() { return RandomLottery(6, 49, 1000, 3); }
TLottery Alternating() { return AlternatingLottery(40); }

const TGoldenRow kGolden[] = {
    {u"fair-6x49-en"_s, Fair, 1001, 1000, TLanguage::English},
    {u"fair-6x49-ru"_s, Fair, 1001, 1000, TLanguage::Russian, u','},
    {u"alternating-en"_s, Alternating, 41, 1000, TLanguage::English},
    {u"alternating-ru"_s, Alternating, 41, 1000, TLanguage::Russian},
    {u"no-draws-en"_s, Alternating, 1, 100, TLanguage::English},
    {u"no-draws-ru"_s, Alternating, 1, 100, TLanguage::Russian},
};

class TRandomnessGolden : public testing::TestWithParam<TGoldenRow> {};

TEST_P(TRandomnessGolden, ReportText) {
  const TGoldenRow& row = GetParam();
  const TLottery lottery = row.Lottery();
  const TReportPane pane = In(row.Language, [&] {
    TReportPane written;
    ShowRandomnessReport(lottery, {row.NextTira, row.History, row.Separator}, written);
    return written;
  });
  EXPECT_TRUE(MatchesGolden(u"randomness/"_s + row.Case, pane.Texts()));
}

INSTANTIATE_TEST_SUITE_P(Golden, TRandomnessGolden, testing::ValuesIn(kGolden), TGoldenCaseName{});

// The verdict line, exactly, in both languages; a rejection is bold red.
TEST(RandomnessReport, VerdictTexts) {
  const struct {
    TLottery Lottery;
    TLanguage Language;
    QString Verdict;
  } cases[] = {
      {Fair(), TLanguage::English, u"Consistent with fair draws"_s},
      {Fair(), TLanguage::Russian, u"Согласуется со случайными тиражами"_s},
      {AlternatingLottery(40), TLanguage::English,
       u"Not consistent with fair draws: even, pairs, gaps, sum-runs, repeats"_s},
      {AlternatingLottery(40), TLanguage::Russian,
       u"Не согласуется со случайными тиражами: even, pairs, gaps, sum-runs, repeats"_s},
  };
  for (const auto& c : cases) {
    TReportPane pane;
    In(c.Language, [&] { ShowRandomnessReport(c.Lottery, {c.Lottery.NewTira, 1000}, pane); });
    const int last = pane.LineCount() - 2;  // the plain sentence follows
    EXPECT_EQ(pane.Line(last), c.Verdict);
    const bool rejected = c.Verdict.contains(u':');
    const auto runs = ResolveRuns(pane.LineAt(last));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().Color.value_or(clLeave), rejected ? clRed : clLeave)
        << c.Verdict.toStdString();
  }
}

// The report ends with the plain sentence: what the rejected tests found, the smallest p and
// how often chance gives it, from the smallest Holm-adjusted p.
TEST(RandomnessReport, PlainSentence) {
  const TLottery fair = Fair(), alternating = AlternatingLottery(40);
  const TRandomness r = RandomnessOf(alternating, {41, 1000});
  double smallest = 1;
  for (const TRandomnessTest& test : r.Tests)
    if (test.Run) smallest = std::min(smallest, test.P);
  const struct {
    const TLottery* Lottery;
    TLanguage Language;
    QString Sentence;
  } cases[] = {
      {&fair, TLanguage::English, u"This looks like chance: nothing here beats a random pick."_s},
      {&fair, TLanguage::Russian, u"Похоже на случай: ничто здесь не лучше случайного выбора."_s},
      {&alternating, TLanguage::English,
       u"Unusual at the 5 % level: the even counts; some pairs come together more often than "
       "others; how long the balls wait between draws; the sums' ups and downs; the balls "
       "repeated from the draw before (p = %1), which happens by chance less than once in a "
       "million reports."_s.arg(QString::number(smallest, 'g', 3))},
  };
  for (const auto& c : cases) {
    TReportPane pane;
    In(c.Language, [&] { ShowRandomnessReport(*c.Lottery, {c.Lottery->NewTira, 1000}, pane); });
    EXPECT_EQ(pane.Line(pane.LineCount() - 1), c.Sentence);
    ASSERT_TRUE(pane.ChanceP);
    EXPECT_EQ(static_cast<int>(pane.ChanceP->size()),
              RandomnessOf(*c.Lottery, {c.Lottery->NewTira, 1000}).Ran());
  }
}

// Powerball's red ball, a fair second pool of one ball of 26 whose sums tie one draw in 26:
// consistent with fair draws.
TEST(RandomnessReport, TheRedBallOfPowerballIsConsistentWithFairDraws) {
  const TCliRun run =
      RunCli({u"report"_s, u"randomness"_s, Example(u"5x69+1x26 powerball.txt"_s), u"--pool"_s,
              u"2"_s, u"--lang"_s, u"eng"_s, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();
  EXPECT_EQ(json[u"verdict"].toString(), u"fair"_s);
}

// A pool of one ball (Powerball's red ball read alone) has no pairs: the pairs line says the
// test does not apply, not that the history is short; the null speaks of one ball.
TEST(RandomnessReport, APoolOfOneBallHasNoPairs) {
  const TLottery red = RandomLottery(1, 26, 600, 5), two = RandomLottery(2, 26, 600, 5);
  const struct {
    const TLottery* Lottery;
    TLanguage Language;
    QString Null, Pairs;
  } cases[] = {
      {&red, TLanguage::English,
       u"Null hypothesis: each draw is one ball taken at random from 26, every ball equally "
       "likely, draws independent."_s,
       u"pairs          does not apply to draws of one ball: left out"_s},
      {&red, TLanguage::Russian,
       u"Нулевая гипотеза: каждый тираж — один шар из 26, взятый наугад, все шары "
       "равновероятны, тиражи независимы."_s,
       u"pairs          тест не применим к тиражам из одного шара: он не учтён"_s},
      {&two, TLanguage::English,
       u"Null hypothesis: each draw is 2 balls taken at random from 26, every combination "
       "equally likely, draws independent."_s,
       QString()},
  };
  for (const auto& c : cases) {
    TReportPane pane;
    In(c.Language, [&] { ShowRandomnessReport(*c.Lottery, {c.Lottery->NewTira, 1000}, pane); });
    EXPECT_EQ(pane.Line(2), c.Null);
    const QStringList lines = pane.Texts();
    const auto pairs = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& line) { return line.startsWith(u"pairs "); });
    ASSERT_NE(pairs, lines.end());
    if (!c.Pairs.isEmpty())
      EXPECT_EQ(*pairs, c.Pairs);
    else
      EXPECT_FALSE(pairs->contains(u"one ball"_s)) << pairs->toStdString();
  }
}

// The history is the H draws before T that the table holds; a row that is no draw of K
// distinct balls of 1..N is left out.
TEST(RandomnessReport, HistoryIsTheDrawsBeforeT) {
  TLottery lottery = AlternatingLottery(40);
  const struct {
    int NextTira, History, Draws;
  } cases[] = {{41, 1000, 40}, {41, 10, 10}, {11, 1000, 10}, {1, 5, 0}, {41, 0, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(RandomnessOf(lottery, {c.NextTira, c.History}).Draws, c.Draws)
        << c.NextTira << ' ' << c.History;
  lottery.Tirazhi[3] = {4, 1, 9};  // a ball above N
  lottery.Tirazhi[5] = {6, 2, 2};  // a repeated ball
  lottery.Tirazhi[7] = {8, 1};     // too few balls
  EXPECT_EQ(RandomnessOf(lottery, {41, 1000}).Draws, 37);
}

// lotrix-cli's json holds the battery beside the report's lines.
TEST(RandomnessReport, CliJsonHasTheTestsAndTheVerdict) {
  const TCliRun run = RunCli({u"report"_s, u"randomness"_s, Example(u"6x45 korea lotto.txt"_s),
                              u"--history"_s, u"500"_s, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();
  EXPECT_EQ(json.keys(), (QStringList{u"lines"_s, u"looked_at"_s, u"tests"_s, u"verdict"_s}));
  EXPECT_EQ(json[u"tests"].toArray().size(), kRandomnessTests);
  const QString verdict = json[u"verdict"].toString();
  EXPECT_TRUE(verdict == u"fair"_s || verdict == u"not fair"_s) << verdict.toStdString();
  const QJsonArray lines = json[u"lines"].toArray();
  EXPECT_EQ(lines.first()[u"text"].toString(), u"Случайность (Randomness)"_s);
}

}  // namespace
