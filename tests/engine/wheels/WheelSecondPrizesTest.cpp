// The prize table of both pools on a wheel small enough to work by hand: tickets {1 2} and
// {3 4} of four numbers ("1 if 1"), a second pool of 1 of 3 with balls 1 and 2 chosen.
#include <gtest/gtest.h>

#include "engine/wheels/WheelSecondPrizes.h"

namespace {

using TCell = TSecondPrizeRow::TCell;

std::vector<TSecondPrizeRow> Table(TSecondPlay play, TTicketMask keys = 0) {
  const TWheel wheel{4, 2, 1, 1, {TicketOf({1, 2}), TicketOf({3, 4})}};
  const TSecondPool pool{1, 3};
  return SecondPrizeTable(wheel, ReadSecondChoice(u"1 2", pool, play).Choice, pool, 2, nullptr,
                          keys);
}

}  // namespace

TEST(WheelSecondPrizes, EveryTicketWithEachBall) {
  // Played with both balls, every ticket has the drawn second-pool ball when it is chosen (c =
  // 1): the best ticket is the best main one, plus 1. j = 2: {1 2} gives 2, {1 3} only 1.
  const std::vector<TSecondPrizeRow> table = Table(TSecondPlay::Every);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Drawn, 1);
  EXPECT_TRUE(table[0].Tallied);
  EXPECT_EQ(table[0].Cells, (std::vector<TCell>{{1, {1, 1}, {1, 1}}, {0, {1, 0}, {1, 0}}}));
  EXPECT_EQ(table[1].Drawn, 2);
  EXPECT_EQ(table[1].Cells, (std::vector<TCell>{{1, {1, 1}, {2, 1}}, {0, {1, 0}, {2, 0}}}));
}

TEST(WheelSecondPrizes, TicketsTakingTheBallsInTurn) {
  // {1 2} plays ball 1, {3 4} ball 2. j = 1, c = 1: main 1 with ball 2 drawn leaves the best
  // at 1 + 0 ({1 2} + 1), main 1 with ball 1 makes it 1 + 1. j = 2, c = 1: {1 2} with ball 2
  // is 2 + 0, with ball 1 2 + 1; {1 3} gives 1 + 1 with either ball, the least.
  const std::vector<TSecondPrizeRow> table = Table(TSecondPlay::Cycle);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Cells, (std::vector<TCell>{{1, {1, 0}, {1, 1}}, {0, {1, 0}, {1, 0}}}));
  EXPECT_EQ(table[1].Cells, (std::vector<TCell>{{1, {1, 1}, {2, 1}}, {0, {1, 0}, {2, 0}}}));
  // Keys: only the draws holding number 1 (position 1): j = 2 is {1 2}, {1 3} or {1 4}.
  const std::vector<TSecondPrizeRow> keyed = Table(TSecondPlay::Cycle, TicketOf({1}));
  ASSERT_EQ(keyed.size(), 2u);
  EXPECT_EQ(keyed[1].Cells, (std::vector<TCell>{{1, {1, 1}, {2, 1}}, {0, {1, 0}, {2, 0}}}));
  // Nothing chosen: no table.
  const TWheel wheel{4, 2, 1, 1, {TicketOf({1, 2})}};
  EXPECT_TRUE(SecondPrizeTable(wheel, {}, {1, 3}, 2).empty());
}
