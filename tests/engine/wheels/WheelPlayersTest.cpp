// What players wheel with: key numbers on every ticket (checked by an independent count over
// the draws), the prize table's "at least t" read against a count of its own, the balance of
// the numbers over the tickets.
#include <gtest/gtest.h>

#include <bit>

#include "TestLanguage.h"
#include "engine/wheels/Wheel.h"
#include "engine/wheels/WheelKeys.h"
#include "engine/wheels/WheelReport.h"
#include "engine/wheels/WheelVerify.h"

using namespace Qt::StringLiterals;

namespace {

// Every set of `size` of the positions 0 … v - 1, as masks, in lexicographic order.
std::vector<TTicketMask> Sets(int v, int size) {
  std::vector<TTicketMask> sets;
  for (TTicketMask set = 0; set < (TTicketMask{1} << v); ++set)
    if (std::popcount(set) == size) sets.push_back(set);
  std::ranges::sort(sets, [](TTicketMask a, TTicketMask b) {
    const TTicketMask differ = a ^ b;  // the first position in one and not the other decides
    return (a & differ & -differ) != 0;
  });
  return sets;
}

// The m-sets holding every key that no ticket meets in t, counted set by set.
std::vector<TTicketMask> Missed(const TWheel& wheel, TTicketMask keys) {
  std::vector<TTicketMask> missed;
  for (const TTicketMask set : Sets(wheel.V, wheel.M)) {
    if ((set & keys) != keys) continue;
    bool met = false;
    for (const TTicketMask ticket : wheel.Tickets) met |= std::popcount(set & ticket) >= wheel.T;
    if (!met) missed.push_back(set);
  }
  return missed;
}

TWheelGenerateParams Search(const TWheel& shape) {
  TWheelGenerateParams params{shape.V, shape.K, shape.T, shape.M};
  params.Seed = 5;
  params.Threads = 1;
  params.MaxSteps = 50'000;
  return params;
}

const iArray kNine = {2, 5, 7, 11, 13, 19, 23, 29, 31};

}  // namespace

TEST(WheelKeys, EveryDrawHoldingTheKeysMeetsATicket) {
  // 9 numbers, keys 7 and 19, tickets of 5, "3 if 4": the wheel of the other 7, "1 if 2".
  const TWheelKeys keys = ParseWheelKeys(u"19, 7", kNine, 5, 4);
  ASSERT_EQ(keys.Fault, QString());
  EXPECT_EQ(keys.Numbers, (iArray{7, 19}));
  EXPECT_EQ(keys.Positions, TicketOf({3, 6}));
  const TWheel others = OthersShape(9, 5, 3, 4, keys.Positions);
  EXPECT_EQ((std::array{others.V, others.K, others.T, others.M}), (std::array{7, 3, 1, 2}));
  const TWheelGenerateResult result = GenerateWithKeys(Search(others), keys.Positions, {{3, 4}});
  ASSERT_TRUE(result.Wheel);
  const TWheel& wheel = *result.Wheel;
  EXPECT_EQ((std::array{wheel.V, wheel.K, wheel.T, wheel.M}), (std::array{9, 5, 3, 4}));
  for (const TTicketMask ticket : wheel.Tickets) {
    EXPECT_EQ(std::popcount(ticket), 5);
    EXPECT_EQ(ticket & keys.Positions, keys.Positions);
  }
  EXPECT_TRUE(Missed(wheel, keys.Positions).empty());
  const TWheelCheck check = VerifyWithKeys(wheel, keys.Positions, 1);
  EXPECT_TRUE(check.Holds);
  EXPECT_EQ(check.Subsets, 21);  // the 4-sets holding both keys: C(7, 2)
  EXPECT_EQ(KeysMissingFault(wheel, keys), QString());
  // Without a ticket the count and the check agree on the sets missed and the first of them.
  TWheel short1 = wheel;
  short1.Tickets.pop_back();
  const std::vector<TTicketMask> missed = Missed(short1, keys.Positions);
  const TWheelCheck failing = VerifyWithKeys(short1, keys.Positions, 1);
  ASSERT_FALSE(missed.empty());
  EXPECT_EQ(failing.Failing, std::ssize(missed));
  EXPECT_EQ(failing.FirstFailing, missed.front());
  EXPECT_FALSE(failing.Holds);
  // Without the keys the wheel promises nothing of the kind: some 4-set is missed.
  EXPECT_FALSE(Missed(wheel, 0).empty());
}

TEST(WheelKeys, KeysThatHoldTheGuaranteeAloneMakeOneTicket) {
  // Three keys and "3 if 5": a draw holding them holds 3 on any ticket.
  const TWheelKeys keys = ParseWheelKeys(u"2 5 7", kNine, 6, 5);
  ASSERT_EQ(keys.Fault, QString());
  const TWheel others = OthersShape(9, 6, 3, 5, keys.Positions);
  EXPECT_LE(others.T, 0);
  EXPECT_EQ(KeyedLowerBound(9, 6, 3, 5, keys.Positions), 1);
  const TWheelGenerateResult result = GenerateWithKeys(Search(others), keys.Positions, {{3, 5}});
  ASSERT_TRUE(result.Wheel);
  ASSERT_EQ(result.Wheel->Tickets.size(), 1u);
  EXPECT_EQ(std::popcount(result.Wheel->Tickets.front()), 6);
  EXPECT_TRUE(Missed(*result.Wheel, keys.Positions).empty());
  EXPECT_TRUE(VerifyWithKeys(*result.Wheel, keys.Positions, 1).Holds);
}

