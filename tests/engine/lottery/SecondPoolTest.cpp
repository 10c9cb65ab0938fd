// Games of two pools: the name that gives them, the check of their rows and its messages, the
// written form, a load and a save that keep the file byte for byte, and either pool as a lottery.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestFiles.h"
#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/SecondPool.h"

using namespace Qt::StringLiterals;

// A "+ K2xN2" right after the main pool gives the second pool. Spaces and the word form are read
// too, and a directory in front of the name is ignored.
TEST(SecondPoolName, APlusAfterTheMainPoolGivesTheSecond) {
  struct TCase {
    QString Name;
    int K, N;
    TSecondPool Second;
  };
  // "6x49+bonus" has no pool after the plus, and "6x49 2024+1x10" has text between the pools, so
  // both give one pool and still parse.
  const TCase cases[] = {
      {u"/d/5x69+1x26 powerball.txt"_s, 5, 69, {1, 26}},
      {u"5x50+2x12 euromillions.txt"_s, 5, 50, {2, 12}},
      {u"5 из 70 + 1 из 24 mega.txt"_s, 5, 70, {1, 24}},
      {u"6x49 lotto.txt"_s, 6, 49, {}},
      {u"6x49+bonus.txt"_s, 6, 49, {}},      // no pool after the plus
      {u"6x49 2024+1x10.txt"_s, 6, 49, {}},  // not right after the main pool
      {u"20x80 hungary keno.txt"_s, 20, 80, {}},
  };
  for (const TCase& c : cases) {
    TLottery lottery;
    EXPECT_TRUE(lottery.ReadLotteryFromFileName(c.Name)) << c.Name.toStdString();
    EXPECT_EQ(lottery.BallsInDraw, c.K);
    EXPECT_EQ(lottery.MaxBall, c.N);
    EXPECT_EQ(lottery.Second, c.Second) << c.Name.toStdString();
  }
  // A K2 of 0, a K2 equal to N2, an N2 above 255 and an N2 too large to hold each refuse the whole
  // name. Each leaves Second at its default and reports the fault as SecondPool.
  for (const QString& bad : {u"5x69+0x26.txt"_s, u"5x69+26x26.txt"_s, u"5x69+1x256.txt"_s,
                             u"5x69+1x99999999999.txt"_s}) {
    TLottery lottery;
    EXPECT_FALSE(lottery.ReadLotteryFromFileName(bad)) << bad.toStdString();
    EXPECT_EQ(lottery.Second, TSecondPool{});
    EXPECT_EQ(FileNameFault(bad), TFileNameFault::SecondPool);
  }
  // section(u'\r', 2) keeps the text after the second carriage return, which is the part of the
  // message that states the rule.
  EXPECT_EQ(In(u"eng"_s, [] { return FileNameErrorMessage(u"5x69+0x26.txt"_s); }).section(u'\r', 2),
            u"The second pool after \"+\" takes K2 balls of N2 (\"5x69+1x26 powerball.txt\"): K2 "
            u"above 0 and below N2, N2 at most 255."_s);
  EXPECT_EQ(In(u"rus"_s, [] { return FileNameErrorMessage(u"5x69+0x26.txt"_s); }).section(u'\r', 2),
            u"Второй барабан после \"+\" — это K2 шаров из N2 (\"5x69+1x26 powerball.txt\"): K2 "
            u"больше 0 и меньше N2, N2 не больше 255."_s);
}

