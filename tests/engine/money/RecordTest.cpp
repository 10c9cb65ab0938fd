// The record of played tickets: read and written back, refused line by line, checked against
// a history worked by hand and against the wheel history's counts, and against chance.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>
#include <span>

#include "LotteryFixtures.h"
#include "TestFiles.h"
#include "TestLanguage.h"
#include "engine/document/Chart.h"
#include "engine/money/RecordChange.h"
#include "engine/money/RecordCheck.h"
#include "engine/wheels/WheelReport.h"

using namespace Qt::StringLiterals;

namespace {

// Reads a record and checks its tickets against the lottery, the way a caller must before checking
// it. Each step reports through EXPECT, so a fault marks the test failed but still returns the
// record. The keno case below reads Entries[].Read after this call, so ReadRecordTickets is the
// step that fills each entry's read tickets. It returns an empty text when every ticket passes.
TTicketRecord Record(const QByteArray& text, const TLottery& lottery) {
  TRecordRead read = ReadTicketRecord(text);
  EXPECT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  EXPECT_EQ(ReadRecordTickets(read.Record, lottery), QString());
  return read.Record;
}

// Reads a prize table. A fault fails the test through EXPECT and still returns whatever table was
// read.
TPrizeTable Table(const QByteArray& json) {
  const TPrizeTableRead read = ReadPrizeTable(json);
  EXPECT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  return read.Table;
}

// Four draws of 6 of 49 and a record played on them by hand.
TLottery HandHistory() {
  // Each row is a draw number followed by that draw's balls. The fourth draw shares five balls
  // with the first, which gives the record its 4- and 5-match plays.
  return MakeLottery(6, 49,
                     {{1, 1, 2, 3, 4, 5, 6},
                      {2, 1, 2, 3, 10, 11, 12},
                      {3, 20, 21, 22, 23, 24, 25},
                      {4, 1, 2, 3, 4, 5, 40}});
}

// A head line, then three entries. The second lists its draws out of order, [4, 2]. A blank line
// precedes the third entry, whose draws 4 to 6 run past the four drawn, leaving draws 5 and 6
// waiting. The keys "owner" and "added" are ones the reader does not use, and the round trip
// checks they survive.
const QByteArray kHandRecord =
    R"({"lotrix_tickets": 1, "game": "6x49", "owner": "me"}
{"tickets": ["1 2 3 4 5 6"], "from": 1, "count": 3, "stake": 3, "added": "2026-12-14"}
{"tickets": ["1 2 3 4 10 11"], "draws": [4, 2], "stake": 2}

{"tickets": ["6 5 4 3 2 1"], "from": 4, "count": 3, "stake": 3}
)";

// The tiers pay by main matches only. The jackpot tier's amount comes from the call: the test
// passes 2000 to CheckRecord, and 2000 is what the 6-match play wins, not the table's 1000.
const QByteArray kHandTable = R"({"price": 3, "currency": "CAD", "jackpot": 1000, "tiers": [
  {"main": 6, "prize": "jackpot"}, {"main": 5, "prize": 500}, {"main": 4, "prize": 50},
  {"main": 3, "prize": 10}]})";

}  // namespace

