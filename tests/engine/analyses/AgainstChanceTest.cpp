#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/analyses/AgainstChance.h"
#include "engine/analyses/EvenSleepy.h"

using namespace Qt::StringLiterals;

namespace {

const chance::TLaw kCoin2 = {{0, 0.25}, {1, 0.5}, {2, 0.25}};  // heads of two fair coins

// `count` copies of each value, newest first in that order.
iArray Repeated(std::initializer_list<std::pair<int, int>> valueCounts) {
  iArray values;
  for (const auto& [value, count] : valueCounts) values.insert(values.end(), count, value);
  return values;
}

TEST(AgainstChance, FitOfConstructedHistories) {
  struct TCase {
    const char* Name;
    iArray Values;
    double Statistic;
    int Dof;
    double P;
  };
  const std::vector<TCase> cases = {
      // Exactly as expected: nothing to tell.
      {"exact", Repeated({{0, 25}, {1, 50}, {2, 25}}), 0, 2, 1},
      // 40/20/40 of 100: 15²/25 + 30²/50 + 15²/25 = 36; χ²(2) is exponential, p = e^−18.
      {"far", Repeated({{0, 40}, {1, 20}, {2, 40}}), 36, 2, std::exp(-18.0)},
      // 12 draws expect 3, 6, 3: the tails pool into the middle until one cell is left.
      {"too few", Repeated({{0, 3}, {1, 6}, {2, 3}}), 0, 0, NAN},
  };
  for (const TCase& c : cases) {
    const TChanceOutcome outcome = CompareWithChance({.Law = kCoin2, .Values = c.Values});
    EXPECT_EQ(outcome.Fit.Dof, c.Dof) << c.Name;
    if (std::isnan(c.P)) {
      EXPECT_TRUE(std::isnan(outcome.Fit.P)) << c.Name;
      continue;
    }
    EXPECT_DOUBLE_EQ(outcome.Fit.Statistic, c.Statistic) << c.Name;
    EXPECT_NEAR(outcome.Fit.P, c.P, 1e-15) << c.Name;
    EXPECT_FALSE(outcome.Markov) << c.Name;
  }
}

// A cell that expects fewer than 5 draws joins its neighbour: 0 (2 expected) joins 1, and the
// 40 of {0, 1} against 60 of {2} gives 10²/50 twice, χ²(1) = 4.
TEST(AgainstChance, SparseCellsArePooled) {
  const chance::TLaw law = {{0, 0.02}, {1, 0.48}, {2, 0.5}};
  const TChanceOutcome outcome =
      CompareWithChance({.Law = law, .Values = Repeated({{0, 10}, {1, 30}, {2, 60}})});
  EXPECT_EQ(outcome.Fit.Groups, (std::vector<std::vector<int>>{{0, 1}, {2}}));
  EXPECT_EQ(outcome.Observed, (std::vector<double>{40, 60}));
  EXPECT_DOUBLE_EQ(outcome.Fit.Statistic, 4);
  EXPECT_NEAR(outcome.Fit.P, std::erfc(std::sqrt(2.0)), 1e-12);
}

// Values that alternate are as far from independent as a series can be; a series whose each
// value is followed equally often by each value is independent.
TEST(AgainstChance, IndependenceOfConsecutiveValues) {
  iArray alternating, balanced;
  for (int i = 0; i < 100; ++i) alternating.push_back(i % 2 == 0 ? 0 : 2);
  for (int i = 0; i < 100; ++i) balanced.push_back(i % 4 < 2 ? 0 : 2);  // 0 0 2 2 0 0 2 2 ...
  const auto a = CompareWithChance({.Law = kCoin2, .Values = alternating, .Markov = true});
  ASSERT_TRUE(a.Markov);
  EXPECT_EQ(a.Markov->Dof, 1);
  EXPECT_LT(a.Markov->P, 1e-20);
  const auto b = CompareWithChance({.Law = kCoin2, .Values = balanced, .Markov = true});
  EXPECT_GT(b.Markov->P, 0.8);
}

// The block after a report: the heading, the null, a row per pooled cell, both tests; the json
// key with the law and the p-values; several sections with Holm's adjustment.
TEST(AgainstChance, BlockAndJson) {
  TReportPane pane;
  pane.AddLine(u"report"_s);
  const TChanceSection section{.Null = u"Null: two coins."_s,
                               .Law = kCoin2,
                               .Values = Repeated({{0, 40}, {1, 20}, {2, 40}}),
                               .Markov = true};
  WriteAgainstChance(pane, {section}, u',');
  const QStringList expected = {
      u"report"_s,
      QString(),
      u"Against chance"_s,
      QString(),
      u"Null: two coins."_s,
      u"Value     Observed %    Expected %        z"_s,
      u"0              40,00         25,00     3,46"_s,
      u"1              20,00         50,00    -6,00"_s,
      u"2              40,00         25,00     3,46"_s,
      u"z = (observed − expected count) / sqrt(n·p·(1 − p)), n = 100 (the values compared); by "
      u"chance alone |z| > 1.96 in about 1 cell of 20."_s,
      u"Fit to the law: χ² = 36,00, dof = 2, p = 1,52e-08 (Pearson; cells expecting fewer than 5 "
      u"pooled)."_s,
  };
  ASSERT_EQ(pane.LineCount(), expected.size() + 3);
  EXPECT_EQ(pane.Texts().mid(0, expected.size()), expected);
  EXPECT_TRUE(pane.Line(static_cast<int>(expected.size()))
                  .startsWith(u"Markov table, each value against the next: χ² = "_s));
  // The block ends with its plain sentence over both tests; the pane keeps their p.
  ASSERT_TRUE(pane.ChanceP);
  ASSERT_EQ(pane.ChanceP->size(), 2u);
  EXPECT_NEAR(pane.ChanceP->front(), std::exp(-18.0), 1e-15);
  EXPECT_EQ(pane.Line(pane.LineCount() - 2), QString());
  // The Markov table's p (about 2e-22) is the smaller.
  EXPECT_LT(pane.ChanceP->back(), 1e-20);
  EXPECT_EQ(pane.Line(pane.LineCount() - 1),
            u"Unusual at the 5 % level: each value leans on the one before (p = %1), which "
            "happens by chance less than once in a million reports."_s.arg(
                QString::number(pane.ChanceP->back(), 'g', 3).replace(u'.', u',')));

  const QJsonObject chance = pane.JsonKeys[u"chance"_s].toObject();
  EXPECT_EQ(chance[u"n"_s].toInt(), 100);
  EXPECT_EQ(chance[u"expected"_s].toObject()[u"1"_s].toDouble(), 0.5);
  EXPECT_NEAR(chance[u"fit_p"_s].toDouble(), std::exp(-18.0), 1e-15);
  EXPECT_TRUE(chance[u"markov_p"_s].isDouble());

  TChanceSection few = section;
  few.Name = u"Few"_s;
  few.Values = {0, 1};
  few.Markov = false;
  TChanceSection many = section;
  many.Name = u"Many"_s;
  WriteAgainstChance(pane, {few, many}, u'.');
  EXPECT_TRUE(pane.Texts().contains(
      u"Fit to the law: no test, too few values (2): fewer than two cells expect 5 each."_s));
  const QJsonArray sections = pane.JsonKeys[u"chance"_s].toObject()[u"sections"_s].toArray();
  ASSERT_EQ(sections.size(), 2);
  EXPECT_TRUE(sections[0].toObject()[u"fit_p"_s].isNull());
  EXPECT_TRUE(sections[0].toObject()[u"markov_p"_s].isNull());
  // Holm over the one test that could be made leaves its p as it was.
  EXPECT_EQ(sections[1].toObject()[u"fit_p_holm"_s].toDouble(),
            sections[1].toObject()[u"fit_p"_s].toDouble());
  EXPECT_EQ(sections[1].toObject()[u"name"_s].toString(), u"Many"_s);
}

// The closing sentence: chance, chance once the tests are counted, or unusual and how rare.
TEST(AgainstChance, ClosingSentence) {
  const struct {
    int Tests;
    double Smallest;
    QChar Separator;
    QString Sentence;
  } cases[] = {
      {0, NAN, u'.', u"No test could be made: too few draws to tell anything from chance."_s},
      {3, 0.2, u'.', u"This looks like chance: nothing here beats a random pick."_s},
      {2, 0.05, u'.', u"This looks like chance: nothing here beats a random pick."_s},
      // 1 − 0.97⁴ = 0.1147: once in 9 reports of four tests.
      {4, 0.03, u',',
       u"This looks like chance: the smallest p of 4 tests (0,03) comes by luck alone about "
       "once in 9 reports."_s},
      {1, 0.012, u'.',
       u"Unusual at the 5 % level: x (p = 0.012), which happens by chance about once in 83 "
       "reports."_s},
      {1, 0.0001, u'.',
       u"Unusual at the 5 % level: x (p = 0.0001), which happens by chance about once in 10,000 "
       "reports."_s},
      {2, 1e-9, u'.',
       u"Unusual at the 5 % level: x (p = 1e-09), which happens by chance less than once in a "
       "million reports."_s},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChanceSentence(c.Tests, c.Smallest, chance::Sidak(c.Smallest, c.Tests), u"x"_s,
                             c.Separator),
              c.Sentence);
  EXPECT_EQ(In(TLanguage::Russian, [] { return ChanceSentence(1, 0.0001, 0.0001, u"x"_s, u','); }),
            u"Необычно на уровне 5 %: x (p = 0,0001); случай даёт такое примерно раз в "
            "10\u00A0000 отчётов."_s);
}

// A report compares only the drawn draws of its history with the law of its value: an even
// report whose history reaches before the first draw counts only the table's draws.
TEST(AgainstChance, EvenReportComparesTheDrawnDraws) {
  const TLottery lottery = RandomLottery(5, 12, 30, 7);
  TReportPane pane;
  ShowEvenReport(lottery, {.NextTira = 31, .History = 100}, pane);
  const QJsonObject chance = pane.JsonKeys[u"chance"_s].toObject();
  EXPECT_EQ(chance[u"n"_s].toInt(), 30);
  const chance::TLaw law = chance::CountLaw(6, 5, 12);
  const QJsonObject expected = chance[u"expected"_s].toObject();
  ASSERT_EQ(expected.size(), static_cast<qsizetype>(law.size()));
  for (const auto& [value, p] : law)
    EXPECT_DOUBLE_EQ(expected[QString::number(value)].toDouble(), p);
  EXPECT_TRUE(pane.Texts().contains(u"Against chance"_s));
}

}  // namespace
