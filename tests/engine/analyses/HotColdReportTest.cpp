#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "CliRun.h"
#include "Golden.h"
#include "TestLanguage.h"
#include "engine/analyses/HotColdReport.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

const QString kDashes(81, u'-');
const QString kHot = u"Горячие   (Hot):"_s;
const QString kWarm = u"Теплые   (Warm):"_s;
const QString kCold = u"Холодные (Cold):"_s;

THighlight Red(int column, int length) { return {column, length, clRed, clWhite, fsBold}; }
THighlight Grey(int length) { return {0, length, clLeave, clLightGrey, 0}; }

// 4 of 6: P = 15, long window 8 draws, short window 2. The classes of draws 9..13:
//   draw  hot      warm        cold   balls of the draw
//     9   1 3      2 4 5 6     -      1 2 4 5
//    10   1 3      2 4 5       6      2 4 5 6
//    11   1 2      3 4 5 6     -      1 2 4 6
//    12   1 2 4    5 6         3      2 4 5 6
//    13   2 4      1 5 6       3      (next draw)
TLottery SmallLottery() {
  TLottery lottery;
  lottery.BallsInDraw = 4;
  lottery.MaxBall = 6;
  lottery.Tirazhi = {{1, 1, 2, 3, 4}, {2, 3, 4, 5, 6},  {3, 1, 2, 3, 6},  {4, 1, 3, 4, 6},
                     {5, 1, 2, 3, 5}, {6, 2, 3, 4, 6},  {7, 1, 3, 5, 6},  {8, 1, 2, 3, 4},
                     {9, 1, 2, 4, 5}, {10, 2, 4, 5, 6}, {11, 1, 2, 4, 6}, {12, 2, 4, 5, 6}};
  lottery.SetDrawRange();
  return lottery;
}

// A value line of a frequency table: title, per cent, count and bar, 70 characters.
QString ValueLine(const QString& value, const QString& percent, int count, int stars) {
  const QString bar = count > 0 ? QString(stars, u'*') : u"."_s;
  return PadRight(70, PadRight(16, PadLeft(8, value)) + PadLeft(8, percent) + u"%   "_s +
                          IntPadLeft(4, count) + u' ' + bar);
}

// A line of the analysed draw: the label, ten spaces, the Win.Total cell, "  ...   ", the balls.
QString ClassLine(const QString& label, const QString& cell, const QString& balls) {
  return label + QString(10, u' ') + cell + u"  ...   "_s + balls;
}

// A history line: the label, twelve spaces, then each Win.Total cell followed by two spaces.
QString HistoryLine(const QString& label, const QStringList& cells) {
  QString line = label + QString(12, u' ');
  for (const QString& cell : cells) line += cell + u"  "_s;
  return line;
}

TReportPane Report(const THotWarmColdParams& params) {
  const TLottery lottery = SmallLottery();
  TReportPane pane;
  pane.AddLine(u"left over from an earlier report"_s);
  ShowHotWarmColdReport(lottery, params, pane);
  return pane;
}

TEST(HotColdReport, NextDrawWithEverySectionShowsQuestionFreeWinZeroAndOnlyShadedRows) {
  const TLanguageScope russian(TLanguage::Russian);  // the report of its Russian golden file
  THotWarmColdParams params;
  params.NextTira = 13;
  params.History = 4;
  params.Okno = 2;
  params.Markov = true;
  params.WinCode = true;
  params.FrequencyTable = true;
  const TReportPane pane = Report(params);

  // The history lists draws 12, 11, 10, 9; the Markov tables give the Total of a draw (rows)
  // against its Win (columns); the WinCodes are 220, 220, 031, 130; the frequency table holds
  // the balls of draws 12 and 11 (2 4 5 6 1 2 4 6), ball 3 listed with count 0.
  ASSERT_TRUE(MatchesGolden(u"hot-cold/next-draw-every-section"_s, pane.Texts()));

  // The next draw is unknown: no red anywhere, only the row of each class's current size
  // (hot 2, warm 3, cold 1) is shaded.
  for (int i = 0; i < pane.LineCount(); ++i) {
    const QString& line = pane.Line(i);
    const bool shaded = line == u"    2    |    1 |    1 |    1 |"_s ||
                        line == u"    3    |    . |    1 |"_s ||
                        line == u"    1    |    1 |    1 |"_s;
    if (shaded)
      EXPECT_EQ(pane.Spans(i), (std::vector<THighlight>{Grey(static_cast<int>(line.size()))})) << i;
    else
      EXPECT_TRUE(pane.Spans(i).empty()) << i << ' ' << line.toStdString();
  }
}

