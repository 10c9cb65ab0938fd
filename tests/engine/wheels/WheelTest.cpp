// Wheels: the verifier on designs known by hand, the bounds, the prize table by formula, the
// generator's wheels always proved, the wheel file and its faults, the history check.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <random>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "LotteryFixtures.h"
#include "TestFiles.h"
#include "TestLanguage.h"
#include "engine/base/Combinatorics.h"
#include "engine/base/NumbersInText.h"
#include "engine/lottery/TextRows.h"
#include "engine/wheels/Wheel.h"
#include "engine/wheels/WheelGenerate.h"
#include "engine/wheels/WheelKeys.h"
#include "engine/wheels/WheelLibrary.h"
#include "engine/wheels/WheelRecords.h"
#include "engine/wheels/WheelReport.h"
#include "engine/wheels/WheelVerify.h"

using namespace Qt::StringLiterals;

namespace {

TWheel Wheel(int v, int t, int m, const iArray2D& tickets) {
  TWheel wheel{v, static_cast<int>(tickets.front().size()), t, m, {}};
  for (const iArray& ticket : tickets) wheel.Tickets.push_back(TicketOf(ticket));
  return wheel;
}

// The Fano plane: seven lines of three points, every pair of points on exactly one line.
const iArray2D kFano = {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 7},
                        {1, 5, 6}, {2, 6, 7}, {1, 3, 7}};

TEST(WheelVerify, TheFanoPlaneHoldsAndFailsWithoutAnyOfItsLines) {
  const TWheel fano = Wheel(7, 2, 2, kFano);
  const TWheelCheck whole = VerifyWheel(fano, 2);
  EXPECT_TRUE(whole.Holds);
  EXPECT_EQ(whole.Subsets, 21);
  EXPECT_EQ(WheelLowerBound(7, 3, 2, 2), 7);  // so it is the smallest there is
  for (size_t left = 0; left < kFano.size(); ++left) {
    TWheel six = fano;
    six.Tickets.erase(six.Tickets.begin() + static_cast<std::ptrdiff_t>(left));
    const TWheelCheck check = VerifyWheel(six, 2);
    EXPECT_FALSE(check.Holds);
    EXPECT_EQ(check.Failing, 3) << left;  // the three pairs of the line left out
    const iArray& line = kFano[left];
    EXPECT_EQ(check.FirstFailing, TicketOf({line[0], line[1]})) << left;
  }
}

TEST(WheelVerify, ALottoDesignThatMissesOneSet) {
  // "2 if 3" over 5 numbers: {1 2 3} and {1 2 4} leave {3 4 5} with one number in each.
  const TWheel wheel = Wheel(5, 2, 3, {{1, 2, 3}, {1, 2, 4}});
  const TWheelCheck check = VerifyWheel(wheel, 1);
  EXPECT_EQ(check.Subsets, 10);
  EXPECT_EQ(check.Failing, 1);
  EXPECT_EQ(check.FirstFailing, TicketOf({3, 4, 5}));
  EXPECT_TRUE(VerifyWheel(Wheel(5, 2, 3, {{1, 2, 3}, {3, 4, 5}}), 1).Holds);
  EXPECT_EQ(WheelLowerBound(5, 3, 2, 3), 2);  // 10 sets, 7 met by a ticket
}

TEST(WheelVerify, ThePublishedBoundsRaiseTheFormulas) {
  struct TCase {
    int V, K, T, M;
    int64_t Bound, Best;  // Best 0: nothing published
    const char16_t* Name;
  };
  const TCase cases[] = {
      // Proven minimal above Schönheim's 14, the volume bound's 2 and Schönheim's 105.
      {10, 5, 3, 3, 17, 17, u"published bound, La Jolla Covering Repository"},
      {10, 6, 4, 6, 3, 3, u"published bound, coveringrepository.com, lotto designs"},
      {12, 8, 7, 7, 126, 126, u"published bound, La Jolla Covering Repository"},
      {18, 6, 4, 4, 205, 236, u"published bound, La Jolla Covering Repository"},
      {9, 3, 2, 2, 12, 12, u"Schönheim bound"},   // a Steiner system: the formula is the bound
      {40, 6, 3, 3, 520, 0, u"Schönheim bound"},  // no record: the formula alone
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(WheelLowerBound(c.V, c.K, c.T, c.M), c.Bound) << c.V << '-' << c.K;
    EXPECT_EQ(In(u"eng"_s, [&] { return WheelBoundName(c.V, c.K, c.T, c.M); }),
              QString::fromUtf16(c.Name));
    const auto record = PublishedWheelRecord(c.V, c.K, c.T, c.M);
    EXPECT_EQ(record ? record->BestKnown : 0, c.Best) << c.V << '-' << c.K;
  }
}