TEST(SecondPoolCheck, EveryFaultNamesItsPoolInBothLanguages) {
  struct TCase {
    iArray2D Table;
    QString English, Russian;
  };
  const QString at = u"Error at line 1: (Draw number 7), "_s;
  const QString atRu = u"Ошибка в строке 1: (Тираж номер 7), "_s;
  // The game is 5 of 50 plus 2 of 12, so a row holds the draw number, five main balls and two
  // second ones. Rows of seven or nine numbers are reported against the expected 7 balls. The
  // first row is valid because the pools are checked apart, so second-pool ball 1 may repeat main
  // ball 1.
  const TCase cases[] = {
      {{{7, 1, 2, 3, 4, 5, 1, 12}}, {}, {}},  // a second-pool ball may equal a main one
      {{{7, 1, 2, 3, 4, 5, 1}},
       at + u"Numbers less than 7: 5 of the main pool, then 2 of the second pool."_s,
       atRu + u"Шаров меньше, чем 7: 5 основного барабана, затем 2 второго барабана."_s},
      {{{7, 1, 2, 3, 4, 5, 1, 2, 3}},
       at + u"Numbers more than 7: 5 of the main pool, then 2 of the second pool."_s,
       atRu + u"Шаров больше, чем 7: 5 основного барабана, затем 2 второго барабана."_s},
      {{{7, 1, 2, 3, 4, 51, 1, 2}},
       at + u"There is a main-pool number out of range 1 - 50."_s,
       atRu + u"Шар основного барабана вне диапазона 1 - 50."_s},
      {{{7, 1, 2, 3, 4, 50, 1, 13}},
       at + u"There is a second-pool number out of range 1 - 12."_s,
       atRu + u"Шар второго барабана вне диапазона 1 - 12."_s},
      {{{7, 1, 2, 3, 4, 4, 1, 2}},
       at + u"There are same numbers in the main pool."_s,
       atRu + u"Есть одинаковые Шары в основном барабане."_s},
      {{{7, 1, 2, 3, 4, 5, 12, 12}},
       at + u"There are same numbers in the second pool."_s,
       atRu + u"Есть одинаковые Шары во втором барабане."_s},
  };
  for (const TCase& c : cases) {
    for (const bool russian : {false, true}) {
      TTestHost host;
      // In with a bool picks Russian for true and English for false.
      const bool valid = In(russian, [&] {
        return ValidateDraws(c.Table, 5, 50, host, {}, TSecondPool{2, 12});
      });
      // A row passes exactly when no message is expected; for the valid row value(0) gives an
      // empty string, which matches the empty text.
      EXPECT_EQ(valid, c.English.isEmpty());
      EXPECT_EQ(host.Messages.value(0), russian ? c.Russian : c.English);
    }
  }
}

TEST(SecondPoolDraws, WrittenFormSortsEachPoolApart) {
  const iArray2D rows = {{1, 52, 18, 30, 40, 48, 9, 3}, {2, 1, 2, 3, 4, 5, 12, 1}};
  // AsDrawn keeps each row's order and writes a "+" before the second pool's balls, which are
  // found as those after the five main ones.
  EXPECT_EQ(ShowDraws(rows, TBallOrder::AsDrawn, 5),
            u"    1     52  18  30  40  48   +   9   3\r\n"
            u"    2      1   2   3   4   5   +  12   1\r\n"_s);
  // Sorted orders each pool apart, so 3 and 9 stay after the main balls instead of joining them.
  EXPECT_EQ(ShowDraws(rows, TBallOrder::Sorted, 5),
            u"    1     18  30  40  48  52   +   3   9\r\n"
            u"    2      1   2   3   4   5   +   1  12\r\n"_s);
  // The same ordering as numbers, with the draw number still first.
  EXPECT_EQ(OrderedDraws(rows, 5),
            (iArray2D{{1, 18, 30, 40, 48, 52, 3, 9}, {2, 1, 2, 3, 4, 5, 1, 12}}));
  // The written form reads back as the same rows.
  EXPECT_EQ(ReadDrawRows(ShowDraws(rows, TBallOrder::AsDrawn, 5)).Rows, rows);

  iArray2D main = rows, second;
  // SplitPools leaves the draw number and the first five balls in main, and moves the draw number
  // and the rest to second. JoinPools puts them back as the rows were.
  SplitPools(main, 5, second);
  EXPECT_EQ(main, (iArray2D{{1, 52, 18, 30, 40, 48}, {2, 1, 2, 3, 4, 5}}));
  EXPECT_EQ(second, (iArray2D{{1, 9, 3}, {2, 12, 1}}));
  EXPECT_EQ(JoinPools(main, second), rows);
}