TEST(HotColdReport, KnownDrawMarksItsBallsTheMarkovCellAndTheFrequencyLines) {
  THotWarmColdParams params;
  params.NextTira = 12;  // 2 4 5 6: hot 1 2 4, warm 5 6, cold 3
  params.History = 3;
  params.Okno = 3;
  params.Markov = true;
  params.FrequencyTable = true;
  params.Sort = true;
  params.DecimalSeparator = u',';
  const TReportPane pane = Report(params);
  const QStringList lines = pane.Texts();

  ASSERT_GE(lines.size(), 14);
  EXPECT_EQ(lines[2], u"                         Win.Total     Шары для тиража #12"_s);
  EXPECT_EQ(lines[3], ClassLine(kHot, u" 2.3 "_s, u"1 2 4 "_s));
  EXPECT_EQ(lines[4], ClassLine(kWarm, u" 2.2 "_s, u"5 6 "_s));
  EXPECT_EQ(lines[5], ClassLine(kCold, u" 0.1 "_s, u"3 "_s));
  // The ball lists start at column 39.
  EXPECT_EQ(pane.Spans(3), (std::vector<THighlight>{Red(41, 2), Red(43, 2)}));
  EXPECT_EQ(pane.Spans(4), (std::vector<THighlight>{Red(39, 2), Red(41, 2)}));
  EXPECT_TRUE(pane.Spans(5).empty());
  EXPECT_EQ(lines[9],
            u"                             <-- <-- # 11 - 9. История (History) Win.Total"_s);
  EXPECT_EQ(lines[10], HistoryLine(kHot, {u" 2.2 "_s, u" 0.2 "_s, u" 1.2 "_s}));
  EXPECT_EQ(lines[11], HistoryLine(kWarm, {u" 2.4 "_s, u" 3.3 "_s, u" 3.4 "_s}));
  EXPECT_EQ(lines[12], HistoryLine(kCold, {u" 0.0 "_s, u" 1.1 "_s, u" 0.0 "_s}));
  for (int i = 6; i <= 13; ++i) EXPECT_TRUE(pane.Spans(i).empty()) << i;

  // Hot and warm have no row of the current sizes (3 and 2): nothing is marked. Cold (size 1,
  // Win 0): the cell of column 0 in red, then the row in grey.
  const qsizetype cold = lines.indexOf(u"Цепи Маркова. Холодные Шары."_s);
  ASSERT_GE(cold, 0);
  EXPECT_EQ(lines.mid(cold + 1, 5),
            (QStringList{u"     Win |    0 |    1 |"_s, QString(24, u'-'), u"Total    |"_s,
                         u"    0    |    2 |    . |"_s, u"    1    |    . |    1 |"_s}));
  EXPECT_EQ(pane.Spans(static_cast<int>(cold) + 5),
            (std::vector<THighlight>{Red(10, 5), Grey(24)}));
  int marked = 0;
  for (int i = 14; i < cold; ++i) marked += static_cast<int>(pane.Spans(i).size());
  EXPECT_EQ(marked, 0);

  // Balls of draws 11, 10, 9 sorted by count; the balls of draw 12 in red.
  const qsizetype table = lines.indexOf(u"Частота выпадения Шаров:"_s);
  ASSERT_GE(table, 0);
  EXPECT_EQ(lines.mid(table + 2, 6),
            (QStringList{ValueLine(u"2"_s, u"25,00"_s, 3, 3), ValueLine(u"4"_s, u"25,00"_s, 3, 3),
                         ValueLine(u"1"_s, u"16,67"_s, 2, 2), ValueLine(u"5"_s, u"16,67"_s, 2, 2),
                         ValueLine(u"6"_s, u"16,67"_s, 2, 2), ValueLine(u"3"_s, u"."_s, 0, 0)}));
  for (int row : {0, 1, 3, 4})
    EXPECT_EQ(pane.Spans(static_cast<int>(table) + 2 + row), (std::vector<THighlight>{Red(0, 70)}));
  EXPECT_TRUE(pane.Spans(static_cast<int>(table) + 4).empty());
  EXPECT_TRUE(pane.Spans(static_cast<int>(table) + 7).empty());
  EXPECT_EQ(lines[table + 10], u"2 4 1 5 6 "_s);
  EXPECT_EQ(pane.Spans(static_cast<int>(table) + 10),
            (std::vector<THighlight>{Red(0, 2), Red(2, 2), Red(6, 2), Red(8, 2)}));
  const qsizetype block = lines.indexOf(u"Против случая (Against chance)"_s);
  ASSERT_GE(block, 4);
  EXPECT_EQ(lines.mid(block - 4, 4), (QStringList{QString(), QString(), kDashes, QString()}));
}

