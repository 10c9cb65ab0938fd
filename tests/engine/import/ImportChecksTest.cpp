// What an import must never do: guess an order, swallow rows, read the wrong list, or append a
// draw that moves, repeats or contradicts the history; and the bounds it reads within.
#include <gtest/gtest.h>

#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/import/ImportResults.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

TImport Import(QStringView text, int k, int n, TImportOptions options = {}) {
  options.BallsInDraw = k;
  options.MaxBall = n;
  return ImportResults(text, options);
}

QStringList Texts(const std::vector<TImportProblem>& problems) {
  QStringList texts;
  for (const TImportProblem& problem : problems) texts.push_back(problem.Text);
  return texts;
}

// A history of `count` (at most 100) draws of 3 of 30, numbered from `first`, no two alike.
iArray2D History(int first, int count) {
  iArray2D history;
  for (int i = 0; i < count; ++i)
    history.push_back({first + i, 1 + (i * 3) % 10, 11 + i / 10, 21 + (i * 7) % 10});
  return history;
}

// The row of the history's draw at a position (from 1) as a file writes it: "a,b,c\n".
QString Row(const iArray2D& history, int position) {
  const iArray& d = history[static_cast<size_t>(position - 1)];
  return u"%1,%2,%3\n"_s.arg(d[1]).arg(d[2]).arg(d[3]);
}

// Rows "a,b,c" of the history's draws from..to (1-based positions), then `extra` rows.
QString Rows(const iArray2D& history, int from, int to, const QString& extra = {}) {
  QString text = u"N1,N2,N3\n"_s;
  for (int i = from; i <= to; ++i) text += Row(history, i);
  return text + extra;
}

}  // namespace