TEST(SecondPoolFiles, ALoadAndASaveKeepTheFileByteForByte) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"5x50+2x12 euromillions.txt"_s);
  // What users type: a plus or none, commas, the pools' balls in any order.
  WriteBytes(path, "1 5,18,30,40,48 + 9 3\n2 1 2 3 4 5 12 1\n");
  TLottery lottery;
  ASSERT_TRUE(lottery.ReadLotteryFromFileName(path));
  TTestHost host;
  // The "+" and the commas are read without messages, and the second pool keeps 9 before 3 as
  // written.
  const TDrawsLoad load = LoadDraws(lottery, path, host);
  EXPECT_TRUE(host.Messages.isEmpty());
  EXPECT_EQ(lottery.Tirazhi, (iArray2D{{1, 5, 18, 30, 40, 48}, {2, 1, 2, 3, 4, 5}}));
  EXPECT_EQ(lottery.SecondDraws, (iArray2D{{1, 9, 3}, {2, 12, 1}}));
  const TDrawsTexts texts = load.Texts(lottery);
  EXPECT_EQ(texts.MemoTirazhi,
            u"    1      5  18  30  40  48   +   9   3\r\n"
            u"    2      1   2   3   4   5   +  12   1\r\n"_s);
  // MemoTirazhiUp sorts the second pool, putting 3 before 9, while MemoTirazhi keeps it as drawn.
  // Both end their lines with CRLF, although the file uses LF.
  EXPECT_EQ(texts.MemoTirazhiUp,
            u"    1      5  18  30  40  48   +   3   9\r\n"
            u"    2      1   2   3   4   5   +   1  12\r\n"_s);

  // The editor's text saved, read and saved again: the same bytes each time (LF kept).
  lottery.Stamp = {};
  ASSERT_EQ(SaveDraws(lottery, texts.MemoTirazhi, path, host), TSaveOutcome::Saved);
  const QByteArray saved = ReadBytes(path);
  EXPECT_EQ(saved,
            "    1      5  18  30  40  48   +   9   3\n"
            "    2      1   2   3   4   5   +  12   1\n");
  TLottery again;
  again.ReadLotteryFromFileName(path);
  LoadDraws(again, path, host);
  again.Stamp = {};
  // The second save writes the rows of the loaded lottery rather than the editor's text, and it
  // must still give the same bytes.
  const iArray2D rows = FileRows(again);
  ASSERT_EQ(SaveDrawsTables(again, {&rows}, path, host), TSaveOutcome::Saved);
  EXPECT_EQ(ReadBytes(path), saved);

  // A faulty second pool is refused on save; the file stays.
  const QString faulty = u"    1      5  18  30  40  48   +   9   9\r\n"_s;
  EXPECT_EQ(SaveDraws(again, faulty, path, host), TSaveOutcome::Invalid);
  EXPECT_EQ(ReadBytes(path), saved);
}

TEST(SecondPoolFiles, EitherPoolIsALotteryOfItsOwn) {
  TLottery lottery;
  ASSERT_TRUE(lottery.ReadLotteryFromFileName(u"5x69+1x26 pb.txt"_s));
  lottery.Tirazhi = {{10, 1, 2, 3, 4, 5}, {11, 6, 7, 8, 9, 10}};
  lottery.SecondDraws = {{10, 26}, {11, 3}};
  // The draw numbers 10 and 11 give FirstTira 10 and NewTira 12, which the second-pool lottery
  // below carries as well.
  lottery.SetDrawRange();
  // The second pool becomes a lottery of 1 ball of 26, whose draws are SecondDraws and which has
  // no second pool of its own.
  const TLottery second = PoolLottery(lottery, TPool::Second);
  EXPECT_EQ(second.BallsInDraw, 1);
  EXPECT_EQ(second.MaxBall, 26);
  EXPECT_EQ(second.Tirazhi, lottery.SecondDraws);
  EXPECT_FALSE(second.Second.Has());
  EXPECT_EQ(second.FirstTira, 10);
  EXPECT_EQ(second.NewTira, 12);
  const TLottery main = PoolLottery(lottery, TPool::Main);
  EXPECT_EQ(main.Tirazhi, lottery.Tirazhi);
  EXPECT_EQ(main.BallsInDraw, 5);
  // A one-pool lottery has no second pool to show: it stays as it is.
  TLottery one;
  one.ReadLotteryFromFileName(u"6x49.txt"_s);
  one.Tirazhi = {{1, 1, 2, 3, 4, 5, 6}};
  // With no second pool, asking for it gives back the lottery's own draws.
  EXPECT_EQ(PoolLottery(one, TPool::Second).Tirazhi, one.Tirazhi);
}