TEST(HotColdReport, DefaultPanelEndsAfterTheHistoryLines) {
  THotWarmColdParams params;
  params.NextTira = 13;
  params.History = 1;
  const TReportPane pane = Report(params);
  EXPECT_EQ(pane.Line(9),
            u"                             <-- <-- # 12 - 12. История (History) Win.Total"_s);
  EXPECT_EQ(pane.Line(10), HistoryLine(kHot, {u" 2.3 "_s}));
  EXPECT_EQ(pane.Texts().mid(13, 6), (QStringList{QString(), QString(), QString(), kDashes,
                                                  QString(), u"Против случая (Against chance)"_s}));
}

// Without the WinCodes the block sets the classes of each history draw against the next draw:
// draws 9..12 (see SmallLottery) hold 2, 2, 2, 3 hot balls of which 1, 0, 2, 2 were drawn; 4,
// 3, 4, 2 warm (3, 3, 2, 2 drawn); 0, 1, 0, 1 cold (0, 1, 0, 0 drawn); each at chance 4/6. A
// class of T balls holds Hypergeometric(T, 4, 6) of a draw's: variance 4·(T/6)(1 − T/6)·2/5,
// summed 22/15 for hot and for warm, 4/9 for cold, the hot and warm covariance −56/45. The
// quadratic form of the deviations −1 and 4/3 is 1530/1220 on 2 dof.
TEST(HotColdReport, TheClassesOfEachDrawAgainstTheNextDraw) {
  THotWarmColdParams params;
  params.NextTira = 13;
  params.History = 4;
  const TReportPane pane = Report(params);
  const QStringList lines = pane.Texts();
  const qsizetype head = lines.indexOf(u"Против случая (Against chance)"_s);
  ASSERT_GE(head, 0);
  const double statistic = 1530.0 / 1220;
  const QStringList expected = {
      QString(),
      u"Hot, warm and cold balls in the next draw: of the balls each class held at a draw, how "
      "many that draw took (draws: 4)."_s,
      u"Null: a fair draw of 4 of the 6 balls takes each ball of a class with chance 4/6, "
      "whatever the draws before it (hypergeometric)."_s,
      u"Class      In class    Drawn   Expected   Drawn %  Expected %       z"_s,
      u"Hot               9        5       6.00     55.56       66.67   -0.83"_s,
      u"Warm             13       10       8.67     76.92       66.67    1.10"_s,
      u"Cold              2        1       1.33     50.00       66.67   -0.50"_s,
      u"In class: the class's balls summed over the draws; z = (drawn − expected) / its "
      "standard deviation."_s,
      u"Test: χ² = %1, dof = 2, p = %2 (the classes' counts against their hypergeometric law "
      "draw by draw, asymptotic)."_s.arg(QString::number(statistic, 'f', 2),
                                         QString::number(std::exp(-statistic / 2), 'g', 3)),
      QString(),
      u"This looks like chance: nothing here beats a random pick."_s,
  };
  EXPECT_EQ(lines.mid(head + 1), expected);
  const QJsonObject json = pane.JsonKeys[u"chance_classes"_s].toObject();
  EXPECT_EQ(json[u"draws"_s].toInt(), 4);
  EXPECT_EQ(json[u"dof"_s].toInt(), 2);
  EXPECT_NEAR(json[u"statistic"_s].toDouble(), statistic, 1e-12);
  const QJsonArray classes = json[u"classes"_s].toArray();
  ASSERT_EQ(classes.size(), 3);
  EXPECT_EQ(classes[0][u"class"_s].toString(), u"hot"_s);
  EXPECT_NEAR(classes[1][u"z"_s].toDouble(), (4.0 / 3) / std::sqrt(22.0 / 15), 1e-12);
  EXPECT_NEAR(classes[2][u"expected"_s].toDouble(), 4.0 / 3, 1e-12);
  ASSERT_TRUE(pane.ChanceP);
  EXPECT_EQ(pane.ChanceP->size(), 1u);

  // A history that holds no draw tests nothing and says so.
  params.NextTira = 1;
  params.History = 3;
  const QStringList none = Report(params).Texts();
  EXPECT_TRUE(none.contains(u"No test: no class held a ball that could vary."_s));
  EXPECT_EQ(none.last(), u"No test could be made: too few draws to tell anything from chance."_s);
}