TEST(WheelVerify, NoBoundShippedExceedsAPublishedWheel) {
  // Every cell of wheels/records.csv: the bound lies between the published lower bound and the
  // best published size (a bound above a wheel that exists would be false), and the compiled
  // table says what the file says.
  QFile file(QStringLiteral(LOTRIX_EXAMPLES_DIR "/../wheels/records.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  file.readLine();  // v,k,t,m,best_known,lower_bound,optimal,source
  int rows = 0;
  while (!file.atEnd()) {
    const QList<QByteArray> cells = file.readLine().split(',');
    ASSERT_GE(cells.size(), 6);
    const int v = cells[0].toInt(), k = cells[1].toInt(), t = cells[2].toInt(),
              m = cells[3].toInt();
    const int64_t best = cells[4].toLongLong(), published = cells[5].toLongLong();
    const QString cell = u"%1-%2-%3-%4"_s.arg(v).arg(k).arg(t).arg(m);
    const int64_t bound = WheelLowerBound(v, k, t, m);
    EXPECT_LE(bound, best) << cell.toStdString();
    EXPECT_GE(bound, published) << cell.toStdString();
    const auto record = PublishedWheelRecord(v, k, t, m);
    ASSERT_TRUE(record) << cell.toStdString();
    EXPECT_EQ(record->BestKnown, best) << cell.toStdString();
    EXPECT_EQ(record->LowerBound, published) << cell.toStdString();
    ++rows;
  }
  EXPECT_GT(rows, 300);
}

TEST(WheelVerify, BoundsAndShapesSayWhy) {
  // Schönheim: C(10, 3, 2) = 17 is its bound; C(12, 6, 5) ≥ 132.
  EXPECT_EQ(WheelLowerBound(10, 3, 2, 2), 17);
  EXPECT_EQ(WheelLowerBound(12, 6, 5, 5), 132);
  EXPECT_EQ(WheelShapeFault(10, 3, 2, 2), QString());
  EXPECT_EQ(WheelShapeFault(65, 6, 3, 3), u"A wheel is made of 2 to 64 chosen numbers, not 65."_s);
  EXPECT_EQ(WheelShapeFault(20, 6, 4, 3), u"The guarantee \"4 if 3\" needs 1 ≤ t ≤ m."_s);
  EXPECT_FALSE(WheelShapeFault(10, 10, 3, 3).isEmpty());  // k = v: no wheel to speak of
  EXPECT_EQ(WheelShapeFault(60, 6, 6, 10),
            u"60 numbers have 75,394,027,566 sets of 10: a wheel is checked over at most "
            "100,000,000 of them."_s);
  // Checked up to 100,000,000 sets, generated up to 10,000,000: each bound named.
  EXPECT_EQ(WheelShapeFault(49, 6, 3, 6), QString());
  EXPECT_EQ(WheelGenerateFault(49, 6, 3, 6),
            u"49 numbers have 13,983,816 sets of 6: the generator keeps a count for each of at "
            "most 10,000,000 of them (a wheel this large can be verified, not generated)."_s);
  EXPECT_EQ(WheelGenerateFault(60, 6, 6, 10), WheelShapeFault(60, 6, 6, 10));
  EXPECT_EQ(WheelGenerateFault(45, 6, 3, 6), QString());
  EXPECT_FALSE(GenerateWheel({49, 6, 3, 6}).Wheel);
}

TEST(WheelVerify, BothWalksGiveTheSameCheckAndAStopClaimsNothing) {
  // Random wheels of many shapes, some holding, most not: walking the m-sets and marking
  // them ticket by ticket find the same failing sets, and the same first one.
  std::mt19937_64 random(11);
  struct TShape {
    int V, K, T, M;
  };
  int holding = 0;
  for (const TShape shape :
       {TShape{7, 3, 2, 2}, TShape{9, 4, 2, 3}, TShape{10, 5, 3, 4}, TShape{12, 6, 3, 6},
        TShape{13, 2, 1, 5}, TShape{16, 8, 5, 5}, TShape{20, 6, 3, 3}, TShape{64, 3, 1, 2}}) {
    for (int tickets : {0, 1, 5, 20, 60}) {
      TWheel wheel{shape.V, shape.K, shape.T, shape.M, {}};
      for (int i = 0; i < tickets; ++i) {
        TTicketMask ticket = 0;
        while (std::popcount(ticket) < shape.K)
          ticket |= TTicketMask{1} << (random() % static_cast<uint64_t>(shape.V));
        wheel.Tickets.push_back(ticket);
      }
      const TWheelCheck sets = VerifyWheel(wheel, 2, nullptr, TWheelWalk::Sets);
      const TWheelCheck marks = VerifyWheel(wheel, 2, nullptr, TWheelWalk::Tickets);
      EXPECT_EQ(sets.Subsets, BinomialCount(shape.V, shape.M));
      EXPECT_EQ(marks.Subsets, sets.Subsets);
      EXPECT_EQ(marks.Holds, sets.Holds) << shape.V << ' ' << tickets;
      EXPECT_EQ(marks.Failing, sets.Failing) << shape.V << ' ' << tickets;
      EXPECT_EQ(marks.FirstFailing, sets.FirstFailing) << shape.V << ' ' << tickets;
      holding += sets.Holds;
    }
  }
  EXPECT_GT(holding, 0);
  // A check told to stop holds nothing, either way.
  const TWheel fano = Wheel(7, 2, 2, kFano);
  for (const TWheelWalk walk : {TWheelWalk::Sets, TWheelWalk::Tickets}) {
    const TWheelCheck stopped = VerifyWheel(
        fano, 1, [](int64_t, int64_t) { return false; }, walk);
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_FALSE(stopped.Holds);
  }
}

TEST(WheelVerify, ThePrizeTableOfEveryTicketIsByFormula) {
  // Every 3 of 8: with j drawn among them, C(j, i) C(8 - j, 3 - i) tickets hold exactly i.
  TWheel full{8, 3, 2, 2, {}};
  ForEachSubset(8, 3, {}, [&](TTicketMask ticket) {
    full.Tickets.push_back(ticket);
    return true;
  });
  const std::vector<TPrizeRow> table = PrizeTable(full, 3, 2);
  ASSERT_EQ(table.size(), 2u);  // j = 2, 3
  for (const TPrizeRow& row : table) {
    EXPECT_EQ(row.Sets, BinomialCount(8, row.Drawn));
    for (const TPrizeRow::TLevel& level : row.Levels) {
      const int64_t expected =
          BinomialCount(row.Drawn, level.Matches) * BinomialCount(8 - row.Drawn, 3 - level.Matches);
      EXPECT_EQ(level.Least, expected);
      EXPECT_EQ(level.Most, expected);
      EXPECT_DOUBLE_EQ(level.Mean, static_cast<double>(expected));
    }
    // First, the least tickets with 2 or more: all of those levels together.
    int64_t wins = 0;
    for (int i = 2; i <= 3; ++i)
      wins += BinomialCount(row.Drawn, i) * BinomialCount(8 - row.Drawn, 3 - i);
    EXPECT_EQ(row.LeastWins, wins) << row.Drawn;
    EXPECT_FALSE(row.Stopped);
  }
  // The Fano plane: with 2 drawn, the one line through them; with 3, one line or three.
  const std::vector<TPrizeRow> fano = PrizeTable(Wheel(7, 2, 2, kFano), 3, 1);
  ASSERT_EQ(fano.size(), 2u);
  EXPECT_EQ(fano[0].LeastWins, 1);
  EXPECT_EQ(fano[1].LeastWins, 1);
  // Stopped: no row tallied, each said so.
  for (const TPrizeRow& row : PrizeTable(full, 3, 2, [] { return false; })) {
    EXPECT_TRUE(row.Stopped);
    EXPECT_TRUE(row.Levels.empty());
  }
}

TEST(WheelVerify, ThePrizeTableInMoneyIsTheWholeWheelsWinningsOverEveryDrawnSet) {
  // What each j-set of drawn positions makes the whole wheel win, walked by hand: the least,
  // the mean and the most of those sums, with and without keys.
  const TWheel fano = Wheel(7, 2, 2, kFano);
  const std::vector<double> pays = {0, 1, 5, 40};
  struct TCase {
    TTicketMask Keys;
  };
  for (const TCase c : {TCase{0}, TCase{TicketOf({1})}}) {
    const std::vector<TPrizeRow> table = PrizeTable(fano, 3, 1, nullptr, c.Keys, pays);
    ASSERT_FALSE(table.empty());
    for (const TPrizeRow& row : table) {
      double least = 1e300, most = 0, sum = 0;
      int64_t sets = 0;
      ForEachSubset(7, row.Drawn, {}, [&](TTicketMask set) {
        if ((set & c.Keys) != c.Keys) return true;
        double won = 0;
        for (const TTicketMask ticket : fano.Tickets) won += pays[std::popcount(set & ticket)];
        least = std::min(least, won);
        most = std::max(most, won);
        sum += won;
        ++sets;
        return true;
      });
      EXPECT_DOUBLE_EQ(row.WonLeast, least) << row.Drawn << ' ' << c.Keys;
      EXPECT_DOUBLE_EQ(row.WonMost, most) << row.Drawn;
      EXPECT_DOUBLE_EQ(row.WonMean, sum / static_cast<double>(sets)) << row.Drawn;
    }
  }
  // By hand, with 3 drawn: a line wins 40 and meets each of the six others once (46); three
  // points off a line hold three pairs, each on its own line, and meet three more lines once.
  const std::vector<TPrizeRow> three = PrizeTable(fano, 3, 1, nullptr, 0, pays);
  EXPECT_DOUBLE_EQ(three.back().WonMost, 40 + 6 * 1);
  EXPECT_DOUBLE_EQ(three.back().WonLeast, 3 * 5 + 3 * 1);
  // Without pays, no money.
  for (const TPrizeRow& row : PrizeTable(fano, 3, 1)) {
    EXPECT_EQ(row.WonLeast, 0);
    EXPECT_EQ(row.WonMost, 0);
  }
}

TEST(WheelVerify, TheReportSaysWhatTheCheckFound) {
  const TWheel fano = Wheel(7, 2, 2, kFano);
  const iArray numbers = {1, 2, 3, 4, 5, 6, 7};
  TWheelShown shown{&fano, numbers, VerifyWheel(fano, 1), PrizeTable(fano, 3, 1), {}};
  TReportPane pane;
  WriteWheelReport(shown, u'.', pane);
  const QString text = pane.Text();
  // As few as its bound: proven minimal; the prize table's first column, ≥ t.
  EXPECT_TRUE(text.contains(u"no wheel of this shape has fewer, so this one is proven minimal"_s))
      << text.toStdString();
  EXPECT_TRUE(text.contains(u"   j \\ i     ≥ 2                 2                 3\n"_s))
      << text.toStdString();
  EXPECT_TRUE(text.contains(u"   2           1"_s)) << text.toStdString();
  // A second guarantee (2 if 3, whose bound is lower) proved: still minimal; its check stopped
  // by the budget: named, and the wheel no longer proven minimal.
  shown.Also = {{{2, 3}, VerifyWheel(Wheel(7, 2, 3, kFano), 1)}};
  EXPECT_TRUE(ShownIsMinimal(shown));
  shown.Also = {{{2, 3}, TWheelCheck{false, true, 35, 0, 0}}};
  WriteWheelReport(shown, u'.', pane);
  EXPECT_TRUE(pane.Text().contains(
      u"Verification of 2 if 3 stopped at the budget: that guarantee is not claimed."_s))
      << pane.Text().toStdString();
  EXPECT_FALSE(pane.Text().contains(u"proven minimal"_s));
  shown.Also.clear();
  // Stopped: neither verdict, no claim.
  shown.Check = TWheelCheck{false, true, 21, 0, 0};
  WriteWheelReport(shown, u'.', pane);
  EXPECT_TRUE(
      pane.Text().contains(u"Verification stopped at the budget: no guarantee is claimed."_s));
  EXPECT_FALSE(pane.Text().contains(u"The guarantee"_s));
  EXPECT_FALSE(pane.Text().contains(u"proven minimal"_s));
}

TEST(WheelGenerate, EveryWheelItReturnsIsProved) {
  struct TCase {
    int V, K, T, M;
    int64_t AtMost;  // the best size known (or a little over it)
  };
  for (const TCase& c : {TCase{7, 3, 2, 2, 7}, TCase{9, 3, 2, 2, 12}, TCase{10, 5, 3, 4, 10},
                         TCase{12, 6, 3, 6, 6}}) {
    TWheelGenerateParams params{c.V, c.K, c.T, c.M};
    params.Seconds = 20;
    params.Seed = 7;
    params.Threads = 1;
    params.MaxSteps = 200'000;
    const TWheelGenerateResult result = GenerateWheel(params);
    ASSERT_TRUE(result.Wheel) << c.V;
    EXPECT_TRUE(result.Check.Holds);
    EXPECT_TRUE(VerifyWheel(*result.Wheel, 1).Holds);
    EXPECT_GE(std::ssize(result.Wheel->Tickets), result.LowerBound);
    EXPECT_LE(std::ssize(result.Wheel->Tickets), c.AtMost) << c.V << ' ' << c.K;
  }
  // The same seed, one thread: the same wheel.
  TWheelGenerateParams params{10, 4, 3, 3};
  params.Seed = 3;
  params.Threads = 1;
  params.MaxSteps = 20'000;
  EXPECT_EQ(GenerateWheel(params).Wheel->Tickets, GenerateWheel(params).Wheel->Tickets);
}

TEST(WheelGenerate, ACancelKeepsAProvedWheelOrNone) {
  TWheelGenerateParams params{20, 6, 4, 4};
  params.Threads = 2;
  const TWheelGenerateResult result = GenerateWheel(params, [](int64_t, int64_t) { return false; });
  EXPECT_TRUE(result.Cancelled);
  if (result.Wheel) {
    EXPECT_TRUE(VerifyWheel(*result.Wheel, 1).Holds);
  }
  // A start that holds is the search's first wheel; one that does not is left.
  TWheelGenerateParams start{7, 3, 2, 2};
  start.MaxSteps = 1000;
  start.Start = Wheel(7, 2, 2, kFano);
  EXPECT_TRUE(GenerateWheel(start).FromStart);
  start.Start->Tickets.pop_back();
  EXPECT_FALSE(GenerateWheel(start).FromStart);
}

TEST(WheelFile, ReadsWhatItWritesAndSaysWhereATextIsNoWheel) {
  const TWheel fano = Wheel(7, 2, 2, kFano);
  const QString text = WheelText(fano);
  EXPECT_TRUE(text.startsWith(u"wheel 7 3 2 2 7 7\n1 2 4\n"_s));
  const TWheelRead read = ReadWheel(text);
  ASSERT_TRUE(read.Wheel) << read.Fault.toStdString();
  EXPECT_EQ(read.Wheel->Tickets, fano.Tickets);
  EXPECT_EQ(read.Wheel->T, 2);
  // The chosen numbers in place of positions, the shape given.
  const iArray numbers = {10, 20, 30, 40, 50, 60, 70};
  const TWheelRead byNumbers = ReadWheel(u"10 20 40\n20 30 50\n"_s, TWheelShape{7, 2, 2}, numbers);
  ASSERT_TRUE(byNumbers.Wheel);
  EXPECT_EQ(byNumbers.Wheel->Tickets[1], TicketOf({2, 3, 5}));
  EXPECT_EQ(ApplyWheel(*byNumbers.Wheel, numbers)[1], (iArray{20, 30, 50}));
  const std::pair<QString, QString> faults[] = {
      {u"1 2 3\n1 2\n"_s, u"Line 2: a ticket of 2 numbers in a wheel of tickets of 3."_s},
      {u"1 2 3\n4 5 99\n"_s,
       u"Line 2: 99 is neither a position 1 … 7 nor one of the chosen numbers."_s},
      {u"1 2 2\n"_s, u"Line 1: 2 stands twice in the ticket."_s},
      {u"\n\n"_s, u"The text holds no ticket."_s},
      {u"wheel 7 3\n"_s, u"Line 1: a wheel's header names v, k, t and m."_s}};
  for (const auto& [bad, why] : faults)
    EXPECT_EQ(ReadWheel(bad, TWheelShape{7, 2, 2}).Fault, why) << bad.toStdString();
}

TEST(WheelFile, KeepsTheChosenNumbersAndReadsTheOldFilesAsBefore) {
  const TWheel fano = Wheel(7, 2, 2, kFano);
  const iArray numbers = {70, 10, 20, 30, 40, 50, 60};
  const QString text = WheelText(fano, numbers);
  EXPECT_TRUE(text.startsWith(u"wheel 7 3 2 2 7 7 numbers 10 20 30 40 50 60 70\n1 2 4\n"_s));
  const TWheelRead read = ReadWheel(text);
  ASSERT_TRUE(read.Wheel) << read.Fault.toStdString();
  EXPECT_EQ(read.Numbers, (iArray{10, 20, 30, 40, 50, 60, 70}));
  EXPECT_EQ(read.Wheel->Tickets, fano.Tickets);
  // The header's numbers win over those given for the tickets; a file without them has none.
  EXPECT_EQ(ReadWheel(text, TWheelShape{7, 2, 2}, {1, 2, 3, 4, 5, 6, 7}).Numbers, read.Numbers);
  EXPECT_TRUE(ReadWheel(WheelText(fano)).Numbers.empty());
  // The tickets may be written with the header's numbers.
  const TWheelRead byNumbers =
      ReadWheel(u"wheel 7 3 2 2 numbers 10 20 30 40 50 60 70\n10 20 40\n"_s);
  ASSERT_TRUE(byNumbers.Wheel) << byNumbers.Fault.toStdString();
  EXPECT_EQ(byNumbers.Wheel->Tickets.front(), TicketOf({1, 2, 4}));
  // Without a header: t = 3 if 3 (at most the ticket size), unless a shape is given.
  const struct {
    QString Text;
    int T, M;
  } defaults[] = {{u"1 2 3 4\n5 6 7 8\n"_s, 3, 3},
                  {u"1 2\n3 4\n"_s, 2, 2},
                  {u"wheel 8 4 4 5\n1 2 3 4\n"_s, 4, 5}};
  for (const auto& c : defaults) {
    const TWheelRead r = ReadWheel(c.Text);
    ASSERT_TRUE(r.Wheel) << c.Text.toStdString() << r.Fault.toStdString();
    EXPECT_EQ(r.Wheel->T, c.T) << c.Text.toStdString();
    EXPECT_EQ(r.Wheel->M, c.M) << c.Text.toStdString();
  }
  // Parted by any other character, as before: "1-2-3" is a ticket of three.
  ASSERT_TRUE(ReadWheel(u"1-2-3\n4;5;6\n"_s).Wheel);
  EXPECT_EQ(ReadWheel(u"1-2-3\n4;5;6\n"_s).Wheel->Tickets.front(), TicketOf({1, 2, 3}));
  const std::pair<QString, QString> faults[] = {
      {u"1 2 3\n-1 2 3\n"_s, u"Line 2: -1 is neither a position nor a chosen number."_s},
      {u"1 2 99999999999\n"_s, u"Line 1: 99999999999 is neither a position nor a chosen number."_s},
      {u"wheel 7 3 2 2 numbers 1 2 3\n1 2 3\n"_s,
       u"Line 1: the header names 3 chosen numbers for a wheel of 7."_s},
      {u"wheel 3 2 1 1 numbers 0 1 2\n1 2\n"_s,
       u"Line 1: the chosen number 0 is not one of 1 … 255."_s},
      {u"wheel 3 2 1 1 numbers 1 256 2\n1 2\n"_s,
       u"Line 1: the chosen number 256 is not one of 1 … 255."_s},
      {u"wheel 3 2 1 1 numbers 5 5 2\n1 2\n"_s, u"Line 1: the chosen number 5 stands twice."_s},
      {u"wheel 3 2 1 1 numbers 1 -2 3\n1 2\n"_s,
       u"Line 1: -2 is no whole number 0 … 2147483647."_s}};
  for (const auto& [bad, why] : faults) EXPECT_EQ(ReadWheel(bad).Fault, why) << bad.toStdString();
}

TEST(WheelFile, KeepsTheKeysAndEveryGuaranteeWhereAnOlderReaderStillReadsIt) {
  // 12 numbers, the keys at positions 1 2 3 on every ticket: they alone hold 3 if 4, and the
  // other nine in three tickets hold 4 if 6.
  const TWheel wheel =
      Wheel(12, 3, 4, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {1, 2, 3, 10, 11, 12}});
  const TTicketMask keys = TicketOf({1, 2, 3});
  iArray numbers;
  for (int n = 5; n <= 60; n += 5) numbers.push_back(n);
  const QString text = WheelText(wheel, numbers, keys, {{4, 6}});
  const QString head = text.section(u'\n', 0, 0);
  EXPECT_EQ(head,
            u"wheel 12 6 3 4 3 %1 also 4 if 6 keys 1 2 3 numbers 5 10 15 20 25 30 35 40 45 "
            "50 55 60"_s.arg(KeyedLowerBound(12, 6, 4, 6, keys)));
  // The older reader's rule: v k t m the first four values before "numbers", the chosen
  // numbers every value after it.
  const qsizetype at = head.indexOf(u"numbers");
  const iArray shape = ExtractNumbers(head.left(at));
  ASSERT_GE(shape.size(), 4u);
  EXPECT_EQ(iArray(shape.begin(), shape.begin() + 4), (iArray{12, 6, 3, 4}));
  EXPECT_EQ(ExtractNumbers(head.mid(at)), numbers);
  const TWheelRead read = ReadWheel(text);
  ASSERT_TRUE(read.Wheel) << read.Fault.toStdString();
  EXPECT_TRUE(read.Header);
  EXPECT_EQ(read.Keys, keys);
  EXPECT_EQ(read.Also, (std::vector<TWheelGuarantee>{{4, 6}}));
  EXPECT_EQ(read.Numbers, numbers);
  EXPECT_TRUE(VerifyWithKeys(*read.Wheel, read.Keys, 1).Holds);
  EXPECT_TRUE(VerifyAlsoWithKeys(*read.Wheel, read.Also, read.Keys).front().second.Holds);
  EXPECT_FALSE(VerifyWheel(*read.Wheel, 1).Holds);  // what dropping the keys would say
  // A file of the older header: neither keys nor other guarantees.
  const TWheelRead old =
      ReadWheel(u"wheel 12 6 3 4 3 1 numbers 1 2 3 4 5 6 7 8 9 10 11 12\n1 2 3 4 5 6\n"_s);
  ASSERT_TRUE(old.Wheel) << old.Fault.toStdString();
  EXPECT_EQ(old.Keys, TTicketMask{0});
  EXPECT_TRUE(old.Also.empty());
  const std::pair<QString, QString> faults[] = {
      {u"wheel 12 6 3 4 keys 13\n1 2 3 4 5 6\n"_s,
       u"Line 1: the key position 13 is not one of 1 … 12."_s},
      {u"wheel 12 6 3 4 keys 1 1\n1 2 3 4 5 6\n"_s, u"Line 1: the key position 1 stands twice."_s},
      {u"wheel 12 6 3 4 keys 1 2 3 4 5 6\n1 2 3 4 5 6\n"_s,
       u"Line 1: 6 keys leave no room on tickets of 6 numbers."_s},
      {u"wheel 12 6 3 4 keys 1 2 3 4 5\n1 2 3 4 5 6\n"_s,
       u"Line 1: 5 keys cannot all be among 4 drawn balls."_s},
      {u"wheel 12 6 3 4 keys 1\n1 2 3 4 5 6\n\n2 3 4 5 6 7\n"_s,
       u"Line 4: the ticket lacks the key position 1, which every ticket holds."_s},
      {u"wheel 12 6 3 4 keys 1 -2\n1 2 3 4 5 6\n"_s,
       u"Line 1: -2 is no whole number 0 … 2147483647."_s},
      {u"wheel 12 6 3 4 also 4 if x\n1 2 3 4 5 6\n"_s,
       u"Line 1: \"4 if x\" is no guarantee: write T if M, e.g. 3 if 4."_s},
      {u"wheel 12 6 3 4 also 4 if 13\n1 2 3 4 5 6\n"_s,
       u"Line 1: The condition m = 13 is more than the 12 chosen numbers."_s}};
  for (const auto& [bad, why] : faults) {
    const TWheelRead r = In(u"eng"_s, [&text = bad] { return ReadWheel(text); });
    EXPECT_EQ(r.Fault, why) << bad.toStdString();
    EXPECT_FALSE(r.Wheel);
  }
}

TEST(WheelFile, APathThatIsNoRegularFileIsRefusedWithoutReadingIt) {
  // A folder, a link to an endless device, a pipe no one writes to (which would block an
  // open), and a file larger than the bound: each refused at once, named.
  const QTemporaryDir dir;
  const QString large = dir.filePath(u"large.txt"_s);
  {
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxWheelFileBytes + 1));  // sparse: nothing written
  }
  std::vector<std::pair<QString, QString>> cases = {
      {dir.path(), u"is not a plain-text file: it is a folder, a device or a pipe."_s},
      {large,
       u"is larger than 67,108,864 bytes (64 MB), the largest wheel file this program "
       "reads."_s}};
