/*
 * Tests the range-statistic report, which is built from a free-text series of numbers. It checks
 * the whole Russian report against its golden file, which rows get shaded, and how the sort, steps
 * and series options shape the frequency table. It also covers a field with no numbers, an
 * oversized paste, and the helpers that reverse or clear the source text. Each report test fills a
 * TRangeStatParams, calls ShowRangeStatistic on a TReportPane, then reads the pane's lines and
 * highlight spans.
 */
#include <gtest/gtest.h>

#include "Golden.h"
#include "TestLanguage.h"
#include "engine/analyses/RangeStat.h"

using namespace Qt::StringLiterals;

namespace {

TEST(RangeStatistic, WholeReportOfASeriesWithItsMarkovTable) {
  const TLanguageScope russian(TLanguage::Russian);  // the report of its Russian golden file
  TRangeStatParams params;
  params.SourceText = u"3, 7;7-1"_s;  // the minus sign only separates
  params.Markov = true;
  TReportPane pane;
  // A line from an earlier report stays in the pane, so the golden comparison also shows whether
  // the new report replaces it.
  pane.AddLine(u"left over from an earlier report"_s);
  ShowRangeStatistic(params, pane);

  EXPECT_TRUE(MatchesGolden(u"range-statistic/markov"_s, pane.Texts()));
  // No value is the analysed draw's and the newest value (3) has no row: nothing is marked.
  for (int i = 0; i < pane.LineCount(); ++i) EXPECT_TRUE(pane.Spans(i).empty()) << i;
}

TEST(RangeStatistic, NewestValueRowIsShadedAndOptionsReachTheTable) {
  const TLanguageScope russian(TLanguage::Russian);  // the report of its Russian golden file
  TRangeStatParams params;
  params.SourceText = u"2 1 2 2"_s;
  params.Markov = true;
  params.Sort = true;
  params.Steps = true;
  params.Series = true;
  TReportPane pane;
  ShowRangeStatistic(params, pane);

  const QStringList lines = pane.Texts();
  const qsizetype title = lines.indexOf(u"Частота выпадения Шаров:"_s);
  ASSERT_GE(title, 0);
  // Sorted by count: 2 (three times) before 1; steps and series columns follow the bar.
  EXPECT_TRUE(lines[title + 1].contains(u"Шаги (Steps)"_s));
  EXPECT_TRUE(lines[title + 1].endsWith(u"<-- <-- Серия (Series) <-- <--"_s));
  // A value row starts with the value padded left to 8 columns, then right to 16, the same padding
  // hasValueLine builds below.
  EXPECT_TRUE(lines[title + 2].startsWith(u"       2        "_s));
  // The series column marks the positions of each value in "2 1 2 2": 2 is at positions 1, 3 and
  // 4, giving "1.11"; 1 is at position 2, giving ".1..".
  EXPECT_TRUE(lines[title + 2].endsWith(u"1.11"_s));
  EXPECT_TRUE(lines[title + 3].startsWith(u"       1        "_s));
  EXPECT_TRUE(lines[title + 3].endsWith(u".1.."_s));

  const qsizetype row2 = lines.indexOf(u"    2            |    1 |    1 |"_s);
  ASSERT_GE(row2, 0);
  // The shade spans the whole row from column 0, grey on the default text colour, with no font
  // style.
  const THighlight grey{0, static_cast<int>(lines[row2].size()), clLeave, clLightGrey, 0};
  EXPECT_EQ(pane.Spans(static_cast<int>(row2)), std::vector<THighlight>{grey});
}

TEST(RangeStatistic, EmptyFieldGivesAnEmptySeries) {
  const TLanguageScope russian(TLanguage::Russian);  // the report of its Russian golden file
  TRangeStatParams params;
  params.SourceText = u"no numbers here"_s;
  TReportPane pane;
  ShowRangeStatistic(params, pane);
  const QStringList lines = pane.Texts();
  EXPECT_EQ(lines[3], QString());
  // With no numbers the series line is blank and the count is 0, and the frequency table keeps
  // only its headers.
  EXPECT_EQ(lines[5], u"Число Шаров = 0"_s);
  EXPECT_EQ(lines.mid(9), (QStringList{u"Частота выпадения Шаров:"_s,
                                       u"     Шар             %%          Частота (Frequency)"_s,
                                       QString(), u"В порядке частоты выпадения: "_s, QString()}));
}

TEST(RangeStatistic, ReverseAndClearRewriteTheField) {
  const QString once = ReverseRangeSource(u"1, 2, 3"_s);
  // Each value is written followed by a space after a leading space, so reversing twice keeps the
  // numbers but not the commas.
  EXPECT_EQ(once, u" 3 2 1 "_s);
  EXPECT_EQ(ReverseRangeSource(once), u" 1 2 3 "_s);
  // The minus only separates, so "x-y" holds no number and leaves a single space.
  EXPECT_EQ(ReverseRangeSource(u"x-y"_s), u" "_s);
  EXPECT_EQ(ClearRangeSource(), QString());
}

}  // namespace

namespace {

TEST(RangeStatistic, AHugePasteIsCutToTheNewestValuesAndSaysSo) {
  TRangeStatParams params;
  // The paste holds 30000 values, 0 to 29999, far more than the 10000 the report keeps.
  for (int i = 0; i < 30000; ++i) params.SourceText += QString::number(i) + u' ';
  params.Steps = params.Series = true;
  TReportPane pane;
  ShowRangeStatistic(params, pane);
  EXPECT_EQ(pane.Line(5), u"Число Шаров = 10000"_s);
  EXPECT_EQ(pane.Line(6),
            u"Учтены только первые 10000 значений (only the first 10000 values are used)."_s);
  auto hasValueLine = [&](int value) {
    const QString start = PadRight(16, PadLeft(8, QString::number(value)));
    for (const QString& line : pane.Texts())
      if (line.startsWith(start)) return true;
    return false;
  };
  // Only the first 10000 values, 0 to 9999, are kept: 9999 has a row and 10000 has none.
  EXPECT_TRUE(hasValueLine(9999));
  EXPECT_FALSE(hasValueLine(10000));
}

}  // namespace
