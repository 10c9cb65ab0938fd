// Triplets: the close triples of one draw, the circle over MaxBall included.
#include <gtest/gtest.h>

#include "Golden.h"
#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/analyses/Triplets.h"

using namespace Qt::StringLiterals;

namespace {

iArray2D BallsOf(const TTripletsPool& pool) {
  iArray2D rows;
  for (const TmyTriplet& triplet : pool.Triplets) rows.push_back(triplet.Balls);
  return rows;
}

}  // namespace

TEST(Triplets, TheDocumentedDrawGivesFourTriplesOneOverTheCircle) {
  TTripletsPool pool;
  pool.Init({30, 3, 17, 8, 25}, 10, 36);  // ball 3 gets the wrap copy 39
  EXPECT_EQ(BallsOf(pool), (iArray2D{{3, 8, 17}, {8, 17, 25}, {17, 25, 30}, {25, 30, 3}}));
  iArray2D gaps;
  for (const TmyTriplet& triplet : pool.Triplets) gaps.push_back(triplet.Diff);
  EXPECT_EQ(gaps, (iArray2D{{5, 9}, {9, 8}, {8, 5}, {5, 9}}));

  // Ball 36 with 1, 2, 3: the triple 1 2 3 comes from the balls and from their copies.
  pool.Init({36, 1, 2, 3, 20}, 10, 36);
  const iArray2D rows = BallsOf(pool);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), iArray{1, 2, 3}), 2);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), iArray{36, 1, 2}), 1);
  pool.Init({}, 10, 36);
  EXPECT_TRUE(pool.Triplets.empty());
}

TEST(Triplets, TheReportListsTheSourceAndEachTripleWithItsGaps) {
  const TLottery lottery = MakeLottery(5, 36, {{1, 30, 3, 17, 8, 25}});
  // The next draw (2) has no balls: the header, an empty source line, no triples.
  const struct {
    QString Case;
    int Draw;
    TLanguage Language;
  } cases[] = {{u"five-balls"_s, 1, TLanguage::Russian},
               {u"five-balls-en"_s, 1, TLanguage::English},
               {u"next-draw-without-balls"_s, 2, TLanguage::Russian},
               {u"next-draw-without-balls-en"_s, 2, TLanguage::English}};
  TReportPane pane;
  for (const auto& c : cases) {
    In(c.Language, [&] { ShowTriplets(lottery, {.NextTira = c.Draw}, pane); });
    EXPECT_TRUE(MatchesGolden(u"triplets/"_s + c.Case, pane.Texts()));
  }
}

TEST(Triplets, ThreeDigitBallsStaySeparate) {
  const TLottery lottery = MakeLottery(3, 120, {{1, 101, 105, 110}});
  TReportPane pane;
  ShowTriplets(lottery, {.NextTira = 1}, pane);
  EXPECT_EQ(pane.Line(5), u" 101 105 110         4    5"_s);
}