// A read, then a write and a second read, must give back the same entries, head keys and unknown
// entry keys.
TEST(TicketRecord, ReadsAndWritesBackItsEntriesAndTheirOtherKeys) {
  const TRecordRead read = ReadTicketRecord(kHandRecord);
  ASSERT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  const TTicketRecord& record = read.Record;
  EXPECT_EQ(record.Game, u"6x49"_s);
  ASSERT_EQ(record.Entries.size(), 3u);
  // The "draws" list [4, 2] is read back sorted.
  EXPECT_EQ(record.Entries[1].Draws, (std::vector<int>{2, 4}));  // ascending
  EXPECT_EQ(record.Entries[2].Line, 5);                          // after the empty line
  EXPECT_EQ(record.Entries[0].Draws, (std::vector<int>{1, 2, 3}));
  // Plays are tickets times draws, summed over entries: 1×3 + 1×2 + 1×3.
  EXPECT_EQ(record.Plays(), 3 + 2 + 3);
  // Empty text is a new record: no entry and, by this use, no fault worth checking.
  EXPECT_EQ(ReadTicketRecord("").Record.Entries.size(), 0u);  // a new file

  // The written text uses the compact JSON form, with an object's keys in sorted order.
  const QByteArray text = TicketRecordText(record);
  const TRecordRead again = ReadTicketRecord(text);
  ASSERT_TRUE(again.Fault.isEmpty()) << again.Fault.toStdString();
  EXPECT_EQ(again.Record.Head[u"owner"_s].toString(), u"me"_s);
  ASSERT_EQ(again.Record.Entries.size(), record.Entries.size());
  for (size_t e = 0; e < record.Entries.size(); ++e) {
    const TRecordEntry &a = record.Entries[e], &b = again.Record.Entries[e];
    EXPECT_EQ(a.Tickets, b.Tickets);
    EXPECT_EQ(a.Draws, b.Draws);
    EXPECT_EQ(a.Stake, b.Stake);
    EXPECT_EQ(a.Document, b.Document);
  }
  // An entry's unread keys are kept in its Document and come back on the second read.
  EXPECT_EQ(again.Record.Entries[0].Document[u"added"_s].toString(), u"2026-12-14"_s);
  // Writing the re-read record gives the same bytes, so the written form is a fixed point.
  EXPECT_EQ(TicketRecordText(again.Record), text);
  // Draws are written sorted, and keys alphabetically, so "count" comes before "from".
  EXPECT_TRUE(text.contains(R"("draws":[2,4])"));
  EXPECT_TRUE(text.contains(R"("count":3,"from":1)"));
}

