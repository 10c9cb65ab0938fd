#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

#include "CliRun.h"
#include "Golden.h"
#include "TestLanguage.h"
#include "engine/analyses/Repeats.h"

using namespace Qt::StringLiterals;

namespace {

// 3 of 9, draws 1..12 (sorted): 1 5 9 | 2 3 8 | 1 2 3 | 3 6 9 | 1 2 9 | 4 6 7 | 2 5 9 | 1 3 4 |
// 5 7 9 | 1 4 8 | 2 6 7 | 3 5 8.
TLottery SmallLottery() {
  TLottery lottery;
  lottery.BallsInDraw = 3;
  lottery.MaxBall = 9;
  lottery.Tirazhi = {{1, 1, 5, 9}, {2, 2, 3, 8},  {3, 1, 2, 3},  {4, 3, 6, 9},
                     {5, 9, 1, 2}, {6, 4, 6, 7},  {7, 2, 5, 9},  {8, 1, 3, 4},
                     {9, 5, 7, 9}, {10, 1, 4, 8}, {11, 2, 6, 7}, {12, 3, 5, 8}};
  lottery.SetDrawRange();
  return lottery;
}

QString ValueLine(const QString& title, const QString& percent, int count) {
  return PadRight(70, PadRight(16, PadLeft(8, title)) + PadLeft(8, percent) + u"%   "_s +
                          IntPadLeft(4, count) + u' ' + QString(count, u'*'));
}

THighlight kGreyRow(int length) { return {0, length, clLeave, clLightGrey, 0}; }

TEST(RepeatsValues, SourceGroupsOfOneAndOfSeveralDraws) {
  const TLottery lottery = SmallLottery();
  // C = 1, O = 1: the balls shared with the draw before; the first draw has no source.
  EXPECT_EQ(RepeatsOf(lottery, 3, 1, 1), (TRepeatsValue{2, 3}));
  EXPECT_EQ(RepeatsOf(lottery, 1, 1, 1), (TRepeatsValue{0, 0}));
  EXPECT_EQ(RepeatsOf(lottery, 13, 1, 1), (TRepeatsValue{0, 3}));
  // C = 2: draws 3 and 4 share ball 3, which counts once in Total.
  EXPECT_EQ(RepeatsOf(lottery, 5, 2, 1), (TRepeatsValue{3, 5}));
  // C = 3, O = 2: draw 10's group is draws 6..8 (1 2 3 4 5 6 7 9).
  EXPECT_EQ(RepeatsOf(lottery, 10, 3, 2), (TRepeatsValue{2, 8}));

  const TRepeatsSeries series = RepeatsHistory(lottery, 12, 13, 3, 2);
  EXPECT_EQ(series.Wins, (iArray{3, 2, 2, 3, 3, 2, 1, 3, 2, 1, 0, 0, 0}));
  EXPECT_EQ(series.Totals, (iArray{7, 7, 8, 7, 7, 5, 6, 6, 6, 3, 0, 0, 0}));
}

TEST(RepeatsValues, TableFilledByHandWithAFarBall) {
  TLottery lottery;
  lottery.BallsInDraw = 2;
  lottery.MaxBall = 9;
  lottery.Tirazhi = {{1, 1, 100000}, {2, 100000, 3}};
  lottery.SetDrawRange();
  const TRepeatsSeries series = RepeatsHistory(lottery, 3, 4, 1, 1);
  EXPECT_EQ(series.Wins, (iArray{0, 1, 0, 0}));
  EXPECT_EQ(series.Totals, (iArray{2, 2, 0, 0}));
}

// A whole report in a language: its text in tests/data/golden/repeats/<Case>.txt, and the lines
// that have highlights (every other line has none), the same in both languages.
struct TRepeatsCase {
  QString Case;
  int NextTira, History, Count;
  std::map<int, std::vector<THighlight>> Spans;
  TLanguage Language = TLanguage::Russian;
};

THighlight Red(int column, int length) { return {column, length, clRed, clWhite, fsBold}; }

// The next draw is unknown: nothing red, only the row of the newest Win (0) is shaded.
const TRepeatsCase kNextDraw{.Case = u"next-draw-one-source-draw"_s,
                             .NextTira = 13,
                             .History = 12,
                             .Count = 1,
                             .Spans = {{25, {kGreyRow(32)}}}};
// Draw 12: its ball 8 in the source list, its Win 1 in the frequency table, and the Markov
// cell Total 6 / Win 1 with its row.
const TRepeatsCase kInside{
    .Case = u"inside-history-overlapping-source-draws"_s,
    .NextTira = 12,
    .History = 11,
    .Count = 2,
    .Spans = {{3, {Red(33, 2)}}, {17, {Red(0, 70)}}, {30, {Red(17, 5), kGreyRow(38)}}}};

TRepeatsCase InEnglish(TRepeatsCase c) {
  c.Case += u"-en"_s;
  c.Language = TLanguage::English;
  return c;
}

const TRepeatsCase kRepeatsCases[] = {kNextDraw, InEnglish(kNextDraw), kInside, InEnglish(kInside)};

class RepeatsReportCases : public testing::TestWithParam<TRepeatsCase> {};

TEST_P(RepeatsReportCases, WholeReportAndHighlights) {
  const TLanguageScope russian(TLanguage::Russian);  // the report of its Russian golden file
  const TRepeatsCase& c = GetParam();
  TRepeatsParams params;
  params.NextTira = c.NextTira;
  params.History = c.History;
  params.Count = c.Count;
  TReportPane pane;
  pane.AddLine(u"an earlier report"_s);
  In(c.Language, [&] { ShowRepeatsReport(SmallLottery(), params, pane); });
  EXPECT_TRUE(MatchesGolden(u"repeats/"_s + c.Case, pane.Texts()));
  for (int i = 0; i < pane.LineCount(); ++i) {
    const auto spans = c.Spans.find(i);
    EXPECT_EQ(pane.Spans(i), spans == c.Spans.end() ? std::vector<THighlight>{} : spans->second)
        << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, RepeatsReportCases, testing::ValuesIn(kRepeatsCases),
                         TGoldenCaseName{});

TEST(RepeatsReport, FirstDrawAndAHistoryBeforeTheTable) {
  const TLanguageScope russian(TLanguage::Russian);
  const TLottery lottery = SmallLottery();
  TRepeatsParams params;
  params.NextTira = 1;
  params.History = 3;
  TReportPane pane;
  ShowRepeatsReport(lottery, params, pane);
  const QStringList lines = pane.Texts();
  EXPECT_EQ(lines[3], u"Повторы:    0.0   ...  "_s);
  EXPECT_EQ(lines[6],
            u"                             <-- <-- # 0 - -2. История (History) Win.Total"_s);
  EXPECT_EQ(lines[7], u"Повторы:      0.0    0.0    0.0   "_s);
  EXPECT_EQ(lines[10], u"Повторы:      0  0  0"_s);
  EXPECT_EQ(lines[16], ValueLine(u"0"_s, u"100.00"_s, 3) + u"111"_s);
  // Draw 1 is known, its Win 0 is marked in both tables.
  EXPECT_EQ(pane.Spans(16), (std::vector<THighlight>{{0, 70, clRed, clWhite, fsBold}}));
  EXPECT_EQ(lines[23], u"    0     |    2 |"_s);
  EXPECT_EQ(pane.Spans(23),
            (std::vector<THighlight>{{11, 5, clRed, clWhite, fsBold}, kGreyRow(18)}));
  EXPECT_TRUE(pane.Spans(3).empty());

  // Values outside the panel ranges are clamped: C 500 → 99, O 0 → 1, H 0 → 1.
  params.NextTira = 13;
  params.History = 0;
  params.Count = 500;
  params.Otstup = 0;
  ShowRepeatsReport(lottery, params, pane);
  EXPECT_EQ(pane.Line(0), u"Повторы предыдущих 99 тиражей."_s);
  EXPECT_EQ(pane.Line(3), u"Повторы:    0.9   ...  1 2 3 4 5 6 7 8 9 "_s);
  EXPECT_EQ(pane.Line(7), u"Повторы:      3.9   "_s);
}

TEST(RepeatsReport, CliOnTheSampleFile) {
  const TCliRun run = RunCli({u"report"_s, u"repeats"_s, Example(u"5x36 sample.txt"_s), u"--draw"_s,
                              u"400"_s, u"--history"_s, u"3"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(run.Code, 0);
  const QJsonArray lines = QJsonDocument::fromJson(run.Out.toUtf8()).object()[u"lines"_s].toArray();
  ASSERT_GT(lines.size(), 10);
  // Draw 400 (2 7 4 23 30) after draw 399 (5 25 7 6 20): ball 7 repeats.
  const QJsonObject line4 = lines[3].toObject();
  EXPECT_EQ(line4[u"text"_s].toString(), u"Повторы:    1.5   ...  5 6 7 20 25 "_s);
  const QJsonArray spans = line4[u"spans"_s].toArray();
  ASSERT_EQ(spans.size(), 1);
  EXPECT_EQ(spans[0].toObject()[u"col"_s].toInt(), 27);
  EXPECT_EQ(spans[0].toObject()[u"len"_s].toInt(), 2);
  EXPECT_EQ(spans[0].toObject()[u"color"_s].toString(), u"#ff0000"_s);
  // 399 after 398: none; 398 (34 13 10 18 24) after 397 (16 34 13 27 12): 13 and 34.
  EXPECT_EQ(lines[7].toObject()[u"text"_s].toString(), u"Повторы:      0.5    2.5    0.5   "_s);
  EXPECT_EQ(lines[10].toObject()[u"text"_s].toString(), u"Повторы:      0  2  0"_s);

  EXPECT_EQ(
      RunCli({u"report"_s, u"repeats"_s, Example(u"5x36 sample.txt"_s), u"--count"_s, u"many"_s})
          .Code,
      2);
}

}  // namespace
