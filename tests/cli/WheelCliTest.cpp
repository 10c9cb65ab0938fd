// lotrix-cli wheel generate / verify / history: their json, their exit codes, bad input.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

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
  const QJsonArray tickets = json[u"tickets"_s].toArray();
  ASSERT_EQ(tickets.size(), 12);
  for (const QJsonValue& ticket : tickets) {
    ASSERT_EQ(ticket.toArray().size(), 3);
    for (const QJsonValue& n : ticket.toArray()) EXPECT_TRUE(n.toInt() >= 11 && n.toInt() <= 19);
  }
  const TCliRun verify = Wheel(u"verify"_s, {saved, u"--numbers"_s, u"11 .. 19"_s});
  EXPECT_EQ(verify.Code, 0) << verify.Err.toStdString();
  EXPECT_TRUE(verify.Out.contains(u"The guarantee holds"_s)) << verify.Out.toStdString();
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
       u"lotrix-cli wheel: %1: No such file or directory\n"_s.arg(dir.filePath(u"none.txt"_s))},
      {{}, u"lotrix-cli wheel verify: give exactly one FILE (see --help)\n"_s},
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
  EXPECT_TRUE(huge.Err.contains(u"151.473.214.816 sets of 10"_s)) << huge.Err.toStdString();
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
  for (const QJsonValue& n : json[u"wins"_s].toArray()) tickets += n.toInteger();
  EXPECT_EQ(tickets, 2 * draws.size());  // every ticket judged once in every draw
  const TCliRun missing = Wheel(u"history"_s, {Example(u"5x36 sample.txt"_s)});
  EXPECT_EQ(missing.Code, 2);
}