#ifdef Q_OS_UNIX
  const QString zero = dir.filePath(u"zero.txt"_s), pipe = dir.filePath(u"pipe.txt"_s);
  ASSERT_TRUE(QFile::link(u"/dev/zero"_s, zero));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  cases.push_back({zero, u"is not a plain-text file: it is a folder, a device or a pipe."_s});
  cases.push_back({pipe, u"is not a plain-text file: it is a folder, a device or a pipe."_s});
#endif
  for (const auto& [path, why] : cases) {
    const TWheelRead read = In(u"eng"_s, [&file = path] { return ReadWheelFile(file); });
    EXPECT_FALSE(read.Wheel);
    EXPECT_EQ(read.Fault, u"The wheel file \"%1\" %2"_s.arg(path, why));
  }
  // A file that reads as text but is no wheel names itself and its line.
  WriteBytes(dir.filePath(u"short.txt"_s), "1 2 3\n1 2\n");
  EXPECT_EQ(In(u"eng"_s, [&] { return ReadWheelFile(dir.filePath(u"short.txt"_s)); }).Fault,
            dir.filePath(u"short.txt"_s) +
                u": Line 2: a ticket of 2 numbers in a wheel of tickets of 3."_s);
}

TEST(WheelFile, TheChosenNumbersFieldRefusesWhatIsNoNumber) {
  const std::pair<QString, iArray> good[] = {{u"1 .. 5"_s, {1, 2, 3, 4, 5}},
                                             {u"8 ... 6, 1; 255"_s, {1, 6, 7, 8, 255}},
                                             {u" 3  3 2 "_s, {2, 3}},
                                             {QString(), {}}};
  for (const auto& [text, numbers] : good) {
    const TWheelNumbers parsed = ParseWheelNumbers(text);
    EXPECT_EQ(parsed.Numbers, numbers) << text.toStdString();
    EXPECT_TRUE(parsed.Fault.isEmpty()) << parsed.Fault.toStdString();
  }
  const std::pair<QString, QString> bad[] = {
      {u"0 1 2"_s, u"0"_s},  {u"1 256"_s, u"256"_s},
      {u"-3 4"_s, u"-3"_s},  {u"1 99999999999"_s, u"99999999999"_s},
      {u"1 - 10"_s, u"-"_s}, {u"1-10"_s, u"-10"_s},
      {u"1 2 x"_s, u"x"_s}};
  for (const auto& [text, piece] : bad) {
    const TWheelNumbers parsed = ParseWheelNumbers(text);
    EXPECT_TRUE(parsed.Numbers.empty()) << text.toStdString();
    EXPECT_EQ(parsed.Fault,
              u"The chosen numbers hold \"%1\": give whole numbers 1 … 255 parted by "
              "blanks or commas, and ranges as \"1 .. 10\"."_s.arg(piece))
        << text.toStdString();
  }
  EXPECT_EQ(WheelNumbersAboveFault({3, 36, 37, 40}, 36),
            u"The chosen numbers 37 40 are above 36, the lottery's largest ball."_s);
  EXPECT_EQ(WheelNumbersAboveFault({3, 36}, 36), QString());
  EXPECT_EQ(WheelNumbersAboveFault({300}, 0), QString());  // no lottery
  EXPECT_EQ(WheelRequest(u"30 .. 40"_s, 6, 3, 3, 36).Fault,
            u"The chosen numbers 37 38 39 40 are above 36, the lottery's largest ball."_s);
}

