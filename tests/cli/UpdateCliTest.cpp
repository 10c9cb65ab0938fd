// lotrix-cli update: every shipped preset's layout appended from a file and from a local
// server, nothing new on a second run, a rule change split off, and every failure of a
// download refused with its message and the history byte for byte as before.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <thread>

#include "CliRun.h"
#include "LocalServer.h"

using namespace Qt::StringLiterals;

namespace {

QString Sample(const QString& name) {
  return QString::fromUtf8(LOTRIX_TEST_DATA_DIR) + u"/update/"_s + name;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TCliRun Update(const QString& history, const QStringList& more) {
  return RunCli(QStringList{u"update"_s, history, u"--lang"_s, u"en"_s} + more);
}

}  // namespace

TEST(UpdateCli, EveryPresetsLayoutAppendsTheDrawsOfTheHistorysGame) {
  struct TCase {
    QString Preset, Sample, Game;
    int Draws;
    QString First;  // the history's first line
  };
  const TCase cases[] = {
      {u"powerball"_s, u"powerball.csv"_s, u"5x69+1x26"_s, 5,
       u"    1     20  37  43  58  67   +   3"_s},
      {u"megamillions"_s, u"megamillions.csv"_s, u"5x70+1x25"_s, 7,
       u"    1      8  12  34  39  63   +  15"_s},
      {u"quickdraw"_s, u"quickdraw.csv"_s, u"20x80"_s, 10, {}},
      {u"uk-lotto"_s, u"uk-lotto.csv"_s, u"6x59"_s, 4, u" 2066     16  24  27  28  53  58"_s},
      {u"euromillions-uk"_s, u"euromillions-uk.csv"_s, u"5x50+2x12"_s, 6,
       u"  941      1  13  25  37  40   +   6   9"_s},
      {u"euromillions-fr"_s, u"euromillions-fr.zip"_s, u"5x50+2x12"_s, 10,
       u"    1      7  16  27  29  37   +   5   9"_s},
  };
  const QTemporaryDir dir;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Preset.toStdString());
    const QString history = dir.filePath(c.Game + u' ' + c.Preset + u".txt"_s);
    const TCliRun first =
        Update(history, {u"--preset"_s, c.Preset, u"--address"_s, Sample(c.Sample)});
    EXPECT_EQ(first.Code, 0) << first.Err.toStdString();
    EXPECT_TRUE(first.Lines().contains(u"Appended to %1: %2 new draws (0 already there)."_s.arg(
        history, QString::number(c.Draws))))
        << first.Out.toStdString();
    const QList<QByteArray> lines = Bytes(history).trimmed().split('\n');
    EXPECT_EQ(lines.size(), c.Draws);
    if (!c.First.isEmpty()) {
      EXPECT_EQ(QString::fromUtf8(lines.value(0)).trimmed(), c.First.trimmed());
    }
    // Again, the preset remembered beside the history: nothing new, nothing written.
    const QByteArray before = Bytes(history);
    const TCliRun again = Update(history, {u"--address"_s, Sample(c.Sample)});
    EXPECT_EQ(again.Code, 0);
    EXPECT_TRUE(again.Lines().contains(
        u"Nothing new: %1 already holds every draw of the source."_s.arg(history)))
        << again.Out.toStdString() << again.Err.toStdString();
    EXPECT_EQ(Bytes(history), before);
  }
}

TEST(UpdateCli, ARuleChangeIsNeverAppendedAndSplitsOnlyWhenAsked) {
  const QTemporaryDir dir;
  const QString history = dir.filePath(u"5x70+1x25 mm.txt"_s);
  const QString next = dir.filePath(u"5x70+1x24 mm.txt"_s);
  const QStringList source{u"--preset"_s, u"megamillions"_s, u"--address"_s,
                           Sample(u"megamillions.csv"_s)};
  const TCliRun dry = Update(history, source + QStringList{u"--dry-run"_s});
  EXPECT_EQ(dry.Code, 0);
  EXPECT_TRUE(dry.Lines().contains(
      u"Would append 7 new draws to %1 (--dry-run: nothing written)."_s.arg(history)));
  EXPECT_FALSE(QFile::exists(history));

  const TCliRun plain = Update(history, source);
  EXPECT_EQ(plain.Code, 0);
  EXPECT_TRUE(plain.Lines().contains(
      u"From 2025-04-08 the game is 5x70+1x24: the source's 5 draws of it are not appended to %1."_s
          .arg(history)))
      << plain.Out.toStdString();
  EXPECT_TRUE(plain.Lines().contains(u"--split writes them to %1."_s.arg(next)));
  EXPECT_EQ(Bytes(history).count('\n'), 7);
  EXPECT_FALSE(QFile::exists(next));

  const TCliRun split = Update(history, source + QStringList{u"--split"_s});
  EXPECT_EQ(split.Code, 0);
  EXPECT_TRUE(
      split.Lines().contains(u"Appended to %1: 5 new draws (0 already there)."_s.arg(next)));
  EXPECT_EQ(Bytes(history).count('\n'), 7);
  EXPECT_EQ(Bytes(next).count('\n'), 5);
}

