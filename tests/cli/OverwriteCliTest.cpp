// Every writer of lotrix-cli leaves alone the history it reads, its prize table and record, and
// a file of another kind (exit 1, the file named); every reader of a history refuses a file
// that is none.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CliRun.h"
#include "TestFiles.h"

using namespace Qt::StringLiterals;

TEST(CliOverwrite, NoWriterReplacesTheHistoryItsFilesOrAnotherKind) {
  QTemporaryDir dir;
  // The history is copied from the sample under a "5x36 h" stem, and the prize table and the
  // record take the same stem; those shared names are what make them files "of the draws file in
  // use" in the expected messages.
  const QString history = dir.filePath(u"5x36 h.txt"_s);
  ASSERT_TRUE(QFile::copy(Example(u"5x36 sample.txt"_s), history));
  const QString prizes = dir.filePath(u"5x36 h.prizes.json"_s);
  ASSERT_TRUE(QFile::copy(Example(u"5x36 sample.prizes.json"_s), prizes));
  // The record path is never created. The check at the end of the loop ties a file's existence to
  // non-empty prior contents, so after its refusal this target must still be absent.
  const QString record = dir.filePath(u"5x36 h.tickets.jsonl"_s);  // not made yet
  // Two draw lines under a "6x49" name make a history of a game other than the 5x36 one in use.
  // Both the report and the wheel writers must refuse to write over it.
  const QString other = WriteTestFile(dir, u"6x49 other.txt"_s, "1 1 2 3 4 5 6\n2 1 2 3 4 5 6\n");
  // The leading "wheel" word makes this a wheel file rather than a history.
  const QString wheel = WriteTestFile(dir, u"w.txt"_s, "wheel 4 3 2 2 3 3\n1 2 3\n");
  // A single row of five numbers serves as the --source and --rows input.
  const QString rows = WriteTestFile(dir, u"rows.txt"_s, "1 2 3 4 5\n");
  const QString inUse = u"it is the draws file in use"_s;
  struct TCase {
    QStringList Arguments;
    QString Target, Why;
  };
  // Each case gives the full command, the file the command would write and the reason quoted in
  // the message. Several commands and options aim at the same few targets.
  const TCase cases[] = {
      {{u"forecast"_s, history, u"--save-filters"_s, history}, history, inUse},
      {{u"forecast"_s, history, u"--save-filters"_s, wheel}, wheel, u"it holds a wheel"_s},
      {{u"forecast"_s, history, u"--export"_s, history}, history, inUse},
      {{u"report"_s, u"even"_s, history, u"--output"_s, history}, history, inUse},
      {{u"report"_s, u"even"_s, history, u"--format"_s, u"svg"_s, u"--output"_s, prizes},
       prizes,
       u"it is the prize table of the draws file in use"_s},
      {{u"report"_s, u"even"_s, history, u"--format"_s, u"pdf"_s, u"--output"_s, other},
       other,
       u"it holds a draws history"_s},
      {{u"report"_s, u"past-matches"_s, history, u"--source"_s, rows, u"--output"_s, history},
       history,
       inUse},
      {{u"backtest"_s, history, u"--even"_s, u"1 .. 4"_s, u"--format"_s, u"svg"_s, u"--output"_s,
        history},
       history,
       inUse},
      {{u"wheel"_s, u"generate"_s, u"--numbers"_s, u"1 .. 6"_s, u"--ticket"_s, u"3"_s,
        u"--guarantee"_s, u"2"_s, u"--output"_s, other},
       other,
       u"it holds a draws history"_s},
      {{u"export"_s, u"--rows"_s, rows, u"--to"_s, history},
       history,
       u"it holds a draws history"_s},
      {{u"draws"_s, history, u"--save"_s, record},
       record,
       u"it is the record of tickets of the draws file in use"_s},
      {{u"draws"_s, history, u"--save"_s, prizes},
       prizes,
       u"it is the prize table of the draws file in use"_s},
  };
  for (const TCase& c : cases) {
    // The target's bytes are taken before the run, so the check afterwards catches any change,
    // including truncation.
    const QByteArray before = ReadBytes(c.Target);
    // --lang eng is appended so the message is printed in the English of the expected text.
    const TCliRun run = RunCli(c.Arguments + QStringList{u"--lang"_s, u"eng"_s});
    // The full refusal sentence is built from the target path and the case's reason, e.g. The file
    // "…/w.txt" is not written: it holds a wheel; nothing was changed, choose another file.
    const QString says = u"The file \""_s + c.Target + u"\" is not written: "_s + c.Why +
                         u"; nothing was changed, choose another file."_s;
    EXPECT_EQ(run.Code, 1) << c.Arguments.join(u' ').toStdString();
    // The test uses contains rather than equality, so stderr may hold other lines around the
    // refusal.
    EXPECT_TRUE(run.Err.contains(says)) << run.Err.toStdString();
    EXPECT_EQ(ReadBytes(c.Target), before) << c.Arguments.join(u' ').toStdString();
    // A target that held bytes must still exist, and one that held none must not have been
    // created.
    EXPECT_EQ(QFile::exists(c.Target), !before.isEmpty());
  }
  // The same kind over a file of that kind stays allowed: a filter set over a filter set.
  const QString set = dir.filePath(u"set.json"_s);
  // The first run creates set.json and the second writes a filter set over it. Both must exit 0,
  // so the refusals above depend on the kind of file and not on the file merely existing.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(RunCli({u"forecast"_s, history, u"--save-filters"_s, set, u"--sum"_s, u"70 .. 110"_s,
                      u"--show"_s, u"auto"_s, u"--quiet"_s})
                  .Code,
              0);
}

