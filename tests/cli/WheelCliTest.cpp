// lotrix-cli wheel generate / verify / history: their json, their exit codes, bad input.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "CliRun.h"

using namespace Qt::StringLiterals;

namespace {

QJsonObject Json(const TCliRun& run) { return QJsonDocument::fromJson(run.Out.toUtf8()).object(); }

// lotrix-cli wheel SUBCOMMAND ARGUMENTS, its report in English.
TCliRun Wheel(const QString& subcommand, const QStringList& arguments) {
  return RunCli(QStringList{u"wheel"_s, subcommand} + arguments +
                QStringList{u"--lang"_s, u"eng"_s});
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(text);
  return file.fileName();
}

}  // namespace

TEST(WheelCli, GenerateWritesAProvedWheelAndItsFileVerifies) {
  QTemporaryDir dir;
  const QString saved = dir.filePath(u"w.txt"_s);
  const TCliRun run =
      Wheel(u"generate"_s, {u"--numbers"_s, u"11 .. 19"_s, u"--ticket"_s, u"3"_s, u"--guarantee"_s,
                            u"2"_s, u"--seconds"_s, u"5"_s, u"--seed"_s, u"7"_s, u"--threads"_s,
                            u"1"_s, u"--output"_s, saved, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonObject json = Json(run);
  EXPECT_EQ(json[u"v"_s].toInt(), 9);
  EXPECT_EQ(json[u"m"_s].toInt(), 2);  // --if defaults to the guarantee
  EXPECT_TRUE(json[u"verified"_s].toBool());
  EXPECT_EQ(json[u"lower_bound"_s].toInt(), 12);
  EXPECT_EQ(json[u"size"_s].toInt(), 12);  // the Steiner triple system of 9 points
  EXPECT_EQ(json[u"best_known"_s].toInt(), 12);
  EXPECT_EQ(json[u"best_known_source"_s].toString(), u"La Jolla Covering Repository"_s);
  EXPECT_TRUE(json[u"proven_minimal"_s].toBool());
  const QJsonArray tickets = json[u"tickets"_s].toArray();
  ASSERT_EQ(tickets.size(), 12);
  for (const auto& ticket : tickets) {
    ASSERT_EQ(ticket.toArray().size(), 3);
    for (const auto& n : ticket.toArray()) EXPECT_TRUE(n.toInt() >= 11 && n.toInt() <= 19);
  }
  const TCliRun verify = Wheel(u"verify"_s, {saved, u"--numbers"_s, u"11 .. 19"_s});
  EXPECT_EQ(verify.Code, 0) << verify.Err.toStdString();
  EXPECT_TRUE(verify.Out.contains(u"The guarantee holds"_s)) << verify.Out.toStdString();
  // The file keeps the chosen numbers and the guarantee: verify reads them from it, and the
  // options still override them.
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readLine().startsWith("wheel 9 3 2 2 12 12 numbers 11 12 13 14 15 16 17 18 19"));
  const TCliRun own = Wheel(u"verify"_s, {saved, u"--format"_s, u"json"_s});
  EXPECT_EQ(own.Code, 0) << own.Err.toStdString();
  EXPECT_EQ(Json(own)[u"tickets"_s].toArray(), tickets);
  EXPECT_EQ(Json(own)[u"numbers"_s].toArray().first().toInt(), 11);
  EXPECT_EQ(Json(own)[u"t"_s].toInt(), 2);
  const TCliRun other = Wheel(u"verify"_s, {saved, u"--numbers"_s, u"1 .. 9"_s, u"--guarantee"_s,
                                            u"3"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(other.Code, 1);
  EXPECT_EQ(Json(other)[u"t"_s].toInt(), 3);
  EXPECT_EQ(Json(other)[u"numbers"_s].toArray().last().toInt(), 9);
}

TEST(WheelCli, VerifyExitsByTheGuaranteeAndRefusesBadInput) {
  QTemporaryDir dir;
  // The Fano plane, written with the chosen numbers; less its last line it misses {1 3}'s set.
  const QByteArray fano = "10 20 40\n20 30 50\n30 40 60\n40 50 70\n10 50 60\n20 60 70\n10 30 70\n";
  const QString whole = Write(dir, u"fano.txt"_s, fano);
  const QString six = Write(dir, u"six.txt"_s, fano.left(fano.lastIndexOf("10 30 70")));
  const QString numbers = u"10 20 30 40 50 60 70"_s;
  const TCliRun holds = Wheel(u"verify"_s, {whole, u"--numbers"_s, numbers, u"--guarantee"_s,
                                            u"2"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(holds.Code, 0) << holds.Err.toStdString();
  const QJsonObject json = Json(holds);
  EXPECT_TRUE(json[u"verified"_s].toBool());
  EXPECT_EQ(json[u"prizes"_s].toArray().first()[u"drawn"_s].toInt(), 2);
  const TCliRun fails =
      Wheel(u"verify"_s, {six, u"--numbers"_s, numbers, u"--guarantee"_s, u"2"_s});
  EXPECT_EQ(fails.Code, 1);
  EXPECT_TRUE(
      fails.Out.contains(u"The guarantee fails on 3 of the 21 sets of 2; the first: 10 30."_s))
      << fails.Out.toStdString();
  // The json says as much as the text.
  const TCliRun failsJson = Wheel(u"verify"_s, {six, u"--numbers"_s, numbers, u"--guarantee"_s,
                                                u"2"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(failsJson.Code, 1);
  EXPECT_FALSE(Json(failsJson)[u"verified"_s].toBool());
  EXPECT_EQ(Json(failsJson)[u"failing"_s].toInt(), 3);
  EXPECT_EQ(Json(failsJson)[u"sets"_s].toInt(), 21);
  EXPECT_EQ(Json(failsJson)[u"first_failing"_s].toArray(), (QJsonArray{10, 30}));
  // A file without a header is checked for 3 if 3 unless told otherwise, as --help says.
  const TCliRun byDefault =
      Wheel(u"verify"_s, {whole, u"--numbers"_s, numbers, u"--format"_s, u"json"_s});
  EXPECT_EQ(Json(byDefault)[u"t"_s].toInt(), 3);
  EXPECT_EQ(Json(byDefault)[u"m"_s].toInt(), 3);
  const TCliRun ifOnly = Wheel(u"verify"_s, {whole, u"--numbers"_s, numbers, u"--guarantee"_s,
                                             u"2"_s, u"--if"_s, u"3"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(Json(ifOnly)[u"m"_s].toInt(), 3);
  EXPECT_EQ(Json(ifOnly)[u"prizes"_s].toArray().first()[u"least_t_or_more"_s].toInt(), 1);

  const struct {
    QStringList Arguments;
    QString Error;
  } bad[] = {
      {{whole, u"--numbers"_s, u"1 .. 8"_s, u"--guarantee"_s, u"2"_s},
       u"lotrix-cli wheel: %1: Line 1: 10 is neither a position 1 … 8 nor one of the chosen "
       "numbers.\n"_s.arg(whole)},
      {{whole, u"--numbers"_s, numbers, u"--guarantee"_s, u"3"_s, u"--if"_s, u"2"_s},
       u"lotrix-cli wheel verify: The guarantee \"3 if 2\" needs 1 ≤ t ≤ m.\n"_s},
      {{dir.filePath(u"none.txt"_s)},
       u"lotrix-cli wheel: The wheel file \"%1\" is not found.\n"_s.arg(
           dir.filePath(u"none.txt"_s))},
      {{}, u"lotrix-cli wheel verify: give exactly one FILE (see --help)\n"_s},
      {{Write(dir, u"minus.txt"_s, "1 2 3\n-1 2 4\n")},
       u"lotrix-cli wheel: %1: Line 2: -1 is neither a position nor a chosen number.\n"_s.arg(
           dir.filePath(u"minus.txt"_s))},
      {{whole, u"--numbers"_s, u"10 20 30 40 50 60 99999999999"_s},
       u"lotrix-cli wheel verify: The chosen numbers hold \"99999999999\": give whole numbers 1 "
       "… 255 parted by blanks or commas, and ranges as \"1 .. 10\".\n"_s},
      {{whole, u"--guarantee"_s, u"0"_s}, u"lotrix-cli wheel: --guarantee 0 is outside 1..64\n"_s},
  };
  for (const auto& c : bad) {
    const TCliRun run = Wheel(u"verify"_s, c.Arguments);
    EXPECT_EQ(run.Code, 2) << c.Arguments.join(u' ').toStdString();
    EXPECT_EQ(run.Err, c.Error);
  }
  const TCliRun unknown = RunCli({u"wheel"_s, u"spin"_s, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(unknown.Code, 2);
  EXPECT_TRUE(unknown.Err.startsWith(u"Usage: lotrix-cli wheel generate|verify|history"_s));
  const TCliRun huge = Wheel(
      u"generate"_s, {u"--numbers"_s, u"1 .. 64"_s, u"--guarantee"_s, u"6"_s, u"--if"_s, u"10"_s});
  EXPECT_EQ(huge.Code, 2);
  EXPECT_TRUE(huge.Err.contains(u"151,473,214,816 sets of 10"_s)) << huge.Err.toStdString();
}

TEST(WheelCli, GenerateRefusesWhatItCannotDoAndSaysWhy) {
  const struct {
    QStringList Arguments;
    QString Error;
  } bad[] = {
      {{u"--numbers"_s, u"0 .. 9"_s}, u"\"0\""_s},
      {{u"--numbers"_s, u"1 .. 9 256"_s}, u"\"256\""_s},
      {{u"--numbers"_s, u"-3 1 .. 9"_s}, u"\"-3\""_s},
      {{u"--numbers"_s, u"1 .. 9 99999999999"_s}, u"\"99999999999\""_s},
      {{u"--numbers"_s, u"1 - 10"_s}, u"\"-\""_s},
      {{u"--numbers"_s, u"1 .. 9"_s, u"--guarantee"_s, u"0"_s},
       u"lotrix-cli wheel: --guarantee 0 is outside 1..64\n"_s},
      {{u"--numbers"_s, u"1 .. 9"_s, u"--seconds"_s, u"0"_s},
       u"lotrix-cli wheel: --seconds 0 is outside 1..3600\n"_s},
      {{u"--numbers"_s, u"1 .. 9"_s, u"--guarantee"_s, u"3 if 4, four if 6"_s},
       u"lotrix-cli wheel: --guarantee: \"four if 6\" is no guarantee: write T if M, e.g. 3 if "
       "4.\n"_s},
      {{u"--numbers"_s, u"1 .. 9"_s, u"--guarantee"_s, u"3 if 4"_s, u"--if"_s, u"5"_s},
       u"lotrix-cli wheel: --guarantee: give M in the guarantees (\"T if M\") or with --if, not "
       "both\n"_s},
      {{u"--numbers"_s, u"1 .. 9"_s, u"--ticket"_s, u"4"_s, u"--guarantee"_s, u"3 if 4, 5 if 6"_s},
       u"lotrix-cli wheel generate: "_s},
      {{u"--numbers"_s, u"1 .. 9"_s, u"--ticket"_s, u"99"_s},
       u"lotrix-cli wheel: --ticket 99 is outside 1..63\n"_s},
      // Checked up to 100,000,000 sets, generated up to 10,000,000: the bound named at once.
      {{u"--numbers"_s, u"1 .. 49"_s, u"--ticket"_s, u"6"_s, u"--guarantee"_s, u"3"_s, u"--if"_s,
        u"6"_s},
       u"lotrix-cli wheel generate: 49 numbers have 13,983,816 sets of 6: the generator keeps a "
       "count for each of at most 10,000,000 of them (a wheel this large can be verified, not "
       "generated).\n"_s},
  };
  for (const auto& c : bad) {
    const TCliRun run = Wheel(u"generate"_s, c.Arguments);
    EXPECT_EQ(run.Code, 2) << c.Arguments.join(u' ').toStdString();
    EXPECT_TRUE(run.Err.contains(c.Error)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }
}

TEST(WheelCli, GenerateHoldsSeveralGuaranteesAndStartsFromNothingWhenAsked) {
  // 10 numbers, tickets of 5, 3 if 3: the library's wheel (at the bound) is where a search
  // starts, unless --no-library.
  const QStringList shape = {u"--numbers"_s, u"1 .. 10"_s, u"--ticket"_s,  u"5"_s,
                             u"--seconds"_s, u"5"_s,       u"--threads"_s, u"1"_s,
                             u"--seed"_s,    u"2"_s,       u"--format"_s,  u"json"_s,
                             u"--quiet"_s};
  const TCliRun library = Wheel(u"generate"_s, shape);
  EXPECT_TRUE(Json(library)[u"origin"_s].toString().contains(u"library"_s));
  const TCliRun alone = Wheel(u"generate"_s, shape + QStringList{u"--no-library"_s});
  ASSERT_EQ(alone.Code, 0) << alone.Err.toStdString();
  EXPECT_FALSE(Json(alone)[u"origin"_s].toString().contains(u"library"_s));
  EXPECT_TRUE(Json(alone)[u"verified"_s].toBool());
  // Two guarantees: the wheel is verified for each, and says so.
  const TCliRun both = Wheel(
      u"generate"_s, shape + QStringList{u"--guarantee"_s, u"3 if 4, 4 if 6"_s, u"--balanced"_s});
  ASSERT_EQ(both.Code, 0) << both.Err.toStdString();
  const QJsonObject json = Json(both);
  EXPECT_EQ(json[u"t"_s].toInt(), 3);
  EXPECT_EQ(json[u"m"_s].toInt(), 4);
  EXPECT_TRUE(json[u"verified"_s].toBool());
  const QJsonArray also = json[u"also"_s].toArray();
  ASSERT_EQ(also.size(), 1);
  EXPECT_EQ(also[0].toObject(), (QJsonObject{{u"t"_s, 4}, {u"m"_s, 6}, {u"verified"_s, true}}));
  // verify checks each guarantee: the wheel of 3 if 4 alone seldom holds 5 if 5.
  QTemporaryDir dir;
  QStringList tickets;
  for (const QJsonValue& ticket : json[u"tickets"_s].toArray()) {
    QStringList balls;
    for (const QJsonValue& ball : ticket.toArray()) balls << QString::number(ball.toInt());
    tickets << balls.join(u' ');
  }
  const QString file = Write(dir, u"w.txt"_s, tickets.join(u'\n').toUtf8());
  const TCliRun verified = Wheel(u"verify"_s, {file, u"--guarantee"_s, u"3 if 4, 4 if 6"_s});
  EXPECT_EQ(verified.Code, 0) << verified.Out.toStdString();
  EXPECT_TRUE(verified.Out.contains(
      u"The guarantee holds: each of the 210 sets of 6 chosen numbers meets a ticket in 4 or more."_s))
      << verified.Out.toStdString();
  const TCliRun fails = Wheel(u"verify"_s, {file, u"--guarantee"_s, u"3 if 4, 5 if 5"_s});
  EXPECT_EQ(fails.Code, 1);
  EXPECT_TRUE(fails.Out.contains(u"The guarantee fails on "_s)) << fails.Out.toStdString();
}

TEST(WheelCli, GenerateKeepsToItsSecondsVerificationIncluded) {
  // 5 if 5 with tickets of 6 over 40 numbers: some 150,000 tickets, each 5-set of 658,008 met
  // by about one; walking the sets against the tickets took minutes after the search (the run
  // was killed at the minute the test gives it). Now the run ends with its seconds: a wheel
  // proved within them, or (on a slow machine, under a sanitizer) the word that none was,
  // never a claim for a wheel not proved.
  const TCliRun run =
      Wheel(u"generate"_s, {u"--numbers"_s, u"1 .. 40"_s, u"--guarantee"_s, u"5"_s, u"--seconds"_s,
                            u"10"_s, u"--threads"_s, u"2"_s, u"--quiet"_s});
  if (run.Code == 0) {
    EXPECT_TRUE(run.Out.contains(u"The guarantee holds: each of the 658,008 sets of 5"_s))
        << run.Out.toStdString();
  } else {
    EXPECT_EQ(run.Code, 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(u"no wheel was proved within 10 s"_s)) << run.Err.toStdString();
    EXPECT_FALSE(run.Out.contains(u"The guarantee holds"_s)) << run.Out.toStdString();
  }
}

TEST(WheelCli, AnInterruptedGenerateWritesTheBestWheelProvedSoFar) {
  // The library's covering of 12 numbers by tickets of 7 is above its bound: the search
  // starts from it, proved, and runs until Ctrl+C.
  QTemporaryDir dir;
  const QString saved = dir.filePath(u"w.txt"_s);
  QProcess process;
  process.start(QString::fromUtf8(LOTRIX_CLI_PATH),
                {u"wheel"_s, u"generate"_s, u"--numbers"_s, u"1 .. 12"_s, u"--ticket"_s, u"7"_s,
                 u"--guarantee"_s, u"6"_s, u"--seconds"_s, u"600"_s, u"--output"_s, saved,
                 u"--lang"_s, u"eng"_s});
  ASSERT_TRUE(process.waitForStarted());
  QThread::msleep(1500);
  ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 130);
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(out.contains(u"The guarantee holds"_s)) << out.toStdString();
  EXPECT_TRUE(out.contains(u"Stopped after"_s)) << out.toStdString();
  EXPECT_TRUE(QFile::exists(saved));
}

TEST(WheelCli, HistoryJudgesTheTicketsOverPastDraws) {
  QTemporaryDir dir;
  const QString wheel = Write(dir, u"w.txt"_s, "1 2 3 4 5\n6 7 8 9 10\n");
  const TCliRun run = Wheel(u"history"_s, {Example(u"5x36 sample.txt"_s), u"--wheel"_s, wheel,
                                           u"--numbers"_s, u"1 .. 10"_s, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonObject json = Json(run);
  const QJsonArray draws = json[u"draws"_s].toArray();
  ASSERT_FALSE(draws.isEmpty());
  int64_t tickets = 0;
  for (const auto& n : json[u"wins"_s].toArray()) tickets += n.toInteger();
  EXPECT_EQ(tickets, 2 * draws.size());  // every ticket judged once in every draw
  const TCliRun missing = Wheel(u"history"_s, {Example(u"5x36 sample.txt"_s)});
  EXPECT_EQ(missing.Code, 2);
  // Draws backwards, and chosen numbers the lottery has not: refused, each named.
  const TCliRun backwards =
      Wheel(u"history"_s, {Example(u"5x36 sample.txt"_s), u"--wheel"_s, wheel, u"--numbers"_s,
                           u"1 .. 10"_s, u"--from"_s, u"50"_s, u"--to"_s, u"10"_s});
  EXPECT_EQ(backwards.Code, 2);
  EXPECT_EQ(backwards.Err, u"lotrix-cli wheel history: --from 50 is after --to 10\n"_s);
  const TCliRun above = Wheel(u"history"_s, {Example(u"5x36 sample.txt"_s), u"--wheel"_s, wheel,
                                             u"--numbers"_s, u"29 .. 38"_s});
  EXPECT_EQ(above.Code, 2);
  EXPECT_EQ(above.Err,
            u"lotrix-cli wheel history: The chosen numbers 37 38 are above 36, the "
            "lottery's largest ball.\n"_s);
}

TEST(WheelCli, KeysAreOnEveryTicketAndTheJsonSaysSo) {
  QTemporaryDir dir;
  const QString saved = dir.filePath(u"keys.txt"_s);
  const TCliRun run = Wheel(
      u"generate"_s, {u"--numbers"_s, u"1 .. 9"_s,      u"--keys"_s, u"7 3"_s,      u"--ticket"_s,
                      u"5"_s,         u"--guarantee"_s, u"3"_s,      u"--if"_s,     u"4"_s,
                      u"--seconds"_s, u"5"_s,           u"--seed"_s, u"1"_s,        u"--threads"_s,
                      u"1"_s,         u"--output"_s,    saved,       u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonObject json = Json(run);
  EXPECT_EQ(json[u"keys"_s].toArray(), (QJsonArray{3, 7}));
  EXPECT_EQ(json[u"sets"_s].toInt(), 21);        // the 4-sets holding both keys
  EXPECT_EQ(json[u"lower_bound"_s].toInt(), 2);  // of 7 numbers, tickets of 3, "1 if 2"
  const QJsonArray tickets = json[u"tickets"_s].toArray();
  // Each number's count over the tickets, in the order of `numbers`; the keys on every one.
  const QJsonArray counts = json[u"counts"_s].toArray();
  ASSERT_EQ(counts.size(), 9);
  EXPECT_EQ(counts[2].toInt(), tickets.size());
  EXPECT_EQ(counts[6].toInt(), tickets.size());
  int64_t total = 0;
  for (const auto& count : counts) total += count.toInt();
  EXPECT_EQ(total, 5 * tickets.size());
  // The file verifies with its keys (its own, or given), not without them; a key a ticket
  // lacks is refused.
  EXPECT_EQ(Wheel(u"verify"_s, {saved, u"--keys"_s, u"3,7"_s}).Code, 0);
  EXPECT_EQ(Wheel(u"verify"_s, {saved}).Code, 0);
  EXPECT_EQ(Wheel(u"verify"_s, {saved, u"--keys"_s, QString()}).Code, 1);
  const TCliRun lacking = Wheel(u"verify"_s, {saved, u"--keys"_s, u"3 8"_s});
  EXPECT_EQ(lacking.Code, 2);
  EXPECT_TRUE(
      lacking.Err.startsWith(u"lotrix-cli wheel verify: Ticket "_s) &&
      lacking.Err.endsWith(u" lacks the key 8: with keys, every ticket holds every key.\n"_s))
      << lacking.Err.toStdString();
  const TCliRun refused =
      Wheel(u"generate"_s, {u"--numbers"_s, u"1 .. 9"_s, u"--keys"_s, u"7 12"_s});
  EXPECT_EQ(refused.Code, 2);
  EXPECT_EQ(refused.Err,
            u"lotrix-cli wheel generate: The key 12 is not among the chosen numbers.\n"_s);
}

TEST(WheelCli, KeysWithTwoGuaranteesInEitherOrderAreEachProvedAndKeptInTheFile) {
  // The keys 1 2 3 alone hold 3 if 4 on tickets of 6; 4 if 6 needs more than one ticket.
  for (const QString& guarantees : {u"3 if 4, 4 if 6"_s, u"4 if 6, 3 if 4"_s}) {
    const QTemporaryDir dir;
    const QString saved = dir.filePath(u"w.txt"_s);
    const TCliRun run = Wheel(
        u"generate"_s, {u"--numbers"_s, u"1 .. 12"_s, u"--keys"_s, u"1 2 3"_s, u"--guarantee"_s,
                        guarantees, u"--seconds"_s, u"1"_s, u"--seed"_s, u"3"_s, u"--threads"_s,
                        u"1"_s, u"--output"_s, saved, u"--format"_s, u"json"_s, u"--quiet"_s});
    ASSERT_EQ(run.Code, 0) << guarantees.toStdString() << run.Err.toStdString();
    const QJsonObject json = Json(run);
    EXPECT_TRUE(json[u"verified"_s].toBool()) << guarantees.toStdString();
    const QJsonArray also = json[u"also"_s].toArray();
    ASSERT_EQ(also.size(), 1);
    EXPECT_TRUE(also[0].toObject()[u"verified"_s].toBool()) << guarantees.toStdString();
    EXPECT_EQ(json[u"proven_minimal"_s].toBool(),
              json[u"size"_s].toInt() == json[u"lower_bound"_s].toInt());
    // Reloaded, the file brings its keys and both guarantees, and verifies; without its keys
    // the same tickets fail.
    const TCliRun verify = Wheel(u"verify"_s, {saved, u"--format"_s, u"json"_s});
    EXPECT_EQ(verify.Code, 0) << verify.Out.toStdString() << verify.Err.toStdString();
    const QJsonObject reloaded = Json(verify);
    EXPECT_EQ(reloaded[u"keys"_s].toArray(), (QJsonArray{1, 2, 3}));
    EXPECT_EQ(reloaded[u"t"_s].toInt(), json[u"t"_s].toInt());
    EXPECT_EQ(reloaded[u"also"_s].toArray(), also);
    EXPECT_EQ(reloaded[u"tickets"_s].toArray(), json[u"tickets"_s].toArray());
    EXPECT_EQ(Wheel(u"verify"_s, {saved, u"--keys"_s, QString()}).Code, 1);
  }
}

TEST(WheelCli, APipeOrALinkToADeviceIsRefusedAtOnce) {
#ifdef Q_OS_UNIX
  const QTemporaryDir dir;
  const QString zero = dir.filePath(u"zero.txt"_s), pipe = dir.filePath(u"pipe.txt"_s);
  ASSERT_TRUE(QFile::link(u"/dev/zero"_s, zero));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString& path : {zero, pipe}) {
    const QString refused =
        u"lotrix-cli wheel: The wheel file \"%1\" is not a plain-text file: it is a folder, a "
        "device or a pipe.\n"_s.arg(path);
    const TCliRun verify = Wheel(u"verify"_s, {path});
    EXPECT_EQ(verify.Code, 2);
    EXPECT_EQ(verify.Err, refused);
    const TCliRun history =
        Wheel(u"history"_s, {Example(u"5x36 sample.txt"_s), u"--wheel"_s, path});
    EXPECT_EQ(history.Code, 2);
    EXPECT_EQ(history.Err, refused);
  }
#endif
}

TEST(WheelCli, HistoryWithASecondPoolAndWithKenoSpots) {
  QTemporaryDir dir;
  const QString wheel = Write(dir, u"w.txt"_s, "1 2 3 4 5\n6 7 8 9 10\n");
  const QString draws =
      Write(dir, u"5x69+1x26 pb.txt"_s, "1 1 2 3 40 50 + 9\n2 6 7 60 61 62 + 4\n");
  const QStringList base = {draws, u"--wheel"_s, wheel, u"--numbers"_s, u"1 .. 10"_s};
  const TCliRun run =
      Wheel(u"history"_s, base + QStringList{u"--second"_s, u"9"_s, u"--format"_s, u"json"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonObject json = Json(run);
  const QJsonObject matches = json[u"matches"_s].toObject();
  EXPECT_EQ(matches[u"3 + 1"_s].toInt(), 1);
  EXPECT_EQ(matches[u"0 + 1"_s].toInt(), 1);
  EXPECT_EQ(matches[u"2 + 0"_s].toInt(), 1);
  EXPECT_EQ(matches[u"0 + 0"_s].toInt(), 1);
  EXPECT_EQ(json[u"draws"_s].toArray()[0].toObject()[u"best_second"_s].toInt(), 1);
  EXPECT_TRUE(Wheel(u"history"_s, base + QStringList{u"--second"_s, u"9"_s})
                  .Out.contains(u"      1   3 + 1       1     0     0     1     0     0\n"_s));
  // Faults of --second and --spots, each said.
  struct TCase {
    QStringList Arguments;
    QString Error;
  };
  const QString keno = Example(u"20x80 hungary keno.txt"_s);
  const TCase cases[] = {
      {base + QStringList{u"--second"_s, u"27"_s},
       u"--second: The second-pool balls hold \"27\": give whole numbers 1 … 26 parted by blanks "
       u"or commas, and ranges as \"1 .. 10\"."_s},
      {QStringList{Example(u"5x36 sample.txt"_s), u"--wheel"_s, wheel, u"--numbers"_s, u"1 .. 10"_s,
                   u"--second"_s, u"3"_s},
       u"--second: This game has no second pool: no second-pool balls can be played with it (a "
       u"draws file named as \"5x69+1x26 powerball.txt\" has one)."_s},
      {QStringList{keno, u"--wheel"_s, wheel, u"--numbers"_s, u"1 .. 10"_s, u"--spots"_s, u"4"_s},
       u"The wheel's tickets hold 5 numbers, not the 4 spots asked."_s},
      {QStringList{keno, u"--wheel"_s, wheel, u"--numbers"_s, u"1 .. 10"_s, u"--spots"_s, u"21"_s},
       u"--spots 21 is outside 1..20"_s},
  };
  for (const TCase& c : cases) {
    const TCliRun refused = Wheel(u"history"_s, c.Arguments);
    EXPECT_EQ(refused.Code, 2);
    EXPECT_EQ(refused.Err, u"lotrix-cli wheel history: "_s + c.Error + u'\n');
  }
  // Keno spots: the tickets at each hit count beside what random draws give.
  const QJsonObject spots =
      Json(Wheel(u"history"_s, {keno, u"--wheel"_s, wheel, u"--numbers"_s, u"1 .. 10"_s,
                                u"--spots"_s, u"5"_s, u"--format"_s, u"json"_s}));
  const QJsonArray expected = spots[u"expected"_s].toArray();
  ASSERT_EQ(expected.size(), 6);
  double sum = 0;
  for (const QJsonValue& e : expected) sum += e.toDouble();
  EXPECT_NEAR(sum, 2 * 100, 1e-9);  // two tickets, the last 100 draws
  EXPECT_TRUE(Wheel(u"history"_s,
                    {keno, u"--wheel"_s, wheel, u"--spots"_s, u"5"_s, u"--numbers"_s, u"1 .. 10"_s})
                  .Out.contains(u"Under chance (each draw a random 20 of 80 balls)"_s));
  EXPECT_TRUE(Wheel(u"history"_s, {u"--help"_s}).Out.contains(u"--spots <k>"_s));
}