TEST(HotColdReport, HistoryReachingBeforeTheFirstDrawAndTheFirstDrawItself) {
  THotWarmColdParams params;
  params.NextTira = 3;
  params.History = 5;  // draws 2, 1, 0, -1, -2
  params.WinCode = true;
  TReportPane pane = Report(params);
  QStringList lines = pane.Texts();
  // Draw 2 (3 4 5 6): warm 1 2 3 4, cold 5 6; draw 1 (1 2 3 4): all cold; then no draws.
  EXPECT_EQ(lines[9],
            u"                             <-- <-- # 2 - -2. История (History) Win.Total"_s);
  EXPECT_EQ(lines[10],
            HistoryLine(kHot, {u" 0.0 "_s, u" 0.0 "_s, u" 0.0 "_s, u" 0.0 "_s, u" 0.0 "_s}));
  EXPECT_EQ(lines[11],
            HistoryLine(kWarm, {u" 2.4 "_s, u" 0.0 "_s, u" 0.0 "_s, u" 0.0 "_s, u" 0.0 "_s}));
  EXPECT_EQ(lines[12],
            HistoryLine(kCold, {u" 2.2 "_s, u" 4.6 "_s, u" 0.6 "_s, u" 0.6 "_s, u" 0.6 "_s}));
  const qsizetype table = lines.indexOf(u"Частота выпадения ВинКодов:"_s);
  ASSERT_GE(table, 0);
  EXPECT_EQ(lines.mid(table + 2, 3),
            (QStringList{ValueLine(u"000"_s, u"60.00"_s, 3, 3) + u"..111"_s,
                         ValueLine(u"004"_s, u"20.00"_s, 1, 1) + u".1..."_s,
                         ValueLine(u"022"_s, u"20.00"_s, 1, 1) + u"1...."_s}));

  // T = the first draw: every ball cold, all four balls of draw 1 marked in the cold list.
  params.NextTira = 1;
  params.History = 2;
  params.Markov = true;
  pane = Report(params);
  lines = pane.Texts();
  EXPECT_EQ(lines[3], ClassLine(kHot, u" 0.0 "_s, QString()));
  EXPECT_EQ(lines[5], ClassLine(kCold, u" 4.6 "_s, u"1 2 3 4 5 6 "_s));
  EXPECT_EQ(pane.Spans(5),
            (std::vector<THighlight>{Red(39, 2), Red(41, 2), Red(43, 2), Red(45, 2)}));
  EXPECT_EQ(lines[9],
            u"                             <-- <-- # 0 - -1. История (History) Win.Total"_s);
  // The cold Markov table: one row (Total 6), one column (Win 0); T's Win 4 is no column.
  const qsizetype cold = lines.indexOf(u"Цепи Маркова. Холодные Шары."_s);
  ASSERT_GE(cold, 0);
  EXPECT_EQ(lines[cold + 4], u"    6    |    2 |"_s);
  EXPECT_EQ(pane.Spans(static_cast<int>(cold) + 4), (std::vector<THighlight>{Grey(17)}));
}