TEST(ImportChecks, TheOrderIsReadOrGivenNeverGuessed) {
  const TLanguageScope english(TLanguage::English);
  const QString weekdays =
      u"Date,N1,N2,N3\n\"Sat, Jun 08, 2024\",1,2,3\n\"Sat, Jun 01, 2024\",4,5,6\n"
      u"\"Sat, May 25, 2024\",7,8,9\n"_s;
  const QString bare = u"N1,N2,N3\n1,2,3\n4,5,6\n7,8,9\n"_s;
  const struct {
    QString Text;
    TImportOrder Given;
    bool Known, NewestFirst;
    iArray First;  // the draw written first
    QStringList Problems;
  } cases[] = {
      // Found by its values, though the column's name says nothing of dates.
      {weekdays, TImportOrder::FromFile, true, true, {1, 7, 8, 9}, {}},
      {u"When;N1;N2;N3\n24.05.25;7;8;9\n01.06.24;4;5;6\n"_s,
       TImportOrder::FromFile,
       true,
       true,
       {1, 4, 5, 6},
       {}},
      {bare, TImportOrder::FromFile, false, false, {1, 1, 2, 3}, {}},
      {bare, TImportOrder::NewestFirst, true, true, {1, 7, 8, 9}, {}},
      {bare, TImportOrder::OldestFirst, true, false, {1, 1, 2, 3}, {}},
      {weekdays,
       TImportOrder::OldestFirst,
       true,
       false,
       {1, 1, 2, 3},
       {u"the order given is the oldest draw first, and the file's dates run the newest first"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.left(30).toStdString());
    const TImport import = Import(c.Text, 3, 9, {.Order = c.Given});
    ASSERT_TRUE(import.Fault.isEmpty()) << import.Fault.toStdString();
    EXPECT_EQ(import.OrderKnown, c.Known);
    EXPECT_EQ(import.NewestFirst, c.NewestFirst);
    EXPECT_EQ(import.Draws.front(), c.First);
    QStringList faults;  // the warnings on dates out of order aside
    for (const TImportProblem& problem : import.Problems)
      if (problem.Kind != TImportProblem::Warning) faults << problem.Text;
    EXPECT_EQ(faults, c.Problems);
    EXPECT_EQ(import.Writable(), c.Known && c.Problems.isEmpty());
  }
  EXPECT_TRUE(ImportReport(Import(bare, 3, 9))
                  .contains(u"Order: not known: the file has no draw numbers and no dates that "
                            u"tell which draw came first, so nothing is written until the order "
                            u"is given."_s));
}

TEST(ImportChecks, TheTableReadsEveryRowOrSaysWhyNot) {
  const TLanguageScope english(TLanguage::English);
  QString rows;
  for (int i = 1; i <= 20; ++i) rows += u"%1,1,2,3\n"_s.arg(i);
  const QString stray = QString(rows).replace(u"\n5,1,2,3"_s, u"\n5,\"1,2,3"_s);
  const QString longCell = QString(30'000, u'x');
  const struct {
    QString Text;
    QString Fault;
    int64_t Rows;
    QString Problem;  // the first
  } cases[] = {
      {stray,
       u"Line 5: a quote (\") opened here is never closed: the rest of the file would be "
       u"one field."_s,
       0,
       {}},
      // A quoted field may hold line ends: the row names every line it took.
      {u"1,\"1\n2\",3,4\n"_s + rows.sliced(8),
       {},
       20,
       u"lines 1–2: \"1\n2\" in column 2 is no ball number"_s},
      // Line ends of old Macs.
      {QString(rows).replace(u'\n', u'\r'), {}, 20, {}},
      {u"Date,\"Winning Numbers\"\n2024-06-01,\"1 2 3\"\n2024-06-08,\"4 5 6\"\n"_s, {}, 2, {}},
      {u"1,1,2,"_s + longCell + u"\n2,1,2,3\n"_s,
       {},
       2,
       u"line 1: \""_s + QString(40, u'x') + u"…\" in column 4 is no ball number"_s},
      {u"1,"_s + QString(4'000'000, u',') + u"2\n"_s,
       u"Line 1 holds more than 256 fields: this is no table of draws."_s,
       0,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.left(30).toStdString());
    const TImport import = Import(c.Text, 3, 9);
    EXPECT_EQ(import.Fault, c.Fault);
    EXPECT_EQ(import.Rows, c.Rows);
    EXPECT_EQ(import.Problems.empty() ? QString() : import.Problems.front().Text, c.Problem);
  }
}

TEST(ImportChecks, JsonIsReadInItsOwnOrderFromTheListOfDraws) {
  const TLanguageScope english(TLanguage::English);
  const struct {
    QString Text;
    QString Key;
    QStringList Others, Header;
    iArray Last;
  } cases[] = {
      {u"{\"main\": [{\"no\": 1, \"b\": [1, 2, 3]}, {\"no\": 2, \"b\": [4, 5, 6]}],"
       u" \"extra_draw\": [{\"no\": 1, \"b\": [7, 8, 9]}]}"_s,
       u"main"_s,
       {u"extra_draw"_s},
       {u"no"_s, u"b"_s},
       {2, 4, 5, 6}},
      {u"{\"results\": [{\"z\": 2, \"a\": 7, \"m\": 8, \"draw\": 1}], \"errors\": []}"_s,
       u"results"_s,
       {},
       {u"z"_s, u"a"_s, u"m"_s, u"draw"_s},
       {1, 2, 7, 8}},
      {u"{\"meta\": {\"count\": 1}, \"notes\": [\"none\"], \"data\": {\"draws\": "
       u"[{\"draw\": 9, \"numbers\": {\"main\": [3, 1, 2], \"bonus\": 4}}]}}"_s,
       u"data.draws"_s,
       {u"notes"_s},
       {u"draw"_s, u"numbers.main"_s, u"numbers.bonus"_s},
       {9, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Key.toStdString());
    const TImport import =
        Import(c.Text, 3, 9, {.Balls = c.Key == u"results" ? u"z a m"_s : QString()});
    ASSERT_TRUE(import.Fault.isEmpty()) << import.Fault.toStdString();
    EXPECT_EQ(import.Table.ListKey, c.Key);
    EXPECT_EQ(import.Table.OtherLists, c.Others);
    EXPECT_EQ(import.Table.Header, c.Header);
    EXPECT_EQ(import.Draws.back(), c.Last);
  }
}

TEST(ImportChecks, AnAppendComparesEveryDrawItSharesAndNeverShiftsOne) {
  const TLanguageScope english(TLanguage::English);
  const iArray2D history = History(3901, 100);  // draws 3901 … 4000
  // Draw 3950 (8 15 24) as the file has it, and left out; draw 3997 (9 20 23) otherwise.
  const QString differs =
      Rows(history, 41, 100, u"9,19,29\n"_s).replace(Row(history, 50), u"8,15,25\n"_s);
  const QString missing = Rows(history, 41, 100, u"9,19,29\n"_s).remove(Row(history, 50));
  const QString lastFive =
      Rows(history, 91, 100, u"9,19,29\n"_s).replace(Row(history, 97), u"9,20,24\n"_s);
  const QString disagree =
      u"The file has no draw numbers of its own, and 1 of its draws disagree with the history "
      u"where the two meet: a draw missing from the file would number every new draw wrongly, "
      u"so nothing is written."_s;
  const struct {
    QString Text;
    bool SkipBad;
    QString Fault;
    QStringList Problems;
    int64_t New;
  } cases[] = {
      {Rows(history, 41, 100, u"9,19,29\n10,20,30\n"_s), false, {}, {}, 2},
      {differs,
       true,
       disagree,
       {u"draw 3950: the file has 8 15 25, the history 8 15 24 (a corrected result, or "
        u"another lottery?)"_s},
       1},
      {lastFive,
       false,
       disagree,
       {u"draw 3997: the file has 9 20 24, the history 9 20 23 (a corrected result, or "
        u"another lottery?)"_s},
       1},
      // A row skipped among the new draws would shift every later one: refused, named.
      {Rows(history, 91, 100, u"9,19,99\n10,20,30\n"_s),
       true,
       {},
       {u"line 13 follows draw 4000: the rows between are not imported, and a file without draw "
        u"numbers keeps their places, so the draws would not follow one another (mend those "
        u"rows)"_s},
       1},
      // One skipped among the old ones costs nothing.
      {Rows(history, 91, 95, u"9,19,99\n"_s) + Rows(history, 97, 100, u"10,20,30\n"_s).sliced(9),
       true,
       {},
       {},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.right(40).toStdString());
    const TImport import =
        Import(c.Text, 3, 30, {.SkipBad = c.SkipBad, .Order = TImportOrder::OldestFirst});
    const TAppendPlan plan = PlanAppend(history, import);
    EXPECT_EQ(plan.Fault, c.Fault);
    EXPECT_EQ(Texts(plan.Problems), c.Problems);
    EXPECT_EQ(plan.NewCount, c.New);
    EXPECT_EQ(CanWrite(import, plan), c.Fault.isEmpty() && c.Problems.isEmpty());
  }
  // A draw missing from the file: every draw before it disagrees, and nothing is written.
  const TAppendPlan gap =
      PlanAppend(history, Import(missing, 3, 30, {.Order = TImportOrder::OldestFirst}));
  EXPECT_FALSE(gap.Fault.isEmpty());
  EXPECT_EQ(gap.Problems.size(), 9u);
  // The history's last draw corrected in a dated file: by its balls the file has no place; by
  // the date the history keeps, it is placed, and the correction named.
  const TImport corrected = Import(
      u"Date,N1,N2,N3\n2024-06-08,5,20,27\n2024-06-10,8,20,25\n2024-06-12,9,19,29\n"_s, 3, 30);
  EXPECT_EQ(PlanAppend(history, corrected).Fault,
            u"The file has no draw numbers, and none of its draws is the history's last one (draw "
            u"4000: 8 20 24): give the number of its oldest draw."_s);
  const TAppendPlan dated = PlanAppend(history, corrected, {{4000, QDate(2024, 6, 10)}});
  EXPECT_EQ(Texts(dated.Problems),
            QStringList{u"draw 4000: the file has 8 20 25, the history 8 20 24 (a corrected "
                        u"result, or another lottery?)"_s});
  EXPECT_EQ(dated.NewCount, 1);
  EXPECT_EQ(ImportedDates(corrected, dated), (TDrawDates{{3999, QDate(2024, 6, 8)},
                                                         {4000, QDate(2024, 6, 10)},
                                                         {4001, QDate(2024, 6, 12)}}));
}

TEST(ImportChecks, RepeatedRowsAndAmbiguousPlacesAreRefused) {
  const TLanguageScope english(TLanguage::English);
  const TImport repeated = Import(
      u"Date,N1,N2,N3\n2024-06-01,1,2,3\n2024-06-08,4,5,6\n2024-06-08,4,5,6\n2024-06-15,7,8,9\n"_s,
      3, 9);
  EXPECT_EQ(Texts(repeated.Problems),
            QStringList{u"line 4: the same draw as line 3 (the same balls on the same date)"_s});
  EXPECT_FALSE(repeated.Writable());
  // The history's last draw fits the file at two places alike.
  const iArray2D periodic = {{1, 1, 2, 3}, {2, 4, 5, 6}};
  const TImport twice = Import(u"a,b,c\n1,2,3\n4,5,6\n1,2,3\n4,5,6\n7,8,9\n"_s, 3, 9,
                               {.Order = TImportOrder::OldestFirst});
  EXPECT_EQ(PlanAppend(periodic, twice).Fault,
            u"The file has no draw numbers, and its draws fit the history with its last draw at "
            u"line 3 and at line 5 alike: give the number of its oldest draw."_s);
}

TEST(ImportChecks, NoWriteGoesPastTheBoundsTheReaderReads) {
  const TLanguageScope english(TLanguage::English);
  iArray2D history;
  history.reserve(static_cast<size_t>(kMaxDrawRows));
  for (int i = 1; i < kMaxDrawRows; ++i) history.push_back({i, 1 + i % 2});
  const TImport two = Import(u"draw,ball\n1999999,2\n2000000,1\n2000001,2\n"_s, 1, 2);
  const TAppendPlan plan = PlanAppend(history, two);
  EXPECT_EQ(
      plan.Fault,
      u"The draws file would hold 2,000,001 draws, more than 2,000,000, the most this program "
      u"reads: nothing is written."_s);
  EXPECT_FALSE(CanWrite(two, plan));
  // The save itself refuses it too, before anything is written.
  history.push_back({kMaxDrawRows, 1});
  history.push_back({kMaxDrawRows + 1, 2});
  TLottery lottery;
  ASSERT_TRUE(lottery.ReadLotteryFromFileName(u"1x2 coin.txt"_s));
  TTestHost host;
  EXPECT_EQ(SaveDrawsTables(lottery, {&history}, u"/nonexistent/1x2 coin.txt"_s, host),
            TSaveOutcome::NotWritten);
  EXPECT_EQ(host.Messages,
            QStringList{u"The draws would take 2,000,001 lines, more than the 2,000,000 lines with "
                        u"numbers this program reads: nothing was written."_s});
}