TEST(TicketRecord, BadLinesAreRefusedWithTheirNumberAndReason) {
  const QByteArray head = R"({"lotrix_tickets": 1, "game": "6x49"})"
                          "\n";
  // One entry of 101 tickets over 100000 draws plays 10,100,000 tickets, past the 10,000,000
  // limit, while each of its fields is in range.
  QByteArray many = R"({"stake": 1, "from": 1, "count": 100000, "tickets": [)";
  for (int t = 0; t < 101; ++t) many += (t > 0 ? "," : "") + QByteArray(R"("1 2 3 4 5 6")");
  many += "]}";
  struct TCase {
    QByteArray Text;
    QString Fault;  // the whole text, or its beginning when it ends in "…"
  };
  const TCase cases[] = {
      {R"({"game": "6x49"})",
       u"Line 1: a record of tickets begins with {\"lotrix_tickets\": 1, \"game\": …}."_s},
      {"\n\n" + head + "\n[1]", u"Line 5: a line is a JSON object {…}."_s},
      {head + R"({"tickets": )", u"Line 2: …"_s},
      {head + R"({"tickets": [], "from": 1, "stake": 1})",
       u"Line 2: an entry needs \"tickets\": a list of tickets."_s},
      {head + R"({"tickets": [3], "from": 1, "stake": 1})",
       u"Line 2: a ticket is a text of its balls, such as \"3 7 19 22 31 40\"."_s},
      {head + R"({"tickets": [" "], "from": 1, "stake": 1})", u"Line 2: a ticket is a text …"_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "from": 1})",
       u"Line 2: \"stake\" is the amount paid for a ticket in a draw, 0 to 1,000,000,000,000."_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "from": 1, "stake": -1})",
       u"Line 2: \"stake\" is …"_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "stake": 1})",
       u"Line 2: an entry needs \"from\" (its first draw) or \"draws\" (a list)."_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "from": 1.5, "stake": 1})",
       u"Line 2: an entry needs \"from\" …"_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "from": 1, "count": 0, "stake": 1})",
       u"Line 2: \"count\" is a whole number of draws, 1 or more."_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "from": 1, "count": 100001, "stake": 1})",
       u"Line 2: an entry plays 1 to 100000 draws."_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "from": )" + QByteArray::number(kMaxDrawNumber) +
           R"(, "count": 2, "stake": 1})",
       u"Line 2: its draws run past draw %1."_s.arg(kMaxDrawNumber)},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "draws": [], "stake": 1})",
       u"Line 2: \"draws\" is a list of 1 to 100000 draw numbers."_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "draws": [1, "2"], "stake": 1})",
       u"Line 2: \"draws\" holds something other than a draw number."_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "draws": [0], "stake": 1})",
       u"Line 2: \"draws\" holds something other than a draw number."_s},
      {head + R"({"tickets": ["1 2 3 4 5 6"], "draws": [3, 1, 3], "stake": 1})",
       u"Line 2: \"draws\" lists a draw twice."_s},
      {head + "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 1, \"stake\": 1}\n" + many,
       u"Line 3: the record plays more than 10000000 tickets in all."_s},
  };
  // An expected fault ending in "…" is matched as a prefix with that one character chopped. Others
  // must match whole, even when "…" appears inside them, as in the first case.
  for (const TCase& c : cases) {
    const QString fault = ReadTicketRecord(c.Text).Fault;
    if (c.Fault.endsWith(u'…'))
      EXPECT_TRUE(fault.startsWith(c.Fault.chopped(1)))
          << c.Text.left(100).toStdString() << "\n -> " << fault.toStdString();
    else
      EXPECT_EQ(fault, c.Fault) << c.Text.left(100).toStdString();
  }
  // Against a game: the record's own game, and each ticket's balls.
  const TLottery lottery = HandHistory();
  // The game is read from a file-name style key; its messages below show a second pool of 1 ball
  // of 26 after the 5 main balls of 69.
  TLottery powerball;
  ASSERT_TRUE(powerball.ReadLotteryFromFileName(u"5x69+1x26"_s));
  // Builds a record with no "game" key, so the faults that come back concern only the ticket's
  // balls.
  const auto entry = [](const QByteArray& ticket) -> QByteArray {
    return "{\"lotrix_tickets\": 1}\n{\"tickets\": [\"" + ticket +
           "\"], \"from\": 1, \"stake\": 1}";
  };

  // Game refers to a lottery, so it must outlive the cases; both lotteries are locals declared
  // above.
  struct TGameCase {
    const TLottery& Game;
    QByteArray Text;
    QString Fault;
  };
  // "1 2 2 3" has fewer balls than a draw, so it is read as a keno ticket of 4 spots, and the
  // repeated 2 then fails it. "x y" yields no ball at all.
  const TGameCase games[] = {
      {lottery, R"({"lotrix_tickets": 1, "game": "5x36"})",
       u"The record is of 5x36; these draws are 6x49."_s},
      {lottery, entry("1 2 3 4 5 50"),
       u"Line 2: Ticket 1 (\"1 2 3 4 5 50\") holds the ball 50, outside 1 … 49 of this lottery: "
       "the tickets are refused."_s},
      {lottery, entry("1 2 3 4 5 6 7"),
       u"Line 2: the ticket \"1 2 3 4 5 6 7\" has 7 main balls; a ticket of 6 of 49 has 6."_s},
      {lottery, entry("1 2 3 4 5 5"), u"Line 2: the ticket \"1 2 3 4 5 5\" names a ball twice."_s},
      {lottery, entry("1 2 2 3"), u"Line 2: Ticket 1 (\"1 2 2 3\") is not of 4 spots …"_s},
      {lottery, entry("x y"), u"Line 2: the ticket \"x y\" holds no balls."_s},
      {powerball, entry("1 2 3 + 4"),
       u"Line 2: the ticket \"1 2 3 + 4\" has 3 main balls; a ticket of 5 of 69 + 1 of 26 has "
       "5."_s},
      {powerball, entry("1 2 3 4 5 + 4 4"),
       u"Line 2: the ticket \"1 2 3 4 5 + 4 4\" has 2 second-pool balls; a ticket of 5 of 69 + "
       "1 of 26 has 1."_s},
  };
  // The text itself must read cleanly; the fault comes only from checking the tickets against the
  // game.
  for (const TGameCase& c : games) {
    TRecordRead read = ReadTicketRecord(c.Text);
    ASSERT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
    const QString fault = ReadRecordTickets(read.Record, c.Game);
    if (c.Fault.endsWith(u'…'))
      EXPECT_TRUE(fault.startsWith(c.Fault.chopped(1))) << fault.toStdString();
    else
      EXPECT_EQ(fault, c.Fault) << c.Text.toStdString();
  }
  // Fewer balls than a draw holds make a keno ticket of that many spots.
  TTicketRecord keno = Record(head + R"({"tickets": ["7 1 3"], "from": 1, "stake": 1})", lottery);
  EXPECT_EQ(keno.Entries[0].Read[0].Spots, 3);
  EXPECT_EQ(keno.Entries[0].Read[0].Main.size(), 3u);
}