TEST(WheelKeys, EveryGuaranteeIsMadeAndCheckedWhicheverComesFirst) {
  // 12 numbers, keys 1 2 3 on tickets of 6: the keys alone hold "3 if 4"; "4 if 6" needs the
  // other nine numbers' wheel "1 if 3". Either order makes that wheel, and both guarantees are
  // checked: counted set by set, and by the checks the report shows.
  const iArray twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const TWheelKeys keys = ParseWheelKeys(u"1 2 3", twelve, 6, 4);
  ASSERT_EQ(keys.Fault, QString());
  const std::vector<TWheelGuarantee> orders[] = {{{3, 4}, {4, 6}}, {{4, 6}, {3, 4}}};
  for (const std::vector<TWheelGuarantee>& asked : orders) {
    const std::string name = WheelGuaranteesText(asked).toStdString();
    const TWheelGenerateParams others = OthersParams(12, 6, asked, keys.Positions);
    EXPECT_EQ((std::array{others.V, others.K, others.T, others.M}), (std::array{9, 3, 1, 3}))
        << name;
    EXPECT_TRUE(others.Also.empty()) << name;
    const TWheelGenerateResult result = GenerateWithKeys(
        Search({others.V, others.K, others.T, others.M, {}}), keys.Positions, asked);
    ASSERT_TRUE(result.Wheel) << name;
    const TWheel& wheel = *result.Wheel;
    EXPECT_EQ((std::array{wheel.T, wheel.M}), (std::array{asked[0].T, asked[0].M})) << name;
    for (const auto& [t, m] : asked) {
      const TWheel each{wheel.V, wheel.K, t, m, wheel.Tickets};
      EXPECT_TRUE(Missed(each, keys.Positions).empty()) << name << ": " << t << " if " << m;
    }
    EXPECT_TRUE(result.Check.Holds) << name;
    ASSERT_EQ(result.AlsoChecks.size(), 1u) << name;
    EXPECT_EQ(result.AlsoChecks[0].first, asked[1]) << name;
    EXPECT_TRUE(result.AlsoChecks[0].second.Holds) << name;
    EXPECT_EQ(result.LowerBound, KeyedLowerBound(12, 6, 4, 6, keys.Positions)) << name;
    // Both verdicts said, none stopped; minimal only when as small as the higher bound.
    TWheelShown shown{&wheel, twelve, result.Check, {}, {}, false, keys.Positions};
    shown.Also = result.AlsoChecks;
    TReportPane pane;
    In(u"eng"_s, [&] { WriteWheelReport(shown, u'.', pane); });
    const QString text = pane.Text();
    EXPECT_EQ(text.count(u"The guarantee holds for the draws holding the keys"_s), 2) << name;
    EXPECT_FALSE(text.contains(u"stopped"_s)) << text.toStdString();
    EXPECT_EQ(text.contains(u"proven minimal"_s), std::ssize(wheel.Tickets) == result.LowerBound)
        << text.toStdString();
  }
}

TEST(WheelKeys, BadKeysAreRefusedAndSayWhy) {
  struct TCase {
    const char16_t* Keys;
    int K, M;
    const char16_t* Fault;
  };
  const TCase cases[] = {
      {u"", 5, 4, u""},  // no keys: the plain wheel
      {u"7 8", 5, 4, u"The key 8 is not among the chosen numbers."},
      {u"7 19 7", 5, 4, u"The key 7 is given twice."},
      {u"7 x", 5, 4,
       u"The key numbers hold \"x\": give the keys as whole numbers parted by blanks or commas."},
      {u"0", 5, 4,
       u"The key numbers hold \"0\": give the keys as whole numbers parted by blanks or commas."},
      {u"2 .. 7", 5, 4,
       u"The key numbers hold \"..\": give the keys as whole numbers parted by blanks or commas."},
      {u"2 5 7 11 13", 5, 5,
       u"5 keys leave no room on tickets of 5 numbers: give fewer keys than a ticket holds."},
      {u"2 5 7", 5, 2, u"3 keys cannot all be among 2 drawn balls: give at most m keys."},
  };
  for (const TCase& c : cases) {
    const TWheelKeys keys =
        In(u"eng"_s, [&] { return ParseWheelKeys(QString::fromUtf16(c.Keys), kNine, c.K, c.M); });
    EXPECT_EQ(keys.Fault, QString::fromUtf16(c.Fault)) << QString::fromUtf16(c.Keys).toStdString();
    if (!keys.Fault.isEmpty()) {
      EXPECT_EQ(keys.Positions, TTicketMask{0});
    }
  }
  // A wheel read with keys its tickets lack is named by its first such ticket.
  const TWheel wheel{9, 5, 3, 4, {TicketOf({1, 3, 6, 8, 9}), TicketOf({2, 3, 4, 5, 9})}};
  const TWheelKeys keys = ParseWheelKeys(u"7 19", kNine, 5, 4);
  EXPECT_EQ(In(u"eng"_s, [&] { return KeysMissingFault(wheel, keys); }),
            u"Ticket 2 lacks the key 19: with keys, every ticket holds every key."_s);
}

