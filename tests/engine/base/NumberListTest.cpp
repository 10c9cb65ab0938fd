// The number-list syntax read as ranges: the values, the cut, and the normal form that reads
// back to the same values, also where numbers written out lie beyond the cut.
#include <gtest/gtest.h>

#include "LotteryFixtures.h"
#include "engine/base/NumberList.h"

using namespace Qt::StringLiterals;

namespace {

iArray Join(std::initializer_list<iArray> parts) {
  iArray all;
  for (const iArray& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(NumberList, ValuesCutAndNormalFormReadingBack) {
  constexpr int32_t kCut = 99'999;
  const struct {
    QString Text;
    iArray Values;
    bool Cut;
    QString Normal;
  } cases[] = {
      {u" 72 .. 107 120 .. 124"_s, Join({Range(72, 107), Range(120, 124)}), false,
       u" 72 ... 107 120 ... 124"_s},
      {u"9 ... 3 5 0"_s, Join({{0}, Range(3, 9)}), false, u" 0 3 ... 9"_s},
      {u"1 2 4"_s, {1, 2, 4}, false, u" 1 2 4"_s},
      {u"x -7, y"_s, {7}, false, u" 7"_s},
      {u". . ."_s, {}, false, QString()},
      // Written out beyond the cut: kept one by one, and so in the normal form (as a range
      // "106220 ... 106222" they would read back cut).
      {u"106220 106221 106222"_s, {106220, 106221, 106222}, false, u" 106220 106221 106222"_s},
      {u"99998 .. 100001 100000 100002"_s, Join({Range(99998, 99999), {100000, 100001, 100002}}),
       true, u" 99998 99999 100000 100001 100002"_s},
      {u"99990 .. 2000000000 100000 100001"_s,
       Join({Range(99990, 99999), {100000, 100001, 2000000000}}), true,
       u" 99990 ... 99999 100000 100001 2000000000"_s},
      {u"1 .. 2000000000"_s, Join({Range(1, kCut), {2000000000}}), true,
       u" 1 ... 99999 2000000000"_s},
      // The largest int, whose successor a counter of int cannot hold.
      {u"5 2147483647"_s, {5, 2147483647}, false, u" 5 2147483647"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    bool cut = false;
    QString normal;
    EXPECT_EQ(ParseNumberList(c.Text, &cut, kCut, &normal), c.Values);
    EXPECT_EQ(cut, c.Cut);
    EXPECT_EQ(normal, c.Normal);
    // The normal form is FormatNumberList's below the cut, reads back to the same values
    // uncut, and is its own normal form.
    if (c.Values.empty() || c.Values.back() <= kCut) {
      EXPECT_EQ(normal, FormatNumberList(c.Values));
    }
    bool again = false;
    QString twice = normal;
    EXPECT_EQ(ParseNumberList(twice, &again, kCut, &twice), c.Values);
    EXPECT_FALSE(again);
    EXPECT_EQ(twice, normal);
  }
}

}  // namespace