TEST(WheelHistory, EachDrawsBestTicketAndTheSummary) {
  const TLottery lottery = MakeLottery(3, 7, {{1, 1, 2, 4}, {2, 3, 5, 6}, {3, 1, 2, 3}});
  const iArray2D tickets = ApplyWheel(Wheel(7, 2, 2, kFano), {1, 2, 3, 4, 5, 6, 7});
  const TWheelHistory history = WheelHistory(lottery, tickets, 3, 2, {});
  ASSERT_EQ(history.Draws.size(), 3u);
  EXPECT_EQ(history.Draws[0].Best, 3);                                   // draw 1 is a line
  EXPECT_EQ(history.Draws[0].Wins, (std::vector<int64_t>{0, 6, 0, 1}));  // lines meet in one
  EXPECT_EQ(history.Draws[1].Best, 2);                                   // every pair is on a line
  EXPECT_EQ(history.DrawsWithT, 3);
  EXPECT_EQ(WheelHistory(lottery, tickets, 3, 2, {.From = 2, .To = 2}).Draws.size(), 1u);
  TReportPane pane;
  WriteWheelHistory(history, pane);
  EXPECT_EQ(pane.Line(0), u"How the wheel would have done: draws 1 - 3 (3 draws)"_s);
  EXPECT_EQ(pane.Line(pane.LineCount() - 2), u"Draws with a ticket of 2 or more: 3 of 3"_s);
}

}  // namespace