TEST(CliOverwrite, OnlyWhatReadsAsAHistoryIsOpened) {
  QTemporaryDir dir;
  // The prize table is copied under its own example name, with a game prefix like a history's, so
  // only its contents can mark it as no history.
  const QString prizes = dir.filePath(u"20x80 hungary keno.prizes.json"_s);
  ASSERT_TRUE(QFile::copy(Example(u"20x80 hungary keno.prizes.json"_s), prizes));
  // This one line is the header of a tickets record: the "lotrix_tickets" key and a game.
  const QString record = WriteTestFile(dir, u"6x49 r.tickets.jsonl"_s,
                                       "{\"lotrix_tickets\": 1, \"game\": \"6x49\"}\n");
  const QString wheel = WriteTestFile(dir, u"5x36 w.txt"_s, "wheel 4 3 2 2 3 3\n1 2 3\n");
  // The file has a game-like name but no line of numbers at all.
  const QString words = WriteTestFile(dir, u"5x36 words.txt"_s, "no draw here\n");
  struct TCase {
    QString Path, Why;
  };
  const TCase cases[] = {{prizes, u"it holds a prize table"_s},
                         {record, u"it holds a record of tickets"_s},
                         {wheel, u"it holds a wheel"_s},
                         {words, u"it holds no line of numbers"_s}};
  // Each non-history file is put through three readers. Every one must exit 1 with the reason and
  // leave the bytes unchanged.
  for (const TCase& c : cases) {
    const QByteArray before = ReadBytes(c.Path);
    for (const QStringList& command :
         {QStringList{u"validate"_s, c.Path}, QStringList{u"report"_s, u"even"_s, c.Path},
          QStringList{u"draws"_s, c.Path, u"--save"_s, c.Path}}) {
      const TCliRun run = RunCli(command + QStringList{u"--lang"_s, u"eng"_s});
      EXPECT_EQ(run.Code, 1) << command.join(u' ').toStdString();
      // validate says it in its report (stdout), the others on stderr
      EXPECT_TRUE(QString(run.Out + run.Err)
                      .contains(u"The file \""_s + c.Path + u"\" is not a draws history: "_s +
                                c.Why + u"."_s))
          << QString(run.Out + run.Err).toStdString();
      EXPECT_EQ(ReadBytes(c.Path), before);
    }
  }
  // A file name with a "+" that gives no second pool is a fault of the name.
  for (const QString& name : {u"5x69+x26 a.txt"_s, u"5x69++1x26.txt"_s}) {
    // Every file gets the same valid-looking draw line, so only the "+" in the name can be at
    // fault.
    const QString path = WriteTestFile(dir, name, "1 1 2 3 4 5 + 6\n");
    const TCliRun run = RunCli({u"validate"_s, path, u"--lang"_s, u"eng"_s});
    // Only a nonzero code is required here, not a particular one.
    EXPECT_NE(run.Code, 0);
    EXPECT_TRUE(QString(run.Out + run.Err)
                    .contains(u"is not understood: a \"+\" after the first two numbers"_s))
        << QString(run.Out + run.Err).toStdString();
  }
}
