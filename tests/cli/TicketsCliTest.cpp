// lotrix-cli tickets add / list / check: the record made and grown, listed and checked with
// the prize table beside the draws file or given, and every refusal leaving the file as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <set>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "CliRun.h"
#include "TestFiles.h"
#include "engine/money/TicketRecord.h"

using namespace Qt::StringLiterals;

namespace {

// Json parses stdout. Output that is not a JSON object comes back as an empty object, so the key
// checks then fail.
QJsonObject Json(const TCliRun& run) { return QJsonDocument::fromJson(run.Out.toUtf8()).object(); }

// Tickets runs "tickets SUB" with the given arguments and always appends --lang eng.
TCliRun Tickets(const QString& subcommand, const QStringList& arguments) {
  return RunCli(QStringList{u"tickets"_s, subcommand} + arguments +
                QStringList{u"--lang"_s, u"eng"_s});
}

// Four draws of 6 of 49, its prize table beside it, and where its record goes.
struct TGame {
  // TGame owns the temporary folder, so its files live as long as the TGame.
  QTemporaryDir Dir;
  QString Draws, Prizes, Record;
  TGame() {
    // The four draws are set against the ticket 1 2 3 4 5 6: draw 1 matches all 6, draw 2 matches
    // 3, draw 3 matches none and draw 4 matches 5.
    Draws = WriteTestFile(Dir, u"6x49 lotto.txt"_s,
                          "1 1 2 3 4 5 6\n2 1 2 3 10 11 12\n3 20 21 22 23 24 25\n"
                          "4 1 2 3 4 5 40\n");
    // The table sits beside the draws file under the same stem, with ".prizes.json" in place of
    // ".txt". Its price is 3 CAD and its jackpot 1000. Six matches pay the jackpot, five pay 500,
    // four 50 and three 10.
    Prizes =
        WriteTestFile(Dir, u"6x49 lotto.prizes.json"_s,
                      R"({"game": "6x49", "price": 3, "currency": "CAD", "jackpot": 1000, "tiers": [
            {"main": 6, "prize": "jackpot"}, {"main": 5, "prize": 500},
            {"main": 4, "prize": 50}, {"main": 3, "prize": 10}]})");
    // Only the record's path is set here; the file itself is made by the first add.
    Record = Dir.filePath(u"6x49 lotto.tickets.jsonl"_s);
  }
};

}  // namespace

