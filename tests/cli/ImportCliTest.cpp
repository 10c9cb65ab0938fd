// lotrix-cli import: a result file into a new draws file that the reports open, appended to
// an existing one, and refused with exit codes that tell a script what happened.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "CliRun.h"

using namespace Qt::StringLiterals;

namespace {

QString ImportData(const QString& name) {
  return QStringLiteral(LOTRIX_TEST_DATA_DIR "/import/") + name;
}

TCliRun Import(const QStringList& arguments) {
  return RunCli(QStringList{u"import"_s} + arguments + QStringList{u"--lang"_s, u"eng"_s});
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ImportCli, WritesADrawsFileTheReportsOpenAndAppendsOnlyNewerDraws) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"6x49 lotto.txt"_s);
  const TCliRun written = Import({ImportData(u"operator-6x49.csv"_s), u"--output"_s, target});
  ASSERT_EQ(written.Code, 0) << written.Err.toStdString();
  EXPECT_TRUE(written.Out.contains(u"Written: "_s + target + u" (30 draws)."_s));
  EXPECT_TRUE(Read(target).startsWith("  101      4   5  10  21  26  42\r\n"));
  const TCliRun even = RunCli({u"report"_s, u"even"_s, target});
  EXPECT_EQ(even.Code, 0) << even.Err.toStdString();
  // The file's dates kept beside the history (its format unchanged), and given by `draws`.
  const QList<QByteArray> dates = Read(target + u".dates.csv"_s).split('\n');
  EXPECT_EQ(dates.value(0), "draw,date");
  EXPECT_EQ(dates.value(30), "130,2024-08-27");
  // A second import to the same name is refused: the file is there.
  EXPECT_EQ(Import({ImportData(u"operator-6x49.csv"_s), u"--output"_s, target}).Code, 2);

  // Two newer draws above an overlap that agrees: only they are added.
  QFile newer(dir.filePath(u"newer.csv"_s));
  ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
  newer.write(
      "Draw,N1,N2,N3,N4,N5,N6\n132,2,4,6,8,10,12\n131,1,3,5,7,9,11\n"
      "130,40,37,35,27,24,21\n");
  newer.close();
  const TCliRun appended =
      Import({newer.fileName(), u"--append"_s, target, u"--format"_s, u"json"_s});
  ASSERT_EQ(appended.Code, 0) << appended.Out.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(appended.Out.toUtf8()).object();
  EXPECT_EQ(json[u"draws"_s].toInt(), 2);
  EXPECT_EQ(json[u"overlap"_s].toInt(), 1);
  EXPECT_TRUE(json[u"written"_s].toBool());
  EXPECT_EQ(json[u"columns"_s][u"draw"_s].toString(), u"Draw"_s);
  EXPECT_TRUE(
      Read(target).endsWith("  131      1   3   5   7   9  11\r\n"
                            "  132      2   4   6   8  10  12\r\n"));
  const QString draws = RunCli({u"draws"_s, target, u"--format"_s, u"json"_s}).Out;
  EXPECT_TRUE(
      draws.contains(u"{\"draw\":130,\"balls\":[21,24,27,35,37,40],\"date\":\"2024-08-27\"},"
                     u"{\"draw\":131,\"balls\":[1,3,5,7,9,11]},"_s))
      << draws.toStdString();
  // The same again disagreeing with draw 130: named, nothing written, exit 1.
  const QByteArray before = Read(target);
  newer.open(QIODevice::WriteOnly);
  newer.write("Draw,N1,N2,N3,N4,N5,N6\n133,2,4,6,8,10,12\n130,1,37,35,27,24,21\n");
  newer.close();
  const TCliRun disagree = Import({newer.fileName(), u"--append"_s, target});
  EXPECT_EQ(disagree.Code, 1);
  EXPECT_TRUE(
      disagree.Out.contains(u"draw 130: the file has 1 21 24 27 35 37, the history 21 24 "
                            u"27 35 37 40"_s))
      << disagree.Out.toStdString();
  EXPECT_EQ(Read(target), before);
}

TEST(ImportCli, BadRowsAndBadInputSayWhyAndWriteNothing) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"6x49 bad.txt"_s);
  const TCliRun bad = Import({ImportData(u"bad-6x49.csv"_s), u"--output"_s, target});
  EXPECT_EQ(bad.Code, 1);
  EXPECT_TRUE(bad.Out.contains(u"line 6: ball 50 is outside 1 … 49"_s)) << bad.Out.toStdString();
  EXPECT_TRUE(bad.Out.endsWith(u"Nothing written.\n"_s));
  EXPECT_FALSE(QFile::exists(target));
  const struct {
    QStringList Arguments;
    QString Says;
  } refusals[] = {
      {{ImportData(u"bad-6x49.csv"_s)}, u"either --output or --append"_s},
      {{ImportData(u"bad-6x49.csv"_s), u"--output"_s, dir.filePath(u"lotto.txt"_s)},
       u"lotto.txt"_s},
      {{dir.filePath(u"none.csv"_s), u"--output"_s, target}, u"is not found"_s},
      {{ImportData(u"bad-6x49.csv"_s), u"--output"_s, target, u"--balls"_s, u"X..Y"_s},
       u"The file has no column \"X\""_s},
  };
  for (const auto& refusal : refusals) {
    const TCliRun run = Import(refusal.Arguments);
    EXPECT_EQ(run.Code, 2) << refusal.Arguments.join(u' ').toStdString();
    const QString said = run.Out + run.Err;
    EXPECT_TRUE(said.contains(refusal.Says)) << said.toStdString();
  }
  EXPECT_FALSE(QFile::exists(target));
}