// Per play, the cost is the entry's stake, and the win is the tier prize for the main matches.
TEST(RecordCheck, CostWonAndNetOfAHistoryWorkedByHand) {
  const TLottery lottery = HandHistory();
  const TTicketRecord record = Record(kHandRecord, lottery);
  const TPrizeTable table = Table(kHandTable);
  // Entry 1 (stake 3): 6, 3 and 0 matches in draws 1 … 3; entry 2 (stake 2): 5 in draw 2 and
  // 4 in draw 4; entry 3 (stake 3): 5 in draw 4, draws 5 and 6 waiting.
  QStringList csv;  // the plays as the check hands them on
  // The callback receives each play as it is checked, and RecordCsvLine turns it into a line of
  // text.
  const TRecordCheck check =
      CheckRecord(record, lottery, &table, 2000, kBandSeed,
                  [&](const TPlay& play) { csv << RecordCsvLine(record, play, true); });
  // Only played draws count as tickets: 3 + 2 + 1. The third entry's draws 5 and 6 are not yet
  // drawn.
  EXPECT_EQ(check.Tickets, 6);
  // 3 + 3 + 3 + 2 + 2 + 3 = 16: a waiting draw costs nothing yet.
  EXPECT_DOUBLE_EQ(check.Cost, 3 * 3 + 2 * 2 + 3);
  // Wins, in order: the jackpot, 3 matches in draw 2, 5 matches in draw 2, 4 matches in draw 4,
  // and 5 matches in draw 4; 3060 in all.
  EXPECT_DOUBLE_EQ(check.Won, 2000 + 10 + 500 + 50 + 500);
  EXPECT_DOUBLE_EQ(check.Net, check.Won - check.Cost);
  std::vector<std::tuple<int, int, int64_t, double>> byTier;
  for (const TClassTotal& total : check.ByTier)
    byTier.emplace_back(total.Spots, total.Main, total.Count, total.Won);
  // Tiers are listed by main matches from high to low, with Spots 0 for non-keno tickets. The two
  // 5-match plays add to 1000. The 0-match play of draw 3 has its own row with no win.
  EXPECT_EQ(byTier,
            (std::vector<std::tuple<int, int, int64_t, double>>{
                {0, 6, 1, 2000}, {0, 5, 2, 1000}, {0, 4, 1, 50}, {0, 3, 1, 10}, {0, 0, 1, 0}}));
  // One waiting row per entry with undrawn draws, holding its record line, how many draws wait and
  // the first one.
  ASSERT_EQ(check.Waiting.size(), 1u);
  EXPECT_EQ(check.Waiting[0].Line, 5);
  EXPECT_EQ(check.Waiting[0].Draws, 2);
  EXPECT_EQ(check.Waiting[0].FirstDraw, 5);
  EXPECT_TRUE(check.Priced);
  EXPECT_NE(check.Method, TBandMethod::None);
  // The curve ends at the last drawn draw, where its running net equals the total.
  EXPECT_EQ(check.Curve.back().Draw, 4);
  EXPECT_DOUBLE_EQ(check.Curve.back().Net, check.Net);

  // Without a table: the same matches, the cost, no prizes and no band.
  const TRecordCheck bare = CheckRecord(record, lottery, nullptr, 0);
  EXPECT_EQ(bare.ByTier.size(), check.ByTier.size());
  EXPECT_DOUBLE_EQ(bare.Cost, check.Cost);
  EXPECT_EQ(bare.Won, 0);
  EXPECT_FALSE(bare.Priced);
  EXPECT_EQ(bare.Method, TBandMethod::None);
  ASSERT_EQ(csv.size(), 6);
  // The first field is the draw and the second the entry's record line; then the ticket, its
  // matches, a 0 column, the win and the stake.
  EXPECT_EQ(csv.front(), u"1,2,\"1 2 3 4 5 6\",6,0,2000.00,3.00\n"_s);
  EXPECT_EQ(csv.back(), u"4,5,\"6 5 4 3 2 1\",5,0,500.00,3.00\n"_s);
}