TEST(TicketsCli, AddListAndCheckARecord) {
  TGame game;
  // The stake is the price of the table beside the draws file.
  TCliRun run = Tickets(u"add"_s, {game.Record, u"--draws"_s, game.Draws, u"--ticket"_s,
                                   u"1 2 3 4 5 6"_s, u"--from"_s, u"1"_s, u"--count"_s, u"3"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  // The record is a header line and then one JSON line per entry, keys in alphabetical order. The
  // stake of 3 is the table's price.
  EXPECT_EQ(ReadBytes(game.Record),
            "{\"game\":\"6x49\",\"lotrix_tickets\":1}\n"
            "{\"count\":3,\"from\":1,\"stake\":3,\"tickets\":[\"1 2 3 4 5 6\"]}\n");
  // The cost is 1 ticket × 3 draws × stake 3 = 9.00.
  EXPECT_EQ(run.Out, game.Record +
                         u": line 2 added: tickets 1, draws 1 … 3, stake 3.00, cost "
                         "9.00.\n"_s);
  // Tickets of a file, one a line, from the next draw on (the default).
  const QString file =
      WriteTestFile(game.Dir, u"mine.txt"_s, "1 2 3 4 10 11\n \n20,21,22,23,24,25\n");
  // Without --from the entry starts after the last draw, 4, so it covers draws 5, 6 and 7. Its
  // cost is 2 tickets × 3 draws × 2.5 = 15.
  run = Tickets(u"add"_s, {game.Record, u"--draws"_s, game.Draws, u"--tickets"_s, file,
                           u"--count"_s, u"3"_s, u"--stake"_s, u"2.5"_s, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  QJsonObject json = Json(run);
  // The new entry is the record's third line, after the header and the first entry.
  EXPECT_EQ(json[u"line"_s].toInt(), 3);
  EXPECT_EQ(json[u"draws"_s].toArray(), (QJsonArray{5, 6, 7}));
  EXPECT_EQ(json[u"tickets"_s].toArray().size(), 2);
  EXPECT_EQ(json[u"cost"_s].toDouble(), 15);

  run = Tickets(u"list"_s, {game.Record, u"--draws"_s, game.Draws, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonArray entries = Json(run)[u"entries"_s].toArray();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].toObject()[u"line"_s].toInt(), 2);
  // drawn counts the entry's draws already in the draws file. The first entry has all 3 of draws 1
  // … 3, and the second has none of 5 … 7.
  EXPECT_EQ(entries[0].toObject()[u"drawn"_s].toInt(), 3);
  EXPECT_EQ(entries[1].toObject()[u"drawn"_s].toInt(), 0);
  EXPECT_EQ(entries[1].toObject()[u"stake"_s].toDouble(), 2.5);
  // list works without --draws. The text form joins an entry's tickets with " | " and keeps each
  // ticket as written.
  run = Tickets(u"list"_s, {game.Record});
  EXPECT_TRUE(
      run.Out.contains(u"Line 3: draws 5 … 7 (3), stake 2.50: 1 2 3 4 10 11 | "
                       "20,21,22,23,24,25"_s))
      << run.Out.toStdString();

  // Draws 1 … 3 of the first entry: 6, 3 and 0 matches; the second waits for its draws.
  run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  json = Json(run);
  EXPECT_EQ(json[u"prizes"_s].toString(), game.Prizes);
  const QJsonObject totals = json[u"totals"_s].toObject();
  // Only the first entry's 3 drawn draws are checked, one ticket each. The second entry is the one
  // left waiting.
  EXPECT_EQ(totals[u"tickets"_s].toInt(), 3);
  // The 6 and 3 matches win the jackpot of 1000 plus the tier's 10. The net subtracts the cost, 9.
  EXPECT_EQ(totals[u"won"_s].toDouble(), 1000 + 10);
  EXPECT_EQ(totals[u"net"_s].toDouble(), 1010 - 9);
  EXPECT_EQ(json[u"waiting"_s].toArray().size(), 1);
  // band95 is an array of two numbers.
  EXPECT_EQ(json[u"band95"_s].toArray().size(), 2);
  // --jackpot 2000 takes the place of the table's 1000, so the winnings become 2000 + 10.
  run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws, u"--jackpot"_s, u"2000"_s,
                             u"--format"_s, u"json"_s});
  EXPECT_EQ(Json(run)[u"totals"_s].toObject()[u"won"_s].toDouble(), 2000 + 10);
  run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws});
  EXPECT_TRUE(run.Out.startsWith(u"Prizes: "_s + game.Prizes + u'\n')) << run.Out.toStdString();
  // Text amounts carry thousands separators and the table's currency.
  EXPECT_TRUE(run.Out.contains(u"Cost 9.00 CAD, won 1,010.00 CAD, net 1,001.00 CAD."_s));
  run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws, u"--format"_s, u"csv"_s});
  // CSV gives a header row plus one row per checked ticket and draw, 3 in all.
  EXPECT_EQ(run.Out.count(u'\n'), 1 + 3);
  EXPECT_TRUE(
      run.Out.startsWith(u"draw,line,ticket,main,second,prize,stake\n"
                         "1,2,\"1 2 3 4 5 6\",6,0,1000.00,3.00\n"_s))
      << run.Out.toStdString();
  // A table given instead; then none at all: matches only.
  const QString other = WriteTestFile(game.Dir, u"other.json"_s,
                                      R"({"price": 1, "tiers": [{"main": 3, "prize": 4}]})");
  run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws, u"--prizes"_s, other,
                             u"--format"_s, u"json"_s});
  EXPECT_EQ(Json(run)[u"prizes"_s].toString(), other);
  EXPECT_EQ(Json(run)[u"totals"_s].toObject()[u"won"_s].toDouble(), 4);
  // Once the table beside the draws is removed and none is given, check still succeeds but reports
  // matches only.
  ASSERT_TRUE(QFile::remove(game.Prizes));
  run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  EXPECT_FALSE(run.Out.contains(u"Prizes:"_s));
  EXPECT_TRUE(run.Out.contains(u"Cost 9.00. No prize table: matches only."_s))
      << run.Out.toStdString();
}

