// The forecast's filter texts for the open game.
#include <gtest/gtest.h>

#include "engine/forecast/FilterDefaults.h"
#include "engine/forecast/FilterSyntax.h"

using namespace Qt::StringLiterals;

TEST(FilterDefaults, EachGameGetsTheMiddleOfItsLaws) {
  struct TCase {
    int K, N;
    const char16_t *Even, *Consecutive, *Sum, *FirstLast, *HotCold, *Differences;
  };
  // The middles counted by a program of their own over the sets of each game (the neighbour
  // pairs with 1 and N as neighbours).
  const TCase cases[] = {
      {6, 49, u" 1 ... 5", u" 0 ... 2", u" 86 ... 214", u" 1 ... 22 /  28 ... 49", u"222  0XX  ",
       u"221  212  0XX  "},
      {5, 69, u" 0 ... 4", u" 0 1", u" 91 ... 259", u" 1 ... 35 /  35 ... 69", u"221  212  0XX  ",
       u"211  121  0XX  "},
      {20, 80, u" 6 ... 14", u" 2 ... 8", u" 634 ... 986", u" 1 ... 12 /  69 ... 80",
       u"776  767  0XX  ", u"766  676  0XX  "},
      {1, 10, u" 0 1", u" 0", u" 1 ... 10", u" 1 ... 10 /  1 ... 10", u"100  010  0XX  ",
       u"000  0XX  "},
  };
  for (const TCase& c : cases) {
    const TPrognozFields fields = GameFilterDefaults(c.K, c.N);
    const QString game = QString::number(c.K) + u" of "_s + QString::number(c.N);
    EXPECT_EQ(fields.Chetnie.Text, QString::fromUtf16(c.Even)) << game.toStdString();
    EXPECT_EQ(fields.Sleepy.Text, QString::fromUtf16(c.Consecutive)) << game.toStdString();
    EXPECT_EQ(fields.SumBalls.Text, QString::fromUtf16(c.Sum)) << game.toStdString();
    EXPECT_EQ(fields.FirstBall.Text, QString::fromUtf16(c.FirstLast)) << game.toStdString();
    EXPECT_EQ(fields.HotCold.Text, QString::fromUtf16(c.HotCold)) << game.toStdString();
    EXPECT_EQ(fields.Differences.Text, QString::fromUtf16(c.Differences)) << game.toStdString();
    // Each text is in the form a run gives it back: New leaves it as it is.
    for (const TFilterField* field : {&fields.Chetnie, &fields.Sleepy, &fields.SumBalls}) {
      QString normal = field->Text;
      ReadNumberListEdit(normal);
      EXPECT_EQ(normal, field->Text);
    }
    QString firstLast = fields.FirstBall.Text;
    ReadFirstLastEdit(firstLast);
    EXPECT_EQ(firstLast, fields.FirstBall.Text);
    QString codes = fields.HotCold.Text;
    ReadWinCodeEdit(codes);
    EXPECT_EQ(codes, fields.HotCold.Text);
  }
  // 5 of 36, and no game: the panel's own defaults.
  EXPECT_EQ(GameFilterDefaults(5, 36), TPrognozFields());
  EXPECT_EQ(GameFilterDefaults(0, 0), TPrognozFields());
}