TEST(RecordCheck, MatchesAreThoseOfTheWheelHistoryForTheSameTicketsAndDraws) {
  struct TCase {
    int K, N, Spots;
  };
  // Covers two plain games and a keno of 20 of 80 played with 5-spot tickets.
  for (const TCase c : {TCase{6, 49, 0}, TCase{20, 80, 5}, TCase{5, 36, 0}}) {
    const TLottery lottery = RandomLottery(c.K, c.N, 300, 11);
    // Keno tickets have Spots balls; otherwise a ticket has the game's K balls.
    const int size = c.Spots > 0 ? c.Spots : c.K;
    const TLottery tickets = RandomLottery(size, c.N, 9, 5);  // nine random tickets
    TTicketRecord record{GameKey(lottery), {}, {}};
    TRecordEntry entry{{}, {}, 1};
    iArray2D played;
    // Each row's first value is its draw number, so the ticket's balls start one past it.
    for (const iArray& row : tickets.Tirazhi) {
      played.emplace_back(row.begin() + 1, row.end());
      QStringList balls;
      for (const int32_t ball : played.back()) balls << QString::number(ball);
      entry.Tickets << balls.join(u' ');
    }
    // Draws 101 to 300, 200 in all, the same span given to WheelHistory below.
    for (int draw = 101; draw <= 300; ++draw) entry.Draws.push_back(draw);
    record.Entries.push_back(entry);
    ASSERT_EQ(ReadRecordTickets(record, lottery), QString());
    // Indexed directly by draw number, so 301 slots cover draws up to 300.
    std::vector<int> best(301);  // each draw's best ticket
    const TRecordCheck check =
        CheckRecord(record, lottery, nullptr, 0, kBandSeed, [&](const TPlay& play) {
          // Keeps, per draw, the highest main-match count of the nine tickets.
          best[static_cast<size_t>(play.Draw)] =
              std::max(best[static_cast<size_t>(play.Draw)], play.Main);
        });
    const TWheelHistory history = WheelHistory(lottery, played, size, 1, {101, 300, c.Spots});
    // ByTier lists only the tiers it has. Counts spreads them over 0 to size matches, with zeros
    // elsewhere, to compare with the wheel history's full vector.
    std::vector<int64_t> counts(static_cast<size_t>(size) + 1);
    for (const TClassTotal& total : check.ByTier)
      counts[static_cast<size_t>(total.Main)] = total.Count;
    EXPECT_EQ(counts, history.TotalWins) << c.K << " of " << c.N << ", spots " << c.Spots;
    ASSERT_EQ(history.Draws.size(), 200u);
    for (const TWheelHistoryDraw& draw : history.Draws)
      EXPECT_EQ(best[static_cast<size_t>(draw.Draw)], draw.Best) << "draw " << draw.Draw;
  }
}

TEST(RecordCheck, ExactAndSimulatedBandsAgreeWhereBothApply) {
  // Two tickets of 5 of 36, 200 plays each: one after the other (a ticket a draw: the exact
  // convolution) or side by side (two in a draw: simulated histories). The tickets share no
  // ball, so the two laws of the net differ only by the slight dependence within a draw. Small
  // whole prizes keep the exact law's values few.
  const TLottery lottery = RandomLottery(5, 36, 400, 3);
  const TPrizeTable table = Table(R"({"price": 2, "currency": "EUR", "jackpot": 20, "tiers": [
    {"main": 5, "prize": "jackpot"}, {"main": 4, "prize": 10}, {"main": 3, "prize": 3},
    {"main": 2, "prize": 1}]})");
  const QByteArray head = R"({"lotrix_tickets": 1, "game": "5x36"})"
                          "\n";
  const TTicketRecord apart =
      Record(head + R"({"tickets": ["1 2 3 4 5"], "from": 1, "count": 200, "stake": 2}
{"tickets": ["6 7 8 9 10"], "from": 201, "count": 200, "stake": 2})",
             lottery);
  const TTicketRecord together = Record(
      head + R"({"tickets": ["1 2 3 4 5", "6 7 8 9 10"], "from": 1, "count": 200, "stake": 2})",
      lottery);
  // Both records cost the same 400 plays of stake 2. Only the grouping per draw decides the
  // method.
  const TRecordCheck exact = CheckRecord(apart, lottery, &table, 20);
  const TRecordCheck simulated = CheckRecord(together, lottery, &table, 20);
  ASSERT_EQ(exact.Method, TBandMethod::Exact);
  ASSERT_EQ(simulated.Method, TBandMethod::Simulation);
  // By this bound, the simulated band rests on at least 1000 simulated histories.
  EXPECT_GE(simulated.Simulations, 1000);
  // The mean net is a sum of per-play means, so dependence within a draw does not change it. The
  // two must agree to rounding.
  EXPECT_NEAR(exact.ExpectedNet, simulated.ExpectedNet, 1e-9);
  const double width = exact.BandHigh - exact.BandLow;
  EXPECT_GT(width, 0);
  EXPECT_LT(exact.BandLow, exact.ExpectedNet);
  EXPECT_GT(exact.BandHigh, exact.ExpectedNet);
  // Band edges and median may differ by sampling and by the within-draw dependence, so they are
  // held to a tenth of the exact band's width.
  EXPECT_NEAR(simulated.BandLow, exact.BandLow, 0.1 * width);
  EXPECT_NEAR(simulated.BandHigh, exact.BandHigh, 0.1 * width);
  EXPECT_NEAR(simulated.MedianNet, exact.MedianNet, 0.1 * width);
  EXPECT_LT(exact.MedianNet, exact.ExpectedNet);  // rare large prizes lift the mean
  // The same seed, the same band.
  EXPECT_EQ(CheckRecord(together, lottery, &table, 20).BandLow, simulated.BandLow);
}