TEST(UpdateCli, EveryFailureOfTheSourceIsSaidAndWritesNothing) {
  const QByteArray csv = Bytes(Sample(u"powerball.csv"_s));
  QByteArray changed = csv;
  changed.replace("Winning Numbers", "Numbers");
  TLocalServer server({
      {"/powerball.csv", {200, csv}},
      {"/slow.csv", {200, csv, {}, TRoute::Silent}},
      {"/cut.csv", {200, csv.left(100), {}, TRoute::Truncated, csv.size()}},
      {"/page.csv", {200, "<!DOCTYPE html>\n<html><body>Moved</body></html>"}},
      {"/changed.csv", {200, changed}},
      {"/huge.csv", {200, "1,2", {}, TRoute::Truncated, 300LL << 20}},
      {"/binary.csv", {200, QByteArray("PK\x03\x04\0\0", 6)}},
  });
  const QTemporaryDir dir;
  const QString history = dir.filePath(u"5x69+1x26 pb.txt"_s);
  ASSERT_EQ(Update(history,
                   {u"--preset"_s, u"powerball"_s, u"--address"_s, server.Url(u"/powerball.csv"_s)})
                .Code,
            0);
  const QByteArray before = Bytes(history);
  const struct {
    QString Path, Says;
  } cases[] = {
      {u"/gone.csv"_s, u"The server answered 404 Not Found for %1."_s},
      {u"/slow.csv"_s, u"%1 sent nothing for 1 s: the download was given up."_s},
      {u"/cut.csv"_s, u"The download of %1 ended early: 100 of %2 bytes."_s},
      {u"/page.csv"_s,
       u"The source gave a web page, not a result file: the publisher may have moved the file."_s},
      {u"/changed.csv"_s,
       u"The file has no column \"Winning Numbers\" (its columns: \"Draw Date\", \"Numbers\", "
       "\"Multiplier\")."_s},
      {u"/huge.csv"_s, u"%1 is larger than a result file may be (128 MB): nothing was kept."_s},
      {u"/binary.csv"_s, u"The source is no zip archive, though its preset says it is zipped."_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    const QString url = server.Url(c.Path);
    const TCliRun run = Update(history, {u"--address"_s, url, u"--timeout"_s, u"1"_s});
    EXPECT_EQ(run.Code, 1);
    const QString says = c.Says.contains(u"%2"_s)   ? c.Says.arg(url).arg(csv.size())
                         : c.Says.contains(u"%1"_s) ? c.Says.arg(url)
                                                    : c.Says;
    EXPECT_TRUE(run.Err.split(u'\n').contains(says)) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.startsWith(u"Source: %1 (preset powerball)"_s.arg(url)))
        << run.Err.toStdString();
    EXPECT_EQ(Bytes(history), before);
  }
}

TEST(UpdateCli, AnUnchangedSourceIsNotDownloadedAgainAndRacingUpdatesLoseNothing) {
  TLocalServer server({{"/pb.csv", {200, Bytes(Sample(u"powerball.csv"_s)), "\"v1\""}}});
  const QTemporaryDir dir;
  const QString history = dir.filePath(u"5x69+1x26 pb.txt"_s);
  const QStringList source{u"--preset"_s, u"powerball"_s, u"--address"_s, server.Url(u"/pb.csv"_s)};
  // Two updates of a new history at once: one writes the five draws, the other finds them.
  TCliRun runs[2];
  std::thread other([&] { runs[1] = Update(history, source); });
  runs[0] = Update(history, source);
  other.join();
  EXPECT_EQ(runs[0].Code, 0);
  EXPECT_EQ(runs[1].Code, 0);
  EXPECT_EQ(Bytes(history).count('\n'), 5);
  EXPECT_EQ(QString(runs[0].Out + runs[1].Out).count(u"5 new draws"_s), 1);
  const TCliRun unchanged = Update(history, source);
  EXPECT_EQ(unchanged.Code, 0);
  EXPECT_TRUE(unchanged.Lines().contains(
      u"Nothing new: the source has not changed since the last update."_s))
      << unchanged.Out.toStdString();
}
