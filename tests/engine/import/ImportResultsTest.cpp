// Importing published result files: the shapes lotteries and sites publish, the columns the
// user names, the checks of bad rows, and appending to a history.
#include <gtest/gtest.h>

#include <QFile>

#include "TestLanguage.h"
#include "engine/import/ImportResults.h"

using namespace Qt::StringLiterals;

namespace {

QString DataFile(const QString& name) {
  QFile file(QStringLiteral(LOTRIX_TEST_DATA_DIR "/import/") + name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TImport Import(QStringView text, int k, int n, TImportOptions options = {}) {
  options.BallsInDraw = k;
  options.MaxBall = n;
  return ImportResults(text, options);
}

QString Name(const TImport& import, int column) {
  return column < 0 ? QString() : import.Table.Header.value(column);
}

QStringList Texts(const std::vector<TImportProblem>& problems) {
  QStringList texts;
  for (const TImportProblem& problem : problems) texts.push_back(problem.Text);
  return texts;
}

}  // namespace

TEST(ImportResults, EachPublishedShapeBecomesDrawsOldestFirst) {
  const TLanguageScope english(TLanguage::English);
  const struct {
    QString File;
    int K, N;
    TTableFormat Format;
    QString Draw, Date;
    bool NewestFirst;
    size_t Draws;
    iArray First, Last;
  } cases[] = {
      // An operator's download: quoted dates and prizes, a bonus column, newest first.
      {u"operator-6x49.csv"_s,
       6,
       49,
       TTableFormat::Comma,
       u"Draw Number"_s,
       u"Draw Date"_s,
       true,
       30,
       {101, 4, 5, 10, 21, 26, 42},
       {130, 21, 24, 27, 35, 37, 40}},
      // A spreadsheet saved as TSV: Russian names, balls as drawn (unsorted).
      {u"spreadsheet-5x36.tsv"_s,
       5,
       36,
       TTableFormat::Tab,
       u"Тираж"_s,
       u"Дата"_s,
       false,
       25,
       {1, 2, 10, 14, 24, 34},
       {25, 5, 6, 8, 15, 17}},
      // JSON records with a numbers array and a bonus.
      {u"numbers-array-7x49.json"_s,
       7,
       49,
       TTableFormat::Json,
       u"draw"_s,
       u"date"_s,
       true,
       20,
       {2001, 3, 8, 9, 16, 18, 34, 40},
       {2020, 2, 3, 7, 9, 24, 25, 41}},
      // One text field of six numbers (the last a bonus ball), no draw numbers, dates with
      // times, newest first: reversed by the dates and numbered from 1.
      {u"winning-numbers-5x69.json"_s,
       5,
       69,
       TTableFormat::Json,
       {},
       u"draw_date"_s,
       true,
       20,
       {1, 3, 7, 32, 63, 69},
       {20, 7, 17, 22, 37, 63}},
      // Semicolons, month-first dates, no draw numbers, oldest first.
      {u"no-numbers-6x45.csv"_s,
       6,
       45,
       TTableFormat::Semicolon,
       {},
       u"Date"_s,
       false,
       20,
       {1, 17, 19, 20, 22, 26, 42},
       {20, 2, 4, 16, 20, 27, 42}},
  };
  for (const auto& c : cases) {
    const TImport import = Import(DataFile(c.File), c.K, c.N);
    SCOPED_TRACE(c.File.toStdString());
    ASSERT_TRUE(import.Fault.isEmpty()) << import.Fault.toStdString();
    EXPECT_EQ(import.Table.Format, c.Format);
    EXPECT_EQ(Name(import, import.Columns.Draw), c.Draw);
    EXPECT_EQ(Name(import, import.Columns.Date), c.Date);
    EXPECT_EQ(import.NewestFirst, c.NewestFirst);
    EXPECT_TRUE(import.Problems.empty()) << Texts(import.Problems).join(u'\n').toStdString();
    ASSERT_EQ(import.Draws.size(), c.Draws);
    EXPECT_EQ(import.Draws.front(), c.First);
    EXPECT_EQ(import.Draws.back(), c.Last);
    EXPECT_TRUE(import.Writable());
  }
}

TEST(ImportResults, BadRowsAreNamedAndStopTheWriteUnlessSkipped) {
  const TLanguageScope english(TLanguage::English);
  const QString text = DataFile(u"bad-6x49.csv"_s);
  const TImport import = Import(text, 6, 49);
  EXPECT_EQ(Texts(import.Problems),
            (QStringList{u"line 6: ball 50 is outside 1 … 49"_s,
                         u"line 8: the date \"2024-13-20\" does not read as a date (yyyy-MM-dd, as "
                         u"the others)"_s,
                         u"line 9: ball 5 is there twice"_s, u"line 10: no ball in \"N6\""_s,
                         u"line 5: draw 3 again (line 4 has it too)"_s}));
  EXPECT_EQ(import.BadRows, 4);
  EXPECT_FALSE(import.Writable());
  // Skipped, the numbered rows would leave gaps: still not written, and it says why.
  TImportOptions skip;
  skip.SkipBad = true;
  const TImport skipped = Import(text, 6, 49, skip);
  EXPECT_TRUE(skipped.Writable());
  const TAppendPlan gaps = PlanAppend({}, skipped);
  EXPECT_FALSE(CanWrite(skipped, gaps));
  EXPECT_EQ(Texts(gaps.Problems),
            QStringList{u"line 7 follows draw 3: the rows between are not imported, so the draws "
                        u"would not follow one another (mend those rows, or read no draw "
                        u"numbers)"_s});
  // Read without the draw numbers, every row keeps its place: the rows skipped leave their
  // numbers missing (no later draw moves), the repeated row is bad too, and nothing is written.
  skip.DrawColumn = u"none"_s;
  const TImport unnumbered = Import(text, 6, 49, skip);
  EXPECT_TRUE(
      Texts(unnumbered.Problems)
          .contains(u"line 5: the same draw as line 4 (the same balls on the same date)"_s));
  ASSERT_EQ(unnumbered.Draws.size(), 5u);
  EXPECT_EQ(unnumbered.Draws.back(), (iArray{7, 5, 10, 15, 20, 25, 30}));
  const TAppendPlan holes = PlanAppend({}, unnumbered);
  EXPECT_FALSE(CanWrite(unnumbered, holes));
  EXPECT_EQ(Texts(holes.Problems),
            QStringList{u"line 7 follows draw 3: the rows between are not imported, and a file "
                        u"without draw numbers keeps their places, so the draws would not follow "
                        u"one another (mend those rows)"_s});
}

TEST(ImportResults, ColumnsTheUserNamesAndFaultsThatSayWhy) {
  const TLanguageScope english(TLanguage::English);
  const QString plain = u"a b c d e f\n7 1 2 3 4 5\n9 5 4 3 2 1\n"_s;
  const struct {
    QString Text, Balls, Draw;
    QString Fault;  // empty: imported
    iArray Last;
  } cases[] = {
      {plain, u"b..f"_s, u"none"_s, {}, {2, 1, 2, 3, 4, 5}},
      {plain, u"2..6"_s, u"a"_s, {}, {9, 1, 2, 3, 4, 5}},
      {plain, u"F E D C B"_s, u"1"_s, {}, {9, 1, 2, 3, 4, 5}},
      {plain,
       u"b..g"_s,
       {},
       u"The file has no column \"g\" (its columns: \"a\", \"b\", \"c\", "
       u"\"d\", \"e\", \"f\")."_s,
       {}},
      {plain,
       u"b..d"_s,
       {},
       u"3 ball columns are named, and a draw has 5 balls (or name the one "
       u"column that holds them all)."_s,
       {}},
      {u"1;2;3\n"_s,
       {},
       {},
       u"No 5 columns of balls 1 … 36 were found (the columns: column 1, "
       u"column 2, column 3): name the ball columns."_s,
       {}},
      {u"[{\"draw\": 1, \"numbers\": [1, 2]"_s,
       {},
       {},
       u"The file is no valid JSON: line 1, column 31: syntax error while parsing object - "
       u"unexpected end of input; expected '}'."_s,
       {}},
      {u"{\"meta\": 1}"_s, {}, {}, u"The JSON holds no list of draws."_s, {}},
      {u" \n\n"_s, {}, {}, u"The file holds no rows."_s, {}},
      {u"1,"_s.repeated(300),
       {},
       {},
       u"Line 1 holds more than 256 fields: this is no table of draws."_s,
       {}},
  };
  for (const auto& c : cases) {
    TImportOptions options;
    options.Balls = c.Balls;
    options.DrawColumn = c.Draw;
    const TImport import = Import(c.Text, 5, 36, options);
    SCOPED_TRACE(c.Text.left(40).toStdString());
    EXPECT_EQ(import.Fault, c.Fault);
    if (c.Fault.isEmpty()) {
      ASSERT_FALSE(import.Draws.empty());
      EXPECT_EQ(import.Draws.back(), c.Last);
    }
  }
}

TEST(ImportResults, DatesWarnButNeverMoveADraw) {
  const TLanguageScope english(TLanguage::English);
  // Newest first by its dates, one year mistyped and one date twice: the file's order, reversed.
  const TImport import = Import(
      u"date,n1,n2,n3\n2024-03-09,1,2,3\n2024-03-09,4,5,6\n"
      u"2204-03-02,7,8,9\n2024-02-24,1,5,9\n"_s,
      3, 9);
  EXPECT_TRUE(import.NewestFirst);
  ASSERT_EQ(import.Draws.size(), 4u);
  EXPECT_EQ(import.Draws.front(), (iArray{1, 1, 5, 9}));
  EXPECT_EQ(import.Draws.back(), (iArray{4, 1, 2, 3}));
  EXPECT_EQ(Texts(import.Problems),
            (QStringList{u"line 3: the date 2024-03-09 comes before that of the draw before it "
                         u"(line 4, 2204-03-02): a mistyped date?"_s,
                         u"line 2: the same date as line 3 (2024-03-09)"_s}));
  EXPECT_TRUE(import.Writable());  // warnings only
}

TEST(ImportResults, AppendKeepsTheNewerDrawsAndNamesDisagreements) {
  const TLanguageScope english(TLanguage::English);
  const iArray2D history = {{10, 1, 2, 3}, {11, 4, 5, 6}, {12, 7, 8, 9}};
  auto plan = [&](const QString& text) { return PlanAppend(history, Import(text, 3, 9)); };
  // Numbered: the overlap agrees (balls in another order), two new draws.
  TAppendPlan agree = plan(u"11,6,5,4\n12,7,8,9\n13,1,5,9\n14,2,4,6\n"_s);
  EXPECT_EQ(agree.Overlap, 2);
  EXPECT_TRUE(agree.Problems.empty());
  EXPECT_EQ(agree.NewDraws(Import(u"11,6,5,4\n12,7,8,9\n13,1,5,9\n14,2,4,6\n"_s, 3, 9)),
            (iArray2D{{13, 1, 5, 9}, {14, 2, 4, 6}}));
  // A corrected result in the overlap, and a gap before the new draws.
  TAppendPlan disagree = plan(u"draw,a,b,c\n12,7,8,1\n15,1,5,9\n"_s);
  EXPECT_EQ(Texts(disagree.Problems),
            (QStringList{u"draw 12: the file has 1 7 8, the history 7 8 9 (a corrected result, "
                         u"or another lottery?)"_s,
                         u"the history ends at draw 12 and the file's new draws start at 15: "
                         u"draws 13 … 14 are missing"_s}));
  // Without numbers: placed after the history's last draw, found by its balls.
  const TImport unnumbered =
      Import(u"a b c\n4 5 6\n9 8 7\n3 6 9\n"_s, 3, 9, {.Order = TImportOrder::OldestFirst});
  TAppendPlan placed = PlanAppend(history, unnumbered);
  EXPECT_EQ(placed.NewDraws(unnumbered), (iArray2D{{13, 3, 6, 9}}));
  EXPECT_EQ(placed.Overlap, 2);
  EXPECT_EQ(PlanAppend(history, Import(u"a b c\n1 5 9\n"_s, 3, 9)).Fault,
            u"The file has no draw numbers, and none of its draws is the history's last one "
            u"(draw 12: 7 8 9): give the number of its oldest draw."_s);
}