// One ticket of 2 of 4 in two draws: 2 matches (1 in 6) win the jackpot of 10, 1 match (4 in
// 6) wins 1. The winnings of the two draws: 0 (1/36), 1 (8/36), 2 (16/36), 10 (2/36), 11 (8/36)
// and 20 (1/36); the cost 4. The mean net is 2 (4/6 + 10/6) - 4 = 2/3, the median net 2 - 4 =
// -2: most players end below the mean. The player matched 1 then 0 ball: a net of -3, above
// the 1/36 who won nothing and level with the 8/36 who won 1: percentile 100 (1 + 8/2) / 36.
TEST(RecordCheck, TheMedianAndThePlayersPercentileWorkedByHand) {
  // Draw 1 is {1, 3} and draw 2 is {3, 4}. Ticket {1, 2} matches 1 then 0, winning 1 against a
  // cost of 4.
  const TLottery lottery = MakeLottery(2, 4, {{1, 1, 3}, {2, 3, 4}});
  const TTicketRecord record = Record(R"({"lotrix_tickets": 1, "game": "2x4"}
{"tickets": ["1 2"], "from": 1, "count": 2, "stake": 2})",
                                      lottery);
  const TPrizeTable table = Table(R"({"price": 2, "currency": "EUR", "jackpot": 10, "tiers": [
    {"main": 2, "prize": "jackpot"}, {"main": 1, "prize": 1}]})");
  const TRecordCheck check = CheckRecord(record, lottery, &table, 10);
  ASSERT_EQ(check.Method, TBandMethod::Exact);
  EXPECT_DOUBLE_EQ(check.Net, -3);
  EXPECT_NEAR(check.ExpectedNet, 2.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(check.MedianNet, -2);
  // Ties count half: (1 + 8/2) / 36 is about 13.9 %, shown as 14.
  EXPECT_NEAR(check.Percentile, 100 * 5.0 / 36, 1e-9);
  // The 2.5 % point falls in the lowest outcome, since 1/36 is about 2.8 %. The low edge is 0 won
  // minus 4.
  EXPECT_DOUBLE_EQ(check.BandLow, -4);   // 0 reaches 2.5 %: 1/36
  // Outcomes up to 11 hold 35/36, about 97.2 %, so the 97.5 % point lands on 20 won, net 16.
  EXPECT_DOUBLE_EQ(check.BandHigh, 16);  // 11 stops at 35/36, below 97.5 %
  TReportPane pane;
  ShowRecordCheck(check, &table, pane);
  EXPECT_DOUBLE_EQ(pane.JsonKeys[u"median_net"_s].toDouble(), -2);
  EXPECT_NEAR(pane.JsonKeys[u"percentile"_s].toDouble(), 100 * 5.0 / 36, 1e-9);
  ASSERT_TRUE(pane.Charts && pane.Charts->size() == 1);
  // After draw 1 the median win is 1 (4/6 of players), net -1. After both draws it is the header's
  // -2.
  EXPECT_EQ(pane.Charts->front().SeriesMedian, (std::vector<double>{-1, -2}));
  const QStringList lines = pane.Texts();
  // Each expected line must appear whole in the pane's text lines; the failure message prints all
  // of them.
  for (const QString& line :
       {u"Against chance (null: every draw a random draw of the game, the table's prizes): "
        u"players of these tickets in these draws end with a net of 0.67 EUR on average (the "
        u"mean) and -2.00 EUR at the median; 95 % of them end between -4.00 EUR and 16.00 EUR."_s,
        u"The mean lies above most players: a few rare large prizes pull it up, while most "
        u"players never win them."_s,
        u"Your net, -3.00 EUR, lies at percentile 14: 14 % of such players end below it."_s,
        u"You won 1.00 EUR less than the median player: within the band, as chance alone gives "
        u"it."_s})
    EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n"
                                      << lines.join(u'\n').toStdString();
}

