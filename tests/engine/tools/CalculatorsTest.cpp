// The combinations calculator's label, the planner's number readers and its series, with
// the 64-bit bound.
#include <gtest/gtest.h>

#include "Golden.h"
#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/base/Language.h"
#include "engine/tools/Calculators.h"

using namespace Qt::StringLiterals;

namespace {

QString Label(int draw, int lotto, int balls, const QString& separator = u","_s) {
  return CombinationsCalculatorText({draw, lotto, balls, separator});
}

QString Number(int draw, int lotto, int balls) {
  return Label(draw, lotto, balls).mid(QStringView(u"Number of Combinations = ").size());
}

TMartingaleParams Plan(const QString& odds, int steps) {
  TMartingaleParams params;
  params.Odds = odds;
  params.Steps = steps;
  return params;
}

}  // namespace

TEST(CombinationsCalculator, TheDocumentedExamples) {
  EXPECT_EQ(Label(5, 36, 5), u"Number of Combinations = 376,992"_s);
  EXPECT_EQ(Number(5, 36, 4), u"2,432"_s);  // 2,432.2
  EXPECT_EQ(Number(5, 36, 3), u"81"_s);
  EXPECT_EQ(Number(5, 36, 2), u"8"_s);
  EXPECT_EQ(Number(5, 36, 1), u"2"_s);
  EXPECT_EQ(Number(6, 49, 3), u"57"_s);
  EXPECT_EQ(Number(5, 5, 5), u"1"_s);
  // Every digit of C(80, 20), grouped by the locale's separator.
  EXPECT_EQ(Label(20, 80, 20, u"\u00A0"_s),
            u"Number of Combinations = 3\u00A0535\u00A0316\u00A0142\u00A0212\u00A0174\u00A0320"_s);
}

TEST(CombinationsCalculator, ParametersThatMakeNoSenseLeaveTheCaption) {
  EXPECT_EQ(Label(5, 8, 1), u"Number of Combinations = "_s);   // L - D < D - B
  EXPECT_EQ(Label(6, 5, 1), u"Number of Combinations = "_s);   // L < D
  EXPECT_EQ(Label(5, 36, 6), u"Number of Combinations = "_s);  // D < B
  EXPECT_EQ(Label(0, 36, 1), u"Number of Combinations = "_s);
}

