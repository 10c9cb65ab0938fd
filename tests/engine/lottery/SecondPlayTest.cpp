// The second pool's balls played with the main pool's tickets: every ticket with each ball
// (or set of K2) or the sets in turn, the counts, the texts, and the balls refused.
#include <gtest/gtest.h>

#include "TestLanguage.h"
#include "engine/lottery/SecondPlay.h"

using namespace Qt::StringLiterals;

namespace {

// Three tickets of three main-pool balls each; every case plays these, so a count of 3 means each
// ticket is played once.
const iArray2D kTickets = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

// One case: the pool as K2 balls of N2, the text typed, the way of play, and the expected count
// and rows, each row a ticket with its second-pool balls appended.
struct TPlayCase {
  TSecondPool Pool;
  QString Balls;
  TSecondPlay Play;
  int64_t Count;
  iArray2D Played;
};

}  // namespace

TEST(SecondPlay, EveryAndCycleWithOneAndTwoBalls) {
  using enum TSecondPlay;
  // Every pairs each ticket with each chosen set, so "9 4" gives 3 × 2 = 6 rows with the balls
  // ascending, 4 before 9. Cycle gives ticket i the set at i modulo their number: 4, 9, 4. "1 .. 5
  // 26" chooses six balls, but three tickets take only 1, 2 and 3. For two of 12, "3 5 8" makes
  // C(3, 2) = 3 sets, giving 9 rows under Every. "3 5 8 11" makes 6 sets, of which the tickets
  // take the first three.
  const TPlayCase cases[] = {
      // Nothing chosen: the tickets as they are.
      {{1, 26}, u""_s, Every, 3, kTickets},
      {{1, 26},
       u"9 4"_s,
       Every,
       6,
       {{1, 2, 3, 4}, {1, 2, 3, 9}, {4, 5, 6, 4}, {4, 5, 6, 9}, {7, 8, 9, 4}, {7, 8, 9, 9}}},
      {{1, 26}, u"9, 4"_s, Cycle, 3, {{1, 2, 3, 4}, {4, 5, 6, 9}, {7, 8, 9, 4}}},
      {{1, 26}, u"1 .. 5 26"_s, Cycle, 3, {{1, 2, 3, 1}, {4, 5, 6, 2}, {7, 8, 9, 3}}},
      // Two of 12: the sets of two of the chosen, lexicographic.
      {{2, 12},
       u"3 5 8"_s,
       Every,
       9,
       {{1, 2, 3, 3, 5},
        {1, 2, 3, 3, 8},
        {1, 2, 3, 5, 8},
        {4, 5, 6, 3, 5},
        {4, 5, 6, 3, 8},
        {4, 5, 6, 5, 8},
        {7, 8, 9, 3, 5},
        {7, 8, 9, 3, 8},
        {7, 8, 9, 5, 8}}},
      {{2, 12}, u"3 5 8 11"_s, Cycle, 3, {{1, 2, 3, 3, 5}, {4, 5, 6, 3, 8}, {7, 8, 9, 3, 11}}},
  };
  for (const TPlayCase& c : cases) {
    SCOPED_TRACE(c.Balls.toStdString());
    // A text is either read into a choice or refused with a Fault; an empty Fault means it was
    // accepted.
    const TSecondChoiceRead read = ReadSecondChoice(c.Balls, c.Pool, c.Play);
    ASSERT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
    // PlayedCount works from the number of tickets alone, and it must agree with the rows that
    // PlaySecondPool builds.
    EXPECT_EQ(PlayedCount(std::ssize(kTickets), read.Choice), c.Count);
    EXPECT_EQ(PlaySecondPool(kTickets, read.Choice), c.Played);
  }
  // Every ball of a 2-of-12 pool: C(12, 2) sets.
  const TSecondChoice all = ReadSecondChoice(u"1 .. 12"_s, {2, 12}, Every).Choice;
  EXPECT_EQ(all.Sets.size(), 66u);
  // Under Every, 66 sets for each of a million tickets make 66,000,000 rows.
  EXPECT_EQ(PlayedCount(1'000'000, all), 66'000'000);
}