namespace {

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return file.fileName();
}

// Draws first … last of 6 of 49 as a result file numbers them ("Draw,N1,…"), each draw's
// balls made from its number, so two files agree wherever they overlap.
QByteArray Numbered(int first, int last) {
  QByteArray text = "Draw,N1,N2,N3,N4,N5,N6\n";
  for (int n = first; n <= last; ++n) {
    text += QByteArray::number(n);
    for (int b = 0; b < 6; ++b) text += ',' + QByteArray::number(1 + b * 8 + (n * (b + 3)) % 8);
    text += '\n';
  }
  return text;
}

}  // namespace

TEST(ImportCli, NothingIsWrittenOnAGuessNorSaidToBeWrittenWhenItWasNot) {
  QTemporaryDir dir;
  const QString bare = Write(dir, u"bare.csv"_s, "N1,N2,N3\n1,2,3\n4,5,6\n7,8,9\n");
  const QString target = dir.filePath(u"3x9 bare.txt"_s);
  // Neither draw numbers nor dates: the order is the user's to give.
  const TCliRun unknown = Import({bare, u"--output"_s, target});
  EXPECT_EQ(unknown.Code, 1);
  EXPECT_TRUE(unknown.Out.endsWith(
      u"Give the order: --order oldest-first or --order newest-first.\nNothing written.\n"_s))
      << unknown.Out.toStdString();
  EXPECT_FALSE(QFile::exists(target));
  const TCliRun json = RunCli(
      {u"import"_s, bare, u"--output"_s, target, u"--format"_s, u"json"_s, u"--lang"_s, u"rus"_s});
  const QJsonObject read = QJsonDocument::fromJson(json.Out.toUtf8()).object();
  EXPECT_FALSE(read[u"orderKnown"_s].toBool());
  EXPECT_EQ(read[u"format"_s].toString(), u"comma-separated"_s);  // machine words stay English
  const TCliRun given = Import({bare, u"--output"_s, target, u"--order"_s, u"newest-first"_s});
  EXPECT_EQ(given.Code, 0) << given.Out.toStdString();
  EXPECT_TRUE(Read(target).startsWith("    1      7   8   9\r\n"));
  // A write that fails says so, and only so.
  const QString nowhere = dir.filePath(u"none/3x9 bare.txt"_s);
  const TCliRun failed = Import({bare, u"--output"_s, nowhere, u"--order"_s, u"oldest-first"_s});
  EXPECT_EQ(failed.Code, 1);
  EXPECT_FALSE(failed.Out.contains(u"Written"_s)) << failed.Out.toStdString();
  EXPECT_TRUE(failed.Out.endsWith(u"Nothing written.\n"_s));
  EXPECT_TRUE(failed.Err.contains(u"No such file or directory"_s)) << failed.Err.toStdString();
  // A fault before anything is read is JSON too when JSON is asked for.
  const TCliRun missing = RunCli({u"import"_s, dir.filePath(u"none.csv"_s), u"--output"_s,
                                  target + u"2"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(missing.Code, 2);
  EXPECT_TRUE(
      QJsonDocument::fromJson(missing.Out.toUtf8())[u"fault"_s].toString().contains(u"none.csv"_s))
      << missing.Out.toStdString();
}

TEST(ImportCli, TwoAppendsAtOnceLoseNoDraw) {
  QTemporaryDir dir;
  const QString history = dir.filePath(u"6x49 race.txt"_s);
  ASSERT_EQ(Import({Write(dir, u"start.csv"_s, Numbered(1, 60'000)), u"--output"_s, history}).Code,
            0);
  const QString first = Write(dir, u"first.csv"_s, Numbered(59'990, 60'100));
  const QString second = Write(dir, u"second.csv"_s, Numbered(59'995, 60'200));
  for (int round = 0; round < 3; ++round) {
    QProcess a, b;
    const QString program = QString::fromUtf8(LOTRIX_CLI_PATH);
    a.start(program, {u"import"_s, first, u"--append"_s, history});
    b.start(program, {u"import"_s, second, u"--append"_s, history});
    ASSERT_TRUE(a.waitForFinished(60'000) && b.waitForFinished(60'000));
    // Each waits for the other's write, then reads it: both succeed, in either order.
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardOutput().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardOutput().toStdString();
  }
  const QByteArray written = Read(history);
  EXPECT_EQ(written.count('\n'), 60'200);
  EXPECT_TRUE(written.contains("\n60200 ")) << written.right(80).toStdString();
  EXPECT_EQ(RunCli({u"validate"_s, history}).Code, 0);
  EXPECT_FALSE(QFile::exists(history + u".lock"_s));
}

TEST(ImportCli, ThePublishedFilesOfTwoPoolsGiveBothPoolsInThePartThatFits) {
  QTemporaryDir dir;
  const auto copy = [&](const QString& name) {
    const QString path = dir.filePath(name);
    return QFile::copy(ImportData(name), path) ? path : QString();
  };
  const QString powerball = copy(u"powerball.csv"_s), mega = copy(u"megamillions.csv"_s);
  const QString pb = dir.filePath(u"5x69+1x26 powerball.txt"_s);
  const TCliRun written = Import({powerball, u"--output"_s, pb, u"--format"_s, u"json"_s});
  ASSERT_EQ(written.Code, 0) << written.Out.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(written.Out.toUtf8()).object();
  EXPECT_EQ(json[u"columns"_s][u"second"_s].toArray(), QJsonArray{u"red_ball"_s});
  EXPECT_EQ(json[u"draws"_s].toInt(), 1390);
  EXPECT_TRUE(Read(pb).startsWith("    1     18  30  40  48  52   +   9\r\n"));
  EXPECT_EQ(RunCli({u"validate"_s, pb}).Code, 0);
  // Appended again: every draw already there; one red ball corrected is named.
  EXPECT_EQ(Import({powerball, u"--append"_s, pb}).Code, 0);
  QByteArray corrected = Read(powerball);
  corrected.replace("10/07/2015,18|30|40|48|52,9,", "10/07/2015,18|30|40|48|52,10,");
  const TCliRun conflict = Import({Write(dir, u"corrected.csv"_s, corrected), u"--append"_s, pb});
  EXPECT_EQ(conflict.Code, 1);
  EXPECT_TRUE(conflict.Out.contains(
      u"draw 1: the file has 18 30 40 48 52 + 10, the history 18 30 40 48 52 + 9"_s))
      << conflict.Out.toStdString();

  // Mega Millions across the change of its gold ball's range: named, nothing written.
  const QString mm = dir.filePath(u"5x70+1x24 mega millions.txt"_s);
  const TCliRun across = Import({mega, u"--output"_s, mm});
  EXPECT_EQ(across.Code, 1);
  EXPECT_TRUE(
      across.Out.contains(u"The second pool's highest value is 25 up to line 777 "
                          u"(2025-04-04) and 24 from line 778 (2025-04-08) on"_s))
      << across.Out.toStdString();
  EXPECT_TRUE(
      across.Out.endsWith(u"Take the part that fits: --from-line 778 (or --from-date "
                          u"2025-04-08).\nNothing written.\n"_s))
      << across.Out.toStdString();
  EXPECT_FALSE(QFile::exists(mm));
  ASSERT_EQ(Import({mega, u"--output"_s, mm, u"--from-line"_s, u"778"_s}).Code, 0);
  EXPECT_TRUE(Read(mm).startsWith("    1     10  16  50  60  61   +  17\r\n"));
  EXPECT_EQ(Read(mm).count('\n'), 140);
  const QString byDate = dir.filePath(u"5x70+1x24 by date.txt"_s);
  ASSERT_EQ(Import({mega, u"--output"_s, byDate, u"--from-date"_s, u"2025-04-08"_s}).Code, 0);
  EXPECT_EQ(Read(byDate), Read(mm));

  const struct {
    QStringList Arguments;
    int Code;
    QString Says;
  } refusals[] = {
      {{u"--from-line"_s, u"778"_s, u"--from-date"_s, u"2025-04-08"_s},
       2,
       u"give each end of the part as a line or as a date, not both"_s},
      {{u"--bonus"_s, u"none"_s}, 2, u"no column of the file is read as it"_s},
      {{u"--to-date"_s, u"someday"_s}, 2, u"The part's end \"someday\" is neither"_s},
  };
  for (const auto& refusal : refusals) {
    const TCliRun run = Import(
        QStringList{mega, u"--output"_s, dir.filePath(u"5x70+1x25 x.txt"_s)} + refusal.Arguments);
    EXPECT_EQ(run.Code, refusal.Code) << refusal.Arguments.join(u' ').toStdString();
    const QString said = run.Out + run.Err;
    EXPECT_TRUE(said.contains(refusal.Says)) << said.toStdString();
  }
  const TCliRun help = RunCli({u"import"_s, u"--help"_s, u"--lang"_s, u"eng"_s});
  for (const QString& option : {u"--bonus"_s, u"--from-line"_s, u"--to-date"_s})
    EXPECT_TRUE(help.Out.contains(option)) << option.toStdString();
}