TEST(TicketsCli, RefusalsKeepTheRecordByteForByte) {
  TGame game;
  const QString other = WriteTestFile(game.Dir, u"5x36 other.txt"_s, "1 1 2 3 4 5\n");
  // A price of 0 makes this a table that is refused.
  const QString badTable = WriteTestFile(game.Dir, u"bad.json"_s, R"({"price": 0})");
  QByteArray many;
  // 101 tickets played over 100000 draws make 10,100,000 tickets, past the limit of 10,000,000 in
  // the last case.
  for (int t = 0; t < 101; ++t) many += "1 2 3 4 5 6\n";
  const QString manyTickets = WriteTestFile(game.Dir, u"many.txt"_s, many);
  // A new record refused is never made.
  TCliRun run =
      Tickets(u"add"_s, {game.Record, u"--draws"_s, game.Draws, u"--ticket"_s, u"1 2 3 4 5 50"_s});
  EXPECT_EQ(run.Code, 2);
  EXPECT_FALSE(QFile::exists(game.Record));
  // A valid add with stake 0 makes the record. Its bytes are then the reference every later
  // refusal must leave untouched.
  run = Tickets(u"add"_s, {game.Record, u"--draws"_s, game.Draws, u"--ticket"_s, u"1 2 3 4 5 6"_s,
                           u"--from"_s, u"2"_s, u"--stake"_s, u"0"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QByteArray kept = ReadBytes(game.Record);
  struct TCase {
    QStringList Arguments;  // after RECORD
    int Code;
    QString Says;
  };
  const QStringList draws{u"--draws"_s, game.Draws};
  const QStringList ticket{u"--ticket"_s, u"1 2 3 4 5 6"_s};
  // The refusals come from bad balls, ball count, stake, count and --from, from no tickets or no
  // draws, from a game mismatch, a bad table, a missing draws file and the ticket limit.
  const TCase cases[] = {
      {draws + QStringList{u"--ticket"_s, u"1 2 3 4 5 6"_s, u"--ticket"_s, u"1 2 3 4 5 50"_s}, 2,
       u"lotrix-cli tickets add: Ticket 1 (\"1 2 3 4 5 50\") holds the ball 50, outside 1 … 49 of "
       "this lottery: the tickets are refused.\n"_s},
      {draws + QStringList{u"--ticket"_s, u"1 2 3 4 5 6 7"_s}, 2,
       u"lotrix-cli tickets add: the ticket \"1 2 3 4 5 6 7\" has 7 main balls; a ticket of 6 of "
       "49 has 6.\n"_s},
      {draws + ticket + QStringList{u"--stake"_s, u"abc"_s}, 2,
       u"lotrix-cli tickets add: --stake: \"abc\" is no amount of 0 to 1,000,000,000,000.\n"_s},
      {draws + ticket + QStringList{u"--stake"_s, u"-1"_s}, 2, u"--stake: \"-1\""_s},
      {draws + ticket + QStringList{u"--count"_s, u"0"_s}, 2, u"--count"_s},
      {draws + ticket + QStringList{u"--from"_s, u"-4"_s}, 2, u"--from"_s},
      {draws, 2,
       u"lotrix-cli tickets add: give the tickets played (--ticket or --tickets FILE)\n"_s},
      {ticket, 2, u"give the RECORD and --draws FILE"_s},
      {QStringList{u"--draws"_s, other, u"--ticket"_s, u"1 2 3 4 5"_s, u"--stake"_s, u"1"_s}, 1,
       u"lotrix-cli tickets: "_s + game.Record +
           u": The record is of 6x49; these draws are 5x36.\n"_s},
      {draws + ticket + QStringList{u"--prizes"_s, badTable}, 2, badTable + u": "_s},
      {QStringList{u"--draws"_s, game.Dir.filePath(u"6x49 none.txt"_s)} + ticket, 1, u""_s},
      {draws + QStringList{u"--tickets"_s, manyTickets, u"--count"_s, u"100000"_s}, 2,
       u"lotrix-cli tickets add: Line 3: the record plays more than 10000000 tickets in all.\n"_s},
  };
  for (const TCase& c : cases) {
    run = Tickets(u"add"_s, QStringList{game.Record} + c.Arguments);
    EXPECT_EQ(run.Code, c.Code) << c.Arguments.join(u' ').toStdString();
    // A message ending in a newline must be all of stderr. Otherwise it is a fragment to find, and
    // the empty fragment of the missing-draws case checks only the code and the bytes.
    EXPECT_TRUE(c.Says.endsWith(u'\n') ? run.Err == c.Says : run.Err.contains(c.Says))
        << run.Err.toStdString();
    EXPECT_EQ(ReadBytes(game.Record), kept) << c.Arguments.join(u' ').toStdString();
  }
  // No stake and no table to give the price.
  ASSERT_TRUE(QFile::remove(game.Prizes));
  run = Tickets(u"add"_s, QStringList{game.Record} + draws + ticket);
  EXPECT_EQ(run.Code, 2);
  EXPECT_TRUE(run.Err.startsWith(u"lotrix-cli tickets add: give --stake S"_s))
      << run.Err.toStdString();
  EXPECT_EQ(ReadBytes(game.Record), kept);
}

TEST(TicketsCli, ARecordThatDoesNotReadIsNamedByItsLineAndLeftAlone) {
  TGame game;
  const QByteArray broken =
      "{\"lotrix_tickets\": 1, \"game\": \"6x49\"}\n"
      "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 1, \"stake\": 3}\n"
      "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 1, \"count\": 0, \"stake\": 3}\n";
  WriteBytes(game.Record, broken);
  const QString says = u"lotrix-cli tickets: "_s + game.Record +
                       u": Line 3: \"count\" is a whole number of draws, 1 or more.\n"_s;
  const QStringList draws{u"--draws"_s, game.Draws};
  // add, list and check all read the record first. Each must fail with exit 1 and the same
  // message, print nothing on stdout and leave the bytes as they were.
  for (const auto& [sub, arguments] :
       {std::pair{u"add"_s, draws + QStringList{u"--ticket"_s, u"1 2 3 4 5 6"_s}},
        std::pair{u"list"_s, QStringList()}, std::pair{u"check"_s, draws}}) {
    const TCliRun run = Tickets(sub, QStringList{game.Record} + arguments);
    EXPECT_EQ(run.Code, 1) << sub.toStdString();
    EXPECT_EQ(run.Err, says) << sub.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_EQ(ReadBytes(game.Record), broken);
  }
  // A ticket outside the game is named by its line too.
  WriteBytes(game.Record,
             "{\"lotrix_tickets\": 1}\n"
             "{\"tickets\": [\"1 2 3 4 5 99\"], \"from\": 1, \"stake\": 3}\n");
  const TCliRun run = Tickets(u"check"_s, QStringList{game.Record} + draws);
  EXPECT_EQ(run.Code, 1);
  EXPECT_TRUE(run.Err.startsWith(u"lotrix-cli tickets: "_s + game.Record + u": Line 2: Ticket 1"_s))
      << run.Err.toStdString();
  // "tickets --help" exits 0, while an unknown subcommand such as remove exits 2.
  EXPECT_EQ(Tickets(u"--help"_s, {}).Code, 0);
  EXPECT_EQ(Tickets(u"remove"_s, {}).Code, 2);
}

TEST(TicketsCli, ACommandOfSubcommandsGivenNoneSaysItsUsage) {
  // Both commands take subcommands. Given none, each exits 2 with usage text naming the command.
  for (const QString& command : {u"tickets"_s, u"wheel"_s}) {
    const TCliRun run = RunCli({command});
    EXPECT_EQ(run.Code, 2) << command.toStdString();
    EXPECT_TRUE(run.Err.contains(u"lotrix-cli "_s + command + u' ')) << run.Err.toStdString();
  }
}

TEST(TicketsCli, RacingAddsLoseNoEntry) {
  TGame game;
  constexpr int kPairs = 20;
  for (int i = 0; i < kPairs; ++i) {
    // Both processes are started before either is waited on, so their adds may run at the same
    // time.
    std::array<QProcess, 2> pair;
    for (int p = 0; p < 2; ++p)
      pair[p].start(QString::fromUtf8(LOTRIX_CLI_PATH),
                    {u"tickets"_s, u"add"_s, game.Record, u"--draws"_s, game.Draws, u"--ticket"_s,
                     u"1 2 3 4 %1 %2"_s.arg(5 + p).arg(7 + i), u"--stake"_s, QString::number(1 + p),
                     u"--quiet"_s, u"--lang"_s, u"eng"_s});
    for (QProcess& process : pair) {
      // Each process gets up to 60000 ms to finish.
      ASSERT_TRUE(process.waitForFinished(60000));
      EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
  }
  // The record must hold the header plus one line for each of the 40 adds.
  EXPECT_EQ(ReadBytes(game.Record).count('\n'), 1 + 2 * kPairs);
  const TRecordRead read = ReadRecordFile(game.Record);
  ASSERT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  std::set<QString> tickets;
  // The first ticket of each entry goes into a set. Forty distinct tickets mean no entry was lost
  // or written twice.
  for (const TRecordEntry& entry : read.Record.Entries) tickets.insert(entry.Tickets.front());
  EXPECT_EQ(tickets.size(), size_t{2 * kPairs});
  // The lock file, named after the record with ".lock" added, must be gone once both adds have
  // finished.
  EXPECT_FALSE(QFile::exists(game.Record + u".lock"_s));
}

// Amounts past their bounds are refused with the bound named, and no total is printed as "inf"
// or "nan"; the largest amounts taken give finite totals.
TEST(TicketsCli, AbsurdAmountsAreRefused) {
  TGame game;
  // The record holds one valid entry, which every refusal below must leave as it was.
  WriteBytes(game.Record,
             "{\"lotrix_tickets\": 1, \"game\": \"6x49\"}\n"
             "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 1, \"count\": 3, \"stake\": 3}\n");
  const QByteArray kept = ReadBytes(game.Record);
  // The counter gives each table its own file name: t1.json, t2.json and so on.
  int tables = 0;  // each table a file of its own
  // The table text is built from raw bytes, so amounts such as 1e308 reach the reader exactly as
  // written.
  const auto table = [&](const QByteArray& price, const QByteArray& jackpot,
                         const QByteArray& tier) {
    return WriteTestFile(
        game.Dir, u"t%1.json"_s.arg(++tables),
        "{\"price\": " + price + ", \"jackpot\": " + jackpot + ", \"tiers\": [" + tier + "]}");
  };
  // This valid tier keeps each table's only fault the field under test.
  const QString ok = u"{\"main\": 3, \"prize\": 10}"_s;
  struct TCase {
    QString Sub;
    QStringList Arguments;  // after RECORD --draws FILE
    QString Says;
  };
  const QStringList ticket{u"--ticket"_s, u"1 2 3 4 5 7"_s};
  // Each bound is tried just past its limit. Stakes and prices stop at 1,000,000,000,000, and
  // jackpots, prizes and estimates stop at 1,000,000,000,000,000.
  const TCase cases[] = {
      {u"add"_s, ticket + QStringList{u"--stake"_s, u"1e308"_s},
       u"--stake: \"1e308\" is no amount of 0 to 1,000,000,000,000."_s},
      {u"add"_s, ticket + QStringList{u"--stake"_s, u"1000000000001"_s},
       u"0 to 1,000,000,000,000"_s},
      {u"check"_s,
       {u"--jackpot"_s, u"1e308"_s},
       u"--jackpot: \"1e308\" is no amount of 0 to 1,000,000,000,000,000."_s},
      {u"check"_s,
       {u"--prizes"_s, table("1e308", "0", ok.toUtf8())},
       u"\"price\" (of one ticket) is no amount above 0 and at most 1,000,000,000,000."_s},
      {u"check"_s,
       {u"--prizes"_s, table("3", "1e308", ok.toUtf8())},
       u"\"jackpot\" is no amount of 0 to 1,000,000,000,000,000."_s},
      {u"check"_s,
       {u"--prizes"_s, table("3", "0", R"({"main": 3, "prize": 1e308})")},
       u"its \"prize\" is neither an amount of 0 to 1,000,000,000,000,000 nor \"jackpot\"."_s},
      {u"check"_s,
       {u"--prizes"_s, table("3", "0", R"({"main": 3, "share": 0.5, "estimate": 1e16})")},
       u"an \"estimate\" of what it pays, an amount of 0 to 1,000,000,000,000,000."_s},
  };
  // Each case must exit nonzero, name its bound and leave the record unchanged.
  for (const TCase& c : cases) {
    const TCliRun run =
        Tickets(c.Sub, QStringList{game.Record, u"--draws"_s, game.Draws} + c.Arguments);
    EXPECT_NE(run.Code, 0) << c.Arguments.join(u' ').toStdString();
    EXPECT_TRUE(run.Err.contains(c.Says)) << run.Err.toStdString();
    EXPECT_EQ(ReadBytes(game.Record), kept);
  }
  // A stake past its bound inside the record is refused by its line number.
  WriteBytes(game.Record,
             "{\"lotrix_tickets\": 1}\n"
             "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 1, \"stake\": 1e308}\n");
  TCliRun run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws});
  EXPECT_NE(run.Code, 0);
  EXPECT_TRUE(
      run.Err.contains(u"Line 2: \"stake\" is the amount paid for a ticket in a draw, "
                       "0 to 1,000,000,000,000."_s))
      << run.Err.toStdString();
  // The bounds themselves, 100,000 draws at the largest stake and jackpot: finite totals.
  ASSERT_TRUE(QFile::remove(game.Record));
  // The largest stake over 100000 draws must be accepted.
  run = Tickets(u"add"_s,
                {game.Record, u"--draws"_s, game.Draws, u"--ticket"_s, u"1 2 3 4 5 6"_s,
                 u"--from"_s, u"1"_s, u"--count"_s, u"100000"_s, u"--stake"_s, u"1000000000000"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  for (const QString& format : {u"text"_s, u"json"_s}) {
    // At the largest price and a jackpot of 1e15, both the text and JSON totals must hold no "inf"
    // or "nan" in any case of letters.
    run = Tickets(u"check"_s, {game.Record, u"--draws"_s, game.Draws, u"--prizes"_s,
                               table("1000000000000", "0", R"({"main": 6, "prize": "jackpot"})"),
                               u"--jackpot"_s, u"1e15"_s, u"--format"_s, format});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_FALSE(run.Out.contains(u"inf"_s, Qt::CaseInsensitive)) << run.Out.toStdString();
    EXPECT_FALSE(run.Out.contains(u"nan"_s, Qt::CaseInsensitive)) << run.Out.toStdString();
  }
}

#ifdef Q_OS_UNIX
// A record that is a pipe, a device (or a link to one) or a folder is refused at once with the
// reason; nothing blocks, nothing is read without end, nothing is written.
TEST(TicketsCli, ARecordThatIsNoRegularFileIsRefusedAtOnce) {
  TGame game;
  const QString fifo = game.Dir.filePath(u"pipe.tickets.jsonl"_s);
  // mkfifo makes a named pipe. A plain open of it for reading would wait for a writer.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = game.Dir.filePath(u"zero.tickets.jsonl"_s);
  // A link to /dev/zero gives a file whose reading never ends.
  ASSERT_TRUE(QFile::link(u"/dev/zero"_s, zero));
  const QString folder = game.Dir.filePath(u"folder.tickets.jsonl"_s);
  // A folder is made under a record's name.
  ASSERT_TRUE(QDir().mkpath(folder));
  const QStringList draws{u"--draws"_s, game.Draws};
  const QStringList ticket{u"--ticket"_s, u"1 2 3 4 5 6"_s, u"--stake"_s, u"1"_s};
  // Each of the three paths is given to list, check and add. Every run must fail with the reason
  // that names the path.
  for (const QString& path : {fifo, zero, folder}) {
    for (const auto& [sub, arguments] :
         {std::pair{u"list"_s, QStringList()}, std::pair{u"check"_s, draws},
          std::pair{u"add"_s, draws + ticket}}) {
      const TCliRun run = Tickets(sub, QStringList{path} + arguments);
      EXPECT_NE(run.Code, 0) << sub.toStdString();
      EXPECT_TRUE(run.Err.contains(
          path + u": the record is no regular file (a folder, a device or a pipe)."_s))
          << run.Err.toStdString();
    }
  }
}
#endif