TEST(WheelPrizes, TheLeastTicketsWithTOrMoreAgreeWithACountOfTheirOwn) {
  // "4 if 5" (each exact level's least is 0 there: only "t or more" shows the guarantee),
  // "3 if 4", "2 if 2", and a wheel with keys: over the draws holding them.
  struct TCase {
    TWheel Shape;
    TTicketMask Keys;
  };
  const TCase cases[] = {{{9, 5, 4, 5, {}}, 0},
                         {{10, 5, 3, 4, {}}, 0},
                         {{8, 3, 2, 2, {}}, 0},
                         {{9, 5, 3, 4, {}}, TicketOf({3, 6})}};
  for (const TCase& c : cases) {
    const TWheel others = OthersShape(c.Shape.V, c.Shape.K, c.Shape.T, c.Shape.M, c.Keys);
    const auto result = GenerateWithKeys(Search(others), c.Keys, {{c.Shape.T, c.Shape.M}});
    ASSERT_TRUE(result.Wheel) << c.Shape.V;
    const TWheel& wheel = *result.Wheel;
    const std::vector<TPrizeRow> table = PrizeTable(wheel, wheel.V, 1, nullptr, c.Keys);
    ASSERT_FALSE(table.empty());
    for (const TPrizeRow& row : table) {
      int64_t least = -1, sets = 0;
      for (const TTicketMask set : Sets(wheel.V, row.Drawn)) {
        if ((set & c.Keys) != c.Keys) continue;
        int64_t wins = 0;
        for (const TTicketMask ticket : wheel.Tickets)
          wins += std::popcount(set & ticket) >= wheel.T;
        least = least < 0 ? wins : std::min(least, wins);
        ++sets;
      }
      EXPECT_EQ(row.Sets, sets) << c.Shape.V << " j " << row.Drawn;
      EXPECT_EQ(row.LeastWins, least) << c.Shape.V << " j " << row.Drawn;
      if (row.Drawn >= wheel.M) {
        EXPECT_GE(row.LeastWins, 1) << c.Shape.V << " j " << row.Drawn;
      }
    }
  }
}

TEST(WheelReport, KeysAndTheBalanceInWords) {
  const TWheel wheel{
      9,
      5,
      3,
      4,
      {TicketOf({1, 3, 4, 5, 6}), TicketOf({2, 3, 6, 7, 8}), TicketOf({3, 6, 8, 9, 1})}};
  EXPECT_EQ(PositionCounts(wheel), (std::vector<int64_t>{2, 1, 3, 1, 1, 3, 1, 2, 1}));
  TWheelShown shown{&wheel, kNine,           VerifyWithKeys(wheel, TicketOf({3, 6}), 1), {}, {},
                    false,  TicketOf({3, 6})};
  TReportPane pane;
  In(u"eng"_s, [&] { WriteWheelReport(shown, u'.', pane); });
  QString text = pane.Text();
  EXPECT_TRUE(
      text.contains(u"Keys 7 and 19 are on every ticket: the guarantee holds for the "
                    "draws holding both keys.\n"_s))
      << text.toStdString();
  EXPECT_TRUE(
      text.contains(u"The guarantee holds for the draws holding the keys: each of the 21 "
                    "sets of 4 chosen numbers holding them meets a ticket in 3 or more."_s))
      << text.toStdString();
  EXPECT_TRUE(
      text.contains(u"Tickets holding each number: the counts of the numbers besides the "
                    "keys differ by at most 1.\n"
                    "    2: 2    5: 1    7: 3   11: 1   13: 1   19: 3   23: 1   29: 2   "
                    "31: 1"_s))
      << text.toStdString();
  // One key, three: each said in its words; no keys: the plain balance.
  shown.Keys = TicketOf({3});
  In(u"eng"_s, [&] { WriteWheelReport(shown, u'.', pane); });
  EXPECT_TRUE(pane.Text().contains(
      u"Key 7 is on every ticket: the guarantee holds for the draws holding it.\n"_s));
  shown.Keys = TicketOf({1, 3, 6});
  In(u"eng"_s, [&] { WriteWheelReport(shown, u'.', pane); });
  EXPECT_TRUE(
      pane.Text().contains(u"Keys 2, 7 and 19 are on every ticket: the guarantee holds for "
                           "the draws holding all 3 keys.\n"_s));
  shown.Keys = 0;
  In(u"eng"_s, [&] { WriteWheelReport(shown, u'.', pane); });
  text = pane.Text();
  EXPECT_TRUE(text.contains(u"Tickets holding each number: the counts differ by at most 2.\n"_s))
      << text.toStdString();
  EXPECT_FALSE(text.contains(u"Key"_s));
}