TEST(HotColdReport, HistoryAndWindowOutsideTheSpinRangesTakeTheNearestBound) {
  THotWarmColdParams params;
  params.NextTira = 13;
  params.History = -5;
  params.Okno = 0;
  params.FrequencyTable = true;
  TReportPane pane = Report(params);
  EXPECT_EQ(pane.Line(9),
            u"                             <-- <-- # 12 - 12. История (History) Win.Total"_s);
  // O = 1: the balls of draw 12 only.
  EXPECT_TRUE(pane.Texts().contains(u"2 4 5 6 "_s));

  params.History = 2'000'000'000;
  pane = Report(params);
  EXPECT_EQ(pane.Line(9),
            u"                             <-- <-- # 12 - -9986. История (History) Win.Total"_s);
  EXPECT_EQ(pane.Line(10).size(), 28 + 7 * 9999);
}

TEST(HotColdReportCli, SampleHistoryWithDefaultsAndClampedOptions) {
  const QString file = QString::fromUtf8(LOTRIX_EXAMPLES_DIR) + u"/5x36 sample.txt"_s;
  const TCliRun run = RunCli({u"report"_s, u"hot-cold"_s, file});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QStringList lines = run.Out.split(u'\n');
  EXPECT_EQ(lines[2], u"                         Win.Total     Шары для тиража #401"_s);
  EXPECT_EQ(lines[9],
            u"                             <-- <-- # 400 - 301. История (History) Win.Total"_s);
  EXPECT_EQ(lines[10].size(), 28 + 7 * 100);

  // The window defaults to P = 72, as the shell sets it; a known draw; a spin value at its bound.
  const QStringList frequency = {u"report"_s, u"hot-cold"_s,    file,          u"--draw"_s,
                                 u"400"_s,    u"--frequency"_s, u"--markov"_s, u"--win-code"_s};
  const TCliRun byDefault = RunCli(frequency);
  const TCliRun explicitP = RunCli(frequency + QStringList{u"--okno"_s, u"72"_s});
  EXPECT_EQ(byDefault.Code, 0);
  EXPECT_EQ(byDefault.Out, explicitP.Out);
  EXPECT_NE(byDefault.Out, RunCli(frequency + QStringList{u"--okno"_s, u"71"_s}).Out);
  EXPECT_TRUE(byDefault.Out.contains(u"\nЦепи Маркова. Теплые Шары.\n"_s));
  EXPECT_TRUE(byDefault.Out.contains(u"\nЧастота выпадения ВинКодов:\n"_s));

  const TCliRun bound = RunCli({u"report"_s, u"hot-cold"_s, file, u"--draw"_s, u"400"_s,
                                u"--history"_s, u"1"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(bound.Code, 0);
  EXPECT_EQ(bound.Err, QString());
  EXPECT_TRUE(bound.Out.contains(u"# 399 - 399. История (History) Win.Total"_s));
  EXPECT_TRUE(bound.Out.contains(u"#ff0000"_s));  // the balls of draw 400 in red

  EXPECT_EQ(RunCli({u"report"_s, u"hot-cold"_s, file, u"--history"_s, u"many"_s}).Code, 2);
}

}  // namespace