TEST(SecondPlay, TheCountOfTicketsSaysWhatItAssumes) {
  // Reads the balls and writes the count text under the given language, so the thousands separator
  // follows it: a comma in English, a no-break space in Russian.
  const auto text = [](const QString& language, const QString& balls, TSecondPool pool,
                       TSecondPlay play, int64_t tickets) {
    return In(language,
              [&] { return PlayedCountText(tickets, ReadSecondChoice(balls, pool, play).Choice); });
  };
  // 20 tickets with each of 3 balls give 60. Under Cycle a single ticket stays 1, and 1,000
  // tickets with 3 sets of 2 give 3,000.
  EXPECT_EQ(text(u"eng"_s, u"4 9 17"_s, {1, 26}, TSecondPlay::Every, 20),
            u"Tickets played: 60, each main-pool combination with each of the 3 second-pool "
            u"balls (4 9 17)."_s);
  EXPECT_EQ(text(u"eng"_s, u"4 9 17"_s, {1, 26}, TSecondPlay::Cycle, 1),
            u"Tickets played: 1, the main-pool combinations taking the 3 second-pool balls "
            u"(4 9 17) in turn."_s);
  EXPECT_EQ(text(u"eng"_s, u"3 5 8"_s, {2, 12}, TSecondPlay::Every, 1'000),
            u"Tickets played: 3,000, each main-pool combination with each of the 3 sets of 2 "
            u"second-pool balls (of 3 5 8)."_s);
  EXPECT_EQ(text(u"rus"_s, u"4 9 17"_s, {1, 26}, TSecondPlay::Every, 7),
            u"Билетов в игре: 21, каждая комбинация основного барабана с каждым из шаров второго "
            u"барабана (4 9 17; их 3)."_s);
  EXPECT_EQ(
      text(u"rus"_s, u"3 5 8"_s, {2, 12}, TSecondPlay::Cycle, 4'000),
      u"Билетов в игре: 4\u00A0000, комбинации основного барабана берут по очереди наборы из 2 "
      u"шаров второго барабана (из 3 5 8; наборов: 3)."_s);
}

// Each case is refused in both languages: a ball with no second pool, balls outside 1 … N2, a text
// that is not a number, fewer balls than K2, and too many sets.
TEST(SecondPlay, BallsRefusedWithTheReasonInBothLanguages) {
  struct TBad {
    QString Balls;
    TSecondPool Pool;
    QString English, Russian;
  };
  // In the last case, C(200, 4) = 200 × 199 × 198 × 197 / 24 = 64,684,950 sets, which is above the
  // limit of 10,000.
  const TBad cases[] = {
      {u"4"_s,
       {},
       u"This game has no second pool: no second-pool balls can be played with it (a "
       u"draws file named as \"5x69+1x26 powerball.txt\" has one)."_s,
       u"У этой игры нет второго барабана: шары второго барабана с ней не играются (он есть у "
       u"файла "
       u"тиражей с именем вида \"5x69+1x26 powerball.txt\")."_s},
      {u"4 27"_s,
       {1, 26},
       u"The second-pool balls hold \"27\": give whole numbers 1 … 26 parted by blanks or "
       u"commas, and ranges as \"1 .. 10\"."_s,
       u"В шарах второго барабана есть \"27\": дайте целые числа 1 … 26 через пробелы или "
       u"запятые, а диапазоны как \"1 .. 10\"."_s},
      {u"0"_s,
       {1, 26},
       u"The second-pool balls hold \"0\": give whole numbers 1 … 26 parted by blanks or "
       u"commas, and ranges as \"1 .. 10\"."_s,
       u"В шарах второго барабана есть \"0\": дайте целые числа 1 … 26 через пробелы или "
       u"запятые, а диапазоны как \"1 .. 10\"."_s},
      {u"red"_s,
       {1, 26},
       u"The second-pool balls hold \"red\": give whole numbers 1 … 26 parted by blanks or "
       u"commas, and ranges as \"1 .. 10\"."_s,
       u"В шарах второго барабана есть \"red\": дайте целые числа 1 … 26 через пробелы или "
       u"запятые, а диапазоны как \"1 .. 10\"."_s},
      {u"7"_s,
       {2, 12},
       u"Choose 2 second-pool balls or more: a ticket plays 2 of them."_s,
       u"Шаров второго барабана должно быть не меньше 2: билет играет 2 из них."_s},
      {u"1 .. 200"_s,
       {4, 200},
       u"The chosen second-pool balls make 64,684,950 sets of 4, more than 10,000: choose "
       u"fewer balls."_s,
       u"Наборов из 4 выбранных шаров второго барабана — 64\u00A0684\u00A0950, больше 10\u00A0000: "
       u"выберите меньше шаров."_s},
  };
  for (const TBad& c : cases) {
    SCOPED_TRACE(c.Balls.toStdString());
    // English is read with Every and Russian with Cycle, so the same fault must come out whatever
    // the way of play.
    EXPECT_EQ(
        In(u"eng"_s, [&] { return ReadSecondChoice(c.Balls, c.Pool, TSecondPlay::Every).Fault; }),
        c.English);
    const TSecondChoiceRead read =
        In(u"rus"_s, [&] { return ReadSecondChoice(c.Balls, c.Pool, TSecondPlay::Cycle); });
    EXPECT_EQ(read.Fault, c.Russian);
    // A refused text leaves no choice made.
    EXPECT_FALSE(read.Choice.Chosen());
  }
  // Blank text chooses nothing, with a second pool or without.
  EXPECT_TRUE(ReadSecondChoice(u"  "_s, {}, TSecondPlay::Every).Fault.isEmpty());
}