TEST(RecordCheck, TheReportHasItsJsonKeysAndLines) {
  const TLottery lottery = HandHistory();
  const TTicketRecord record = Record(kHandRecord, lottery);
  const TPrizeTable table = Table(kHandTable);
  TReportPane pane;
  // The jackpot of 2000 gives the hand history's 3060 won, as in the check above.
  ShowRecordCheck(CheckRecord(record, lottery, &table, 2000), &table, pane);
  const QJsonObject& json = pane.JsonKeys;
  for (const QString& key : {u"totals"_s, u"expected_net"_s, u"band95"_s, u"band_method"_s,
                             u"waiting"_s, u"waiting_entries"_s, u"currency"_s})
    EXPECT_TRUE(json.contains(key)) << key.toStdString();
  const QJsonObject totals = json[u"totals"_s].toObject();
  for (const QString& key : {u"tickets"_s, u"cost"_s, u"won"_s, u"net"_s, u"by_tier"_s})
    EXPECT_TRUE(totals.contains(key)) << key.toStdString();
  EXPECT_EQ(totals[u"won"_s].toDouble(), 3060);
  EXPECT_EQ(json[u"band95"_s].toArray().size(), 2);
  // Single plays go only to the callback's CSV, never into the JSON.
  EXPECT_FALSE(json.contains(u"entries"_s));  // the plays one by one are the csv's
  EXPECT_EQ(json[u"waiting"_s].toArray()[0].toObject()[u"first_draw"_s].toInt(), 5);
  // The currency comes from the prize table.
  EXPECT_EQ(json[u"currency"_s].toString(), u"CAD"_s);
  EXPECT_TRUE(pane.Charts && !pane.Charts->empty());
  EXPECT_TRUE(pane.Text().contains(u"Cost 16.00 CAD, won 3,060.00 CAD, net 3,044.00 CAD."_s))
      << pane.Text().toStdString();

  // The same pane is reused: band_method, present from the priced call, must be gone. Each
  // ShowRecordCheck therefore replaces the pane's keys, and does not merge into them.
  ShowRecordCheck(CheckRecord(record, lottery, nullptr, 0), nullptr, pane);
  EXPECT_TRUE(pane.JsonKeys[u"band95"_s].isNull());
  EXPECT_TRUE(pane.JsonKeys[u"totals"_s].toObject()[u"won"_s].isNull());
  EXPECT_FALSE(pane.JsonKeys.contains(u"band_method"_s));
  // With no table the text shows the cost bare, without a currency.
  EXPECT_TRUE(pane.Text().contains(u"Cost 16.00. No prize table: matches only."_s));
}

