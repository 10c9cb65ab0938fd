// "Was this combination ever drawn?": the draws holding all given balls of either pool, and a
// find text read as balls or refused (the window then finds it as text).
#include <gtest/gtest.h>

#include "LotteryFixtures.h"
#include "engine/lottery/DrawFind.h"

using namespace Qt::StringLiterals;

TEST(DrawFind, TheDrawsHoldingEveryBall) {
  TLottery lottery =
      MakeLottery(3, 30, {{1, 3, 14, 22}, {2, 22, 3, 7}, {3, 14, 22, 3}, {4, 1, 2, 4}});
  lottery.Second = {1, 10};
  lottery.SecondDraws = {{1, 5}, {2, 9}, {3, 9}, {4, 5}};
  const struct {
    iArray Main, Second;
    std::vector<int64_t> Found;
  } cases[] = {
      {{3, 14, 22}, {}, {0, 2}},  // in any order
      {{22, 3}, {}, {0, 1, 2}},  {{3, 14, 22}, {9}, {2}},  {{}, {5}, {0, 3}},
      {{3, 4}, {}, {}},          {{3, 14, 22, 7}, {}, {}},  // no draw holds all four
      {{}, {}, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(DrawsHolding(lottery, {c.Main, c.Second}), c.Found);
  lottery.SecondDraws.clear();  // a history without the second pool's balls holds none
  EXPECT_EQ(DrawsHolding(lottery, {{3}, {5}}), std::vector<int64_t>{});
}

TEST(DrawFind, AFindTextReadAsBallsOrRefused) {
  const TLottery one = GameNamed(u"6x49"_s), two = GameNamed(u"5x69+1x26 powerball"_s);
  const struct {
    const TLottery& Game;
    QString Text;
    std::optional<iArray> Main, Second;  // none: refused
  } cases[] = {
      {one, u"3 14 22"_s, iArray{3, 14, 22}, iArray{}},
      {one, u" 3, 14;22 14 "_s, iArray{3, 14, 22}, iArray{}},
      {one, u"49"_s, iArray{49}, iArray{}},
      {two, u"5 12 + 9"_s, iArray{5, 12}, iArray{9}},
      {two, u"+26"_s, iArray{}, iArray{26}},
      {one, u"50"_s, {}, {}},  // no ball of 6 of 49: a draw number, found as text
      {one, u"0 3"_s, {}, {}},
      {one, u"3 + 4"_s, {}, {}},  // no second pool
      {two, u"5 + 27"_s, {}, {}},
      {two, u"5 + 2 + 3"_s, {}, {}},
      {one, u"12.03.2024"_s, {}, {}},
      {one, u"3a"_s, {}, {}},
      {one, u"99999999999999999999"_s, {}, {}},
      {one, u"  "_s, {}, {}},
  };
  for (const auto& c : cases) {
    const TDrawFindRead read = ReadDrawFind(c.Text, c.Game);
    ASSERT_EQ(read.Fault.isEmpty(), c.Main.has_value()) << c.Text.toStdString();
    if (!c.Main) continue;
    EXPECT_EQ(read.Find.Main, *c.Main) << c.Text.toStdString();
    EXPECT_EQ(read.Find.Second, *c.Second) << c.Text.toStdString();
  }
}
