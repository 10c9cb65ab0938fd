// Importing games of two pools: the second pool's columns found or named, its balls checked
// within its own range, a file that spans a change of the game's range refused until the part
// that fits is chosen, and an append that compares both pools.
#include <gtest/gtest.h>

#include <QFile>

#include "TestLanguage.h"
#include "engine/import/ImportRanges.h"
#include "engine/import/ImportResults.h"

using namespace Qt::StringLiterals;

namespace {

QString DataFile(const QString& name) {
  QFile file(QStringLiteral(LOTRIX_TEST_DATA_DIR "/import/") + name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TImport Import(QStringView text, int k, int n, TSecondPool second, TImportOptions options = {}) {
  options.BallsInDraw = k;
  options.MaxBall = n;
  options.Second = second;
  return ImportResults(text, options);
}

QStringList Names(const TImport& import, const std::vector<int>& columns) {
  QStringList names;
  for (const int c : columns) names.push_back(import.Table.Header.value(c));
  return names;
}

QStringList Texts(const std::vector<TImportProblem>& problems) {
  QStringList texts;
  for (const TImportProblem& problem : problems) texts.push_back(problem.Text);
  return texts;
}

const QString kPowerballRows =
    u"date,white_balls,red_ball,power_play\n10/07/2015,18|30|40|48|52,9,3X\n"
    u"10/10/2015,12|27|29|43|68,1,2X\n10/14/2015,15|20|29|31|40,1,2X\n"_s;

}  // namespace

TEST(ImportTwoPools, EachPublishedShapeGivesBothPools) {
  const TLanguageScope english(TLanguage::English);
  const struct {
    QString Text;
    int K, N;
    TSecondPool Second;
    QStringList SecondColumns, Ignored;
    size_t Draws;
    iArray First, Last;
  } cases[] = {
      // White balls in one field separated by "|", the red ball beside, a multiplier "3X".
      {DataFile(u"powerball.csv"_s),
       5,
       69,
       {1, 26},
       {u"red_ball"_s},
       {u"power_play"_s},
       1390,
       {1, 18, 30, 40, 48, 52, 9},
       {1390, 14, 20, 59, 60, 61, 25}},
      // The same into a draws file of one pool: the red ball is not read, as before.
      {DataFile(u"powerball.csv"_s),
       5,
       69,
       {},
       {},
       {u"red_ball"_s, u"power_play"_s},
       1390,
       {1, 18, 30, 40, 48, 52},
       {1390, 14, 20, 59, 60, 61}},
      // Two stars in two columns, sorted apart from the main balls.
      {u"Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Lucky Star 1,Lucky Star 2,Raffle\n"
       u"2024-06-04,48,17,22,41,3,11,5,ABC123\n2024-06-07,9,12,28,30,44,2,7,XYZ789\n"_s,
       5,
       50,
       {2, 12},
       {u"Lucky Star 1"_s, u"Lucky Star 2"_s},
       {u"Raffle"_s},
       2,
       {1, 3, 17, 22, 41, 48, 5, 11},
       {2, 9, 12, 28, 30, 44, 2, 7}},
      // One field of six numbers, the last the red ball; a multiplier of whole numbers.
      {DataFile(u"winning-numbers-5x69.json"_s),
       5,
       69,
       {1, 26},
       {u"winning_numbers"_s},
       {u"multiplier"_s},
       20,
       {1, 3, 7, 32, 63, 69, 9},
       {20, 7, 17, 22, 37, 63, 16}},
      {u"[{\"draw\": 1, \"numbers\": {\"main\": [3, 1, 2, 4, 5], \"bonus\": 9}},"
       u" {\"draw\": 2, \"numbers\": {\"main\": [7, 8, 9, 10, 11], \"bonus\": 26}}]"_s,
       5,
       69,
       {1, 26},
       {u"numbers.bonus"_s},
       {},
       2,
       {1, 1, 2, 3, 4, 5, 9},
       {2, 7, 8, 9, 10, 11, 26}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.left(40).toStdString());
    const TImport import = Import(c.Text, c.K, c.N, c.Second);
    ASSERT_TRUE(import.Fault.isEmpty()) << import.Fault.toStdString();
    EXPECT_EQ(Names(import, import.Columns.Second), c.SecondColumns);
    EXPECT_EQ(Names(import, import.Columns.Ignored), c.Ignored);
    EXPECT_TRUE(import.Problems.empty()) << Texts(import.Problems).join(u'\n').toStdString();
    ASSERT_EQ(import.Draws.size(), c.Draws);
    EXPECT_EQ(import.Draws.front(), c.First);
    EXPECT_EQ(import.Draws.back(), c.Last);
    EXPECT_TRUE(import.Writable());
  }
  // The report names the second pool's column and writes both pools.
  const QStringList report = ImportReport(Import(kPowerballRows, 5, 69, {1, 26}));
  EXPECT_TRUE(report.contains(u"Second pool: \"red_ball\"."_s)) << report.join(u'\n').toStdString();
  EXPECT_TRUE(report.contains(u"Not read: \"power_play\"."_s));
  EXPECT_TRUE(report.contains(u"First:     1     18  30  40  48  52   +   9"_s));
  EXPECT_TRUE(
      ImportReport(Import(DataFile(u"winning-numbers-5x69.json"_s), 5, 69, {1, 26}))
          .contains(u"Second pool: the numbers of \"winning_numbers\" past the first 5."_s));
  // Two columns named as the second pool: the first is read, and the report says so.
  const TImport two = Import(
      u"date,white_balls,red_ball,bonus\n10/07/2015,18|30|40|48|52,9,4\n"
      u"10/10/2015,12|27|29|43|68,1,7\n"_s,
      5, 69, {1, 26});
  EXPECT_EQ(Names(two, two.Columns.Second), QStringList{u"red_ball"_s});
  EXPECT_TRUE(ImportReport(two).contains(
      u"Second pool: \"red_ball\", the first of the columns named as one; \"bonus\" could "
      u"hold it too and is not read (name the second pool's columns to read another)."_s))
      << ImportReport(two).join(u'\n').toStdString();
}

TEST(ImportTwoPools, TheSecondPoolsColumnsAreNamedOrRefusedWithAReason) {
  const TLanguageScope english(TLanguage::English);
  const struct {
    QString Balls, Bonus;
    TSecondPool Second;
    QString Fault;
    QStringList SecondColumns, Problems;
  } cases[] = {
      {{}, u"3"_s, {1, 26}, {}, {u"red_ball"_s}, {}},
      {{}, u" Red_Ball "_s, {1, 26}, {}, {u"red_ball"_s}, {}},
      {{},
       u"none"_s,
       {1, 26},
       u"The draws file holds a second pool of 1 of 26, and no column of the file is read as "
       u"it (the columns: \"date\", \"white_balls\", \"red_ball\", \"power_play\"): name its "
       u"columns, or import into a draws file of one pool."_s,
       {},
       {}},
      // A multiplier named as the second pool: its cells are no balls.
      {{},
       u"power_play"_s,
       {1, 26},
       {},
       {u"power_play"_s},
       {u"line 2: \"3X\" in \"power_play\" is no ball number of the second pool"_s,
        u"line 3: \"2X\" in \"power_play\" is no ball number of the second pool"_s,
        u"line 4: \"2X\" in \"power_play\" is no ball number of the second pool"_s}},
      {u"white_balls"_s,
       u"white_balls"_s,
       {1, 26},
       u"\"white_balls\" is read as another column already, or skipped: it cannot hold the "
       u"second pool."_s,
       {},
       {}},
      {{},
       u"pb"_s,
       {1, 26},
       u"The file has no column \"pb\" (its columns: \"date\", "
       u"\"white_balls\", \"red_ball\", \"power_play\")."_s,
       {},
       {}},
      // A draws file of one pool: "none" is what it does anyway; a column named is a fault.
      {{}, u"none"_s, {}, {}, {}, {}},
      {{},
       u"red_ball"_s,
       {},
       u"The second pool's columns are named, and the draws file has one pool (its name gives "
       u"a second one after a \"+\", as \"5x69+1x26 powerball.txt\" does)."_s,
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString(c.Bonus + u" "_s + QString::number(c.Second.BallsInDraw)).toStdString());
    const TImport import =
        Import(kPowerballRows, 5, 69, c.Second, {.Balls = c.Balls, .Bonus = c.Bonus});
    EXPECT_EQ(import.Fault, c.Fault);
    EXPECT_EQ(Names(import, import.Columns.Second), c.SecondColumns);
    EXPECT_EQ(Texts(import.Problems), c.Problems);
  }
}

TEST(ImportTwoPools, ABallOutsideItsPoolIsNamedWithItsLine) {
  const TLanguageScope english(TLanguage::English);
  const struct {
    QString Rows;  // after the header and a good line 2
    TSecondPool Second;
    QString Problem;
  } cases[] = {
      {u"10/10/2015,12|27|29|43|68,27,2X\n"_s,
       {1, 26},
       u"line 3: ball 27 of the second pool is outside 1 … 26"_s},
      {u"10/10/2015,12|27|29|43|68,0,2X\n"_s,
       {1, 26},
       u"line 3: ball 0 of the second pool is outside 1 … 26"_s},
      {u"10/10/2015,12|27|29|43|70,26,2X\n"_s, {1, 26}, u"line 3: ball 70 is outside 1 … 69"_s},
      {u"10/10/2015,12|27|29|43|68,,2X\n"_s,
       {1, 26},
       u"line 3: 0 of the second pool's balls in \"red_ball\", and a draw has 1"_s},
      {u"10/10/2015,12|27|29|43|68,4 4,2X\n"_s,
       {1, 26},
       u"line 3: 2 of the second pool's balls in \"red_ball\", and a draw has 1"_s},
      {u"10/10/2015,12|27|29|43|68,4|4,2X\n"_s,
       {2, 26},
       u"line 3: ball 4 of the second pool is there twice"_s},
      // A second-pool ball may equal a main one.
      {u"10/10/2015,12|27|29|43|68,12|26,2X\n"_s, {2, 26}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Rows.toStdString());
    const QString first = c.Second.BallsInDraw == 2 ? u"10/07/2015,18|30|40|48|52,9|10,3X\n"_s
                                                    : u"10/07/2015,18|30|40|48|52,9,3X\n"_s;
    const QString text = u"date,white_balls,red_ball,power_play\n"_s + first + c.Rows;
    const TImport import = Import(text, 5, 69, c.Second);
    ASSERT_TRUE(import.Fault.isEmpty()) << import.Fault.toStdString();
    EXPECT_EQ(Texts(import.Problems), c.Problem.isEmpty() ? QStringList() : QStringList{c.Problem});
    EXPECT_EQ(import.Writable(), c.Problem.isEmpty());
  }
}

TEST(ImportTwoPools, AChangeOfRangeIsFoundOnlyWhereOnePartLacksWhatTheOtherHolds) {
  // Each row's highest value; the limit 4.
  const std::vector<uint16_t> narrowed = {5, 1, 5, 3, 5, 2, 4, 0, 3, 1, 2, 4, 3, 1, 2, 4, 3, 1};
  std::vector<uint16_t> widened(narrowed.rbegin(), narrowed.rend());
  std::vector<uint16_t> typos(40, 3);
  typos[12] = typos[30] = 9;
  std::vector<uint16_t> once(40, 3);
  once[20] = 9;
  const struct {
    std::vector<uint16_t> Highs;
    bool Found;
    TRangeChange Change;
  } cases[] = {
      {narrowed, true, {4, 5, 5, 4, true}},
      // The same read from the other end (a file newest first); row 10 gives no value.
      {widened, true, {12, 13, 4, 5, false}},
      {typos, false, {}},
      {once, false, {}},
      {std::vector<uint16_t>(10, 4), false, {}},
  };
  for (const auto& c : cases) {
    const std::optional<TRangeChange> change = FindRangeChange(c.Highs, 4);
    ASSERT_EQ(change.has_value(), c.Found);
    if (!change) continue;
    EXPECT_EQ(change->Last, c.Change.Last);
    EXPECT_EQ(change->Next, c.Change.Next);
    EXPECT_EQ(change->HighBefore, c.Change.HighBefore);
    EXPECT_EQ(change->HighAfter, c.Change.HighAfter);
    EXPECT_EQ(change->FitsAfter, c.Change.FitsAfter);
  }
}

TEST(ImportTwoPools, AFileAcrossAChangeOfRangeIsWrittenOnlyInThePartChosen) {
  const TLanguageScope english(TLanguage::English);
  const QString mega = DataFile(u"megamillions.csv"_s);
  const TImport across = Import(mega, 5, 70, {1, 24});
  EXPECT_EQ(across.Fault,
            u"The second pool's highest value is 25 up to line 777 (2025-04-04) and 24 from line "
            u"778 (2025-04-08) on: the game's range seems to have changed there, and only the part "
            u"from line 778 on fits 1 … 24. Nothing is written until the part to take is "
            u"chosen."_s);
  EXPECT_TRUE(across.Problems.empty()) << Texts(across.Problems).join(u'\n').toStdString();
  ASSERT_TRUE(across.Fitting.has_value());
  EXPECT_EQ(ImportPartText(*across.Fitting, false), u"778.."_s);
  EXPECT_EQ(ImportPartText(*across.Fitting, true), u"2025-04-08.."_s);
  EXPECT_FALSE(across.Writable());
  // The part by its lines, or by its dates as the file writes them or as yyyy-MM-dd: 140 draws
  // numbered from 1, none out of range. A part that straddles the change is refused again.
  for (const QString& part : {u"778.."_s, u"4/8/2025.."_s, u"2025-04-08..2026-12-31"_s}) {
    SCOPED_TRACE(part.toStdString());
    const TImport since = Import(mega, 5, 70, {1, 24}, {.Part = part});
    ASSERT_TRUE(since.Fault.isEmpty()) << since.Fault.toStdString();
    ASSERT_EQ(since.Draws.size(), 140u);
    EXPECT_EQ(since.Draws.front(), (iArray{1, 10, 16, 50, 60, 61, 17}));  // 4/8/2025
    EXPECT_TRUE(since.Writable());
  }
  EXPECT_FALSE(Import(mega, 5, 70, {1, 24}, {.Part = u"700.."_s}).Fault.isEmpty());
  // Into 1 … 25, which holds every gold ball ("yellow_ball"; the multiplier "N/A" after 2025):
  // written, and the change within the range named.
  const TImport wide = Import(mega, 5, 70, {1, 25});
  EXPECT_TRUE(wide.Writable());
  ASSERT_EQ(wide.Draws.size(), 916u);
  EXPECT_EQ(wide.Draws.front(), (iArray{1, 6, 28, 31, 52, 53, 12}));
  EXPECT_EQ(Texts(wide.Problems),
            QStringList{u"The second pool's highest value is 25 up to line 777 "
                        u"(2025-04-04) and 24 from line 778 (2025-04-08) on, where about 5.6 "
                        u"draws with a 25 were expected: the game's range may have changed there, "
                        u"though 1 … 25 holds both parts (take the part of one game if it did)"_s});
  // Up to the change the other game fits: a draws file of 1 … 25.
  const TImport before = Import(mega, 5, 70, {1, 25}, {.Part = u"..777"_s});
  EXPECT_TRUE(before.Writable());
  EXPECT_EQ(before.Draws.size(), 776u);
  // A part that does not read, or holds no row, says so.
  const struct {
    QString Part, Fault;
  } faults[] = {
      {u"778"_s,
       u"The part of the file \"778\" has no \"..\": write it as \"778..\", \"..777\", "
       u"\"10..500\" or \"2025-04-08..\"."_s},
      {u"soon.."_s, u"The part's start \"soon\" is neither a line number nor a date."_s},
      {u"..0"_s, u"The part's end \"0\" is neither a line number nor a date."_s},
      {u"5000.."_s, u"No row of the file lies in the part asked for (5000..)."_s},
      {u"900..800"_s, u"No row of the file lies in the part asked for (900..800)."_s},
  };
  for (const auto& f : faults)
    EXPECT_EQ(Import(mega, 5, 70, {1, 24}, {.Part = f.Part}).Fault, f.Fault);
  EXPECT_EQ(Import(u"a,b,c\n1,2,3\n4,5,6\n"_s, 3, 9, {}, {.Part = u"2025-01-01.."_s}).Fault,
            u"The part of the file is given by dates, and the file has no dates that read: give "
            u"it by lines."_s);
}

TEST(ImportTwoPools, AnAppendComparesBothPools) {
  const TLanguageScope english(TLanguage::English);
  const iArray2D history = {{1, 1, 2, 3, 4}, {2, 4, 5, 6, 7}};  // 3 of 9 + 1 of 9
  const struct {
    QString Text;
    QStringList Problems;
    int64_t New;
  } cases[] = {
      {u"draw,a,b,c,bonus\n2,6,5,4,7\n3,7,8,9,1\n"_s, {}, 1},
      {u"draw,a,b,c,bonus\n2,6,5,4,8\n3,7,8,9,1\n"_s,
       {u"draw 2: the file has 4 5 6 + 8, the history 4 5 6 + 7 (a corrected result, or another "
        u"lottery?)"_s},
       1},
  };
  for (const auto& c : cases) {
    const TImport import = Import(c.Text, 3, 9, {1, 9});
    ASSERT_TRUE(import.Fault.isEmpty()) << import.Fault.toStdString();
    const TAppendPlan plan = PlanAppend(history, import);
    EXPECT_EQ(Texts(plan.Problems), c.Problems);
    EXPECT_EQ(plan.NewCount, c.New);
    EXPECT_EQ(plan.NewDraws(import), (iArray2D{{3, 7, 8, 9, 1}}));
  }
  // Without draw numbers the file is placed by the main balls; the second pool still compared.
  const TImport unnumbered = Import(u"a,b,c,bonus\n6,5,4,8\n9,8,7,1\n"_s, 3, 9, {1, 9},
                                    {.Order = TImportOrder::OldestFirst});
  const TAppendPlan placed = PlanAppend(history, unnumbered);
  EXPECT_EQ(placed.Overlap, 1);
  EXPECT_EQ(Texts(placed.Problems),
            QStringList{u"draw 2: the file has 4 5 6 + 8, the history 4 5 6 + 7 (a corrected "
                        u"result, or another lottery?)"_s});
}