TEST(MartingaleNumbers, IntegerAndDecimalFields) {
  EXPECT_EQ(ReadIntegerText(u"-20"), 20);
  EXPECT_EQ(ReadIntegerText(u"20 words"), 20);
  EXPECT_EQ(ReadIntegerText(u"none"), 0);
  EXPECT_EQ(ReadIntegerText(u"3000000000"), 3'000'000'000);
  EXPECT_EQ(ReadIntegerText(u"99999999999999999999"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ReadDecimalText(u"45,0"), 45.0);
  EXPECT_EQ(ReadDecimalText(u" 45.0 "), 45.0);
  EXPECT_EQ(ReadDecimalText(u"4,5e1"), 45.0);
  EXPECT_EQ(ReadDecimalText(u",5"), 0.5);
  EXPECT_EQ(ReadDecimalText(u"-1,5"), -1.5);
  for (const QString& bad : {u""_s, u"abc"_s, u"1,000.5"_s, u"4,5e"_s, u"1e999"_s, u"45,0x"_s})
    EXPECT_FALSE(ReadDecimalText(bad)) << bad.toStdString();
}

TEST(Martingale, TheDefaultsAndTheirFirstSteps) {
  for (const TGoldenLanguage& golden : kGoldenLanguages) {
    TReportPane pane;
    In(golden.Language, [&] { ShowMartingale(Plan(u"45,0"_s, 3), pane); });
    EXPECT_TRUE(MatchesGolden(u"martingale/defaults-three-steps"_s + golden.Suffix, pane.Texts()));
  }
}

TEST(Martingale, AStartStakeAboveEveryStakeAndOddsNotAboveTheStakes) {
  TMartingaleParams params = Plan(u"45.0"_s, 2);
  params.StartStake = u"-5000 words"_s;  // read as 5000
  TReportPane pane;
  ShowMartingale(params, pane);
  EXPECT_EQ(pane.Line(2), u"   1       5000       5000        5000     225000     220000"_s);
  EXPECT_EQ(pane.Line(3), u"   2       5000       5000       10000     225000     215000"_s);

  params = Plan(u"2"_s, 2);
  params.NumStakes = u"2"_s;
  params.StartCost = u"7"_s;
  TTestHost host;
  const TLanguageScope russian(TLanguage::Russian);
  ShowMartingale(params, pane, &host);  // k <= n: no stake can win back the cost
  EXPECT_EQ(pane.LineCount(), 0);
  EXPECT_EQ(host.Messages,
            QStringList{u"Коэффициент k = 2 не больше числа ставок шага n = 2: выигрыш не "
                        u"возвращает потраченного, и таблицы нет."_s});
}

TEST(Martingale, AmountsPast32BitsAndWhereEven64BitsEnd) {
  TReportPane pane;
  ShowMartingale(Plan(u"1,5"_s, 500), pane);
  // Each stake is 2 x (1000 + cost): the cost triples, so step 14 passes 2^31 ...
  const QStringList step14 = pane.Line(2 + 13).split(u' ', Qt::SkipEmptyParts);
  EXPECT_EQ(step14.value(0), u"14"_s);
  EXPECT_GT(step14.value(1).toLongLong(), int64_t{1} << 31);
  EXPECT_EQ(step14.value(5), u"1000"_s);
  // ... and step 34 would pass 2^63: one line says so and the table ends.
  ASSERT_EQ(pane.LineCount(), 2 + 33 + 1);
  EXPECT_EQ(pane.Line(2 + 33),
            u"The amounts of step 34 pass 64-bit integers; the table stops here."_s);
  In(TLanguage::Russian, [&] { ShowMartingale(Plan(u"1,5"_s, 500), pane); });
  EXPECT_EQ(pane.Line(2 + 33),
            u"Суммы шага 34 не помещаются в 64-битные числа: таблица остановлена (the amounts "
            "of step 34 pass 64-bit integers; the table stops here)."_s);
}

TEST(Martingale, OddsThatAreNoNumberWriteNothingAndSaySo) {
  TTestHost host;
  TReportPane pane;
  pane.AddLine(u"old"_s);
  TMartingaleParams params = Plan(u"45 odds"_s, 3);
  ShowMartingale(params, pane, &host);
  EXPECT_TRUE(pane.IsEmpty());
  EXPECT_EQ(host.Messages, QStringList{u"'45 odds' is not a valid floating point value"_s});
}

TEST(Martingale, TheWinChanceAsPlayersWriteIt) {
  const std::pair<const char16_t*, double> good[] = {
      {u"0,02", 0.02},     {u" 0.5 ", 0.5}, {u"1", 1},          {u"2 %", 0.02},    {u"2,5%", 0.025},
      {u"1/45", 1 / 45.0}, {u"1:4", 0.25},  {u"1 in 8", 0.125}, {u"1 из 10", 0.1}, {u"1/1", 1}};
  for (const auto& [text, q] : good) EXPECT_DOUBLE_EQ(ReadChanceText(text).value_or(-1), q);
  for (const char16_t* bad :
       {u"", u"0", u"-0,1", u"1,5", u"150 %", u"1/0,5", u"2/45", u"1/x", u"abc"})
    EXPECT_FALSE(ReadChanceText(bad)) << QString::fromUtf16(bad).toStdString();
  // The calculator's chance of a tier, as the planner reads it: 3 of 6 in 6 of 49 is
  // C(6,3)·C(43,3)/C(49,6) = 246820/13983816, one in 56.66.
  EXPECT_EQ(MatchChanceText({6, 49, 3, u","_s}), u"1/56.6559274"_s);
  EXPECT_NEAR(*ReadChanceText(MatchChanceText({6, 49, 3, u","_s})), 246820.0 / 13983816, 1e-11);
  EXPECT_EQ(MatchChanceText({5, 36, 5, u","_s}), u"1/376992"_s);
  EXPECT_EQ(MatchChanceText({5, 8, 1, u","_s}), QString());  // L − D < D − B
}

TEST(Martingale, TheMoneyAtRiskFollowsTheTable) {
  // Steps of profit 1012, 989, 1010 costing 23, 46, 70 in all; each won with chance 1/2:
  // 1012/2 + 989/4 + 1010/8 − 70/8 = 870.75, every step lost with chance 1/8.
  TMartingaleParams params = Plan(u"45,0"_s, 3);
  params.WinChance = u"1/2"_s;
  TReportPane pane;
  In(u"eng"_s, [&] { ShowMartingale(params, pane); });
  ASSERT_EQ(pane.LineCount(), 13);
  // Under the series: the start stake is the smallest stake, not the first (20, then 23).
  EXPECT_EQ(pane.Line(6),
            u"The start stake, 20, is the smallest stake: each step stakes (profit + all spent) "
            "/ (k − n), rounded to a whole stake, and never less."_s);
  EXPECT_EQ(pane.Line(8), u"Win chance per step:                      50.0000 %"_s);
  EXPECT_EQ(pane.Line(9), u"Chance of losing every step:              12.5000 %"_s);
  EXPECT_EQ(pane.Line(10), u"Money at risk (the stakes of every step): 70"_s);
  EXPECT_EQ(pane.Line(11), u"Expected net result of the series:        870.75"_s);
  // Won less often than the odds pay for (1 in 50 at 45), the series loses on average.
  params.WinChance = u"1 in 50"_s;
  In(u"eng"_s, [&] { ShowMartingale(params, pane); });
  EXPECT_EQ(pane.Line(12),
            u"On average this series loses money: its expected net result is negative."_s);
  // A chance that is none: a message, no table.
  params.WinChance = u"2/45"_s;
  TTestHost host;
  In(u"eng"_s, [&] { ShowMartingale(params, pane, &host); });
  EXPECT_EQ(pane.LineCount(), 0);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_TRUE(host.Messages[0].startsWith(u"'2/45' is not a win chance"_s));
}
