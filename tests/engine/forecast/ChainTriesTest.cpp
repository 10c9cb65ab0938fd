// The chains tried on a history: what makes a chain new, the count per history, the reset.
#include <gtest/gtest.h>

#include "engine/forecast/ChainTries.h"

using namespace Qt::StringLiterals;

TEST(ChainTries, AChainIsItsTickedFiltersAndItsBalls) {
  TPrognozFields fields;
  fields.SumBalls = {true, u" 100 .. 150"_s};
  const QByteArray key = ChainKey(u"1 .. 30"_s, fields);
  TPrognozFields same = fields;
  same.SumBalls.Text = u"100  ..   150 "_s;  // spaces only
  same.Chetnie.Text = u"2 .. 3"_s;           // a filter not ticked
  same.AnyRangeWin[4] = u"1"_s;
  EXPECT_EQ(ChainKey(u" 1 ..  30"_s, same), key);
  TPrognozFields other = fields;
  other.SumBalls.Text = u"100 .. 151"_s;
  EXPECT_NE(ChainKey(u"1 .. 30"_s, other), key);
  other = fields;
  other.Chetnie.Checked = true;  // ticked with its default text
  EXPECT_NE(ChainKey(u"1 .. 30"_s, other), key);
  EXPECT_NE(ChainKey(u"1 .. 31"_s, fields), key);
  other = fields;
  other.AnyRange[2] = {true, u"1 .. 9"_s};
  const QByteArray ranged = ChainKey(u""_s, other);
  other.AnyRangeWin[2] = u"1"_s;
  EXPECT_NE(ChainKey(u""_s, other), ranged);
}

TEST(ChainTries, CountedOncePerHistoryUntilReset) {
  TSettings settings;
  const QString a = u"/tmp/lotrix-chains/6x49 a.txt"_s, b = u"/tmp/lotrix-chains/6x49 b.txt"_s;
  ResetChainTries(settings, a);
  ResetChainTries(settings, b);
  EXPECT_EQ(ChainTries(settings, a), 0);
  EXPECT_EQ(RecordChainTry(settings, a, "one"), 1);
  EXPECT_EQ(RecordChainTry(settings, a, "two"), 2);
  EXPECT_EQ(RecordChainTry(settings, a, "one"), 2);  // the same chain again
  EXPECT_EQ(RecordChainTry(settings, b, "one"), 1);  // another history counts its own
  EXPECT_EQ(ChainTries(settings, a), 2);
  ResetChainTries(settings, a);
  EXPECT_EQ(ChainTries(settings, a), 0);
  EXPECT_EQ(ChainTries(settings, b), 1);
}