// The record changed under its lock, as it is on disk: an append keeps every line byte for byte
// (a missing record is made for the game), a removal takes out only the entry shown, and a
// writer that holds the lock keeps the others out.
TEST(RecordChange, AppendAndRemoveWorkOnTheFileAsItIs) {
  // Fault texts are compared in English, so the language is fixed for this scope.
  const TLanguageScope english(TLanguage::English);
  QTemporaryDir dir;
  const QString path = dir.filePath(u"6x49 mine.tickets.jsonl"_s);
  const TLottery lottery = HandHistory();
  // Tickets, draws and stake. The consecutive draws 5 and 6 are written as from 5, count 2.
  const TRecordEntry entry{{u"1 2 3 4 5 6"_s}, {5, 6}, 2};
  TRecordChange change = AppendRecordEntry(path, entry, lottery);
  ASSERT_EQ(change.Kind, TRecordChange::None) << change.Fault.toStdString();
  EXPECT_EQ(change.Line, 2);
  const QByteArray made = ReadBytes(path);
  EXPECT_EQ(made,
            "{\"game\":\"6x49\",\"lotrix_tickets\":1}\n"
            "{\"count\":2,\"from\":5,\"stake\":2,\"tickets\":[\"1 2 3 4 5 6\"]}\n");
  // Another writer's line, as it wrote it (no line end): kept, the new entry after it.
  const QByteArray other = R"({ "tickets": ["7 8 9 10 11 12"],  "from": 5, "stake": 1 })";
  WriteBytes(path, QByteArray(made + other));
  change = AppendRecordEntry(path, {{u"13 14 15 16 17 18"_s}, {7}, 3}, lottery);
  ASSERT_EQ(change.Kind, TRecordChange::None) << change.Fault.toStdString();
  EXPECT_EQ(change.Line, 4);
  const QByteArray three = ReadBytes(path);
  EXPECT_TRUE(three.startsWith(QByteArray(made + other + "\n{"))) << three.toStdString();
  // Refusals leave the file as it was.
  struct TCase {
    TRecordChange Change;
    TRecordChange::TFault Kind;
    QString Fault;
  };
  // The fourth value is the entry's record line. No entry of these tickets exists, so removing it
  // must fail.
  const TRecordEntry gone{{u"40 41 42 43 44 45"_s}, {5}, 1, 9};
  // Holding the record's ".lock" file stands in for another writer.
  QLockFile held(path + u".lock"_s);
  ASSERT_TRUE(held.tryLock(0));
  // The array's initializer runs both calls while the lock is held. They fail after a wait of 50
  // with a Write fault, before the unlock that follows.
  const TCase cases[] = {
      {AppendRecordEntry(path, entry, lottery, 50), TRecordChange::Write,
       u"The record \"%1\" is being written by another program ("_s.arg(path)},
      {RemoveRecordEntry(path, entry, 50), TRecordChange::Write,
       u"The record \"%1\" is being written by another program ("_s.arg(path)},
  };
  held.unlock();
  // With the lock free, each refusal comes from content: a ball outside 1 … 49 (Entry), a lottery
  // of another game (Record), or an entry not found (Entry).
  const TCase unlocked[] = {
      {AppendRecordEntry(path, {{u"1 2 3 4 5 99"_s}, {5}, 1}, lottery), TRecordChange::Entry,
       u"Ticket 1 (\"1 2 3 4 5 99\") holds the ball 99"_s},
      {AppendRecordEntry(path, {{u"1 2 3 4 5 6"_s}, {5}, 1}, RandomLottery(5, 36, 3, 1)),
       TRecordChange::Record, u"%1: The record is of 6x49; these draws are 5x36."_s.arg(path)},
      {RemoveRecordEntry(path, gone), TRecordChange::Entry,
       u"%1: the entry of line 9 is no longer in the record (another program changed it): "
       u"nothing was removed."_s.arg(path)},
  };
  for (const std::span<const TCase> list :
       {std::span<const TCase>(cases), std::span<const TCase>(unlocked)})
    for (const TCase& c : list) {
      EXPECT_EQ(c.Change.Kind, c.Kind) << c.Change.Fault.toStdString();
      EXPECT_TRUE(c.Change.Fault.startsWith(c.Fault)) << c.Change.Fault.toStdString();
    }
  // None of the refused changes touched the file.
  EXPECT_EQ(ReadBytes(path), three);
  // The entry shown removed wherever it stands now; the others stay byte for byte.
  WriteBytes(path, QByteArray("{\"lotrix_tickets\": 1}\n" + other + "\n"));
  const TRecordEntry shown = ReadRecordFile(path).Record.Entries.front();
  WriteBytes(path, three);
  change = RemoveRecordEntry(path, shown);
  ASSERT_EQ(change.Kind, TRecordChange::None) << change.Fault.toStdString();
  EXPECT_EQ(change.Line, 3);
  // What remains is the head and first entry, then everything after the foreign line and the
  // newline the earlier append added.
  EXPECT_EQ(ReadBytes(path), QByteArray(made + three.mid(made.size() + other.size() + 1)));
}
