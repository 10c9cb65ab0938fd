// lotrix-cli forecast and backtest with filter set files: --save-filters writes the set the
// options make, --filters reads it back with every explicit option over it, and a set that
// cannot be read is an input error.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CliRun.h"
#include "engine/forecast/FilterSet.h"

using namespace Qt::StringLiterals;

void PrintTo(const TFilterField& field, std::ostream* out) {
  *out << (field.Checked ? "[x] " : "[ ] ") << field.Text.toStdString();
}

namespace {

// The balls first .. last, as the available balls list them (one by one).
QString Balls(int first, int last) {
  QStringList balls;
  for (int ball = first; ball <= last; ++ball) balls.append(QString::number(ball));
  return balls.join(u' ');
}

// The chain of the tests, as options: available balls, three filters and two any-ranges.
const QStringList kChain = {u"--available"_s, Balls(1, 30),   u"--even"_s,     u" 1 .. 3"_s,
                            u"--sum"_s,       u"60 .. 120"_s, u"--hot-cold"_s, u"XXX"_s,
                            u"--any-range"_s, u"2"_s,         u"1 .. 12"_s,    u"1 2"_s,
                            u"--any-range"_s, u"7"_s,         u"20 .. 36"_s,   u"0 .. 3"_s};

// Each command with the options that are no filters (the same for every run).
struct TCommandCase {
  const char* Name;
  QStringList Options;
};
const TCommandCase kCommands[] = {
    {"forecast",
     {u"--draw"_s, u"400"_s, u"--show"_s, u"auto"_s, u"--seed"_s, u"5"_s, u"--lang"_s, u"eng"_s}},
    {"backtest", {u"--from"_s, u"398"_s, u"--format"_s, u"csv"_s}},
};

TCliRun RunWith(const TCommandCase& command, const QStringList& options) {
  return RunCli(QStringList{QString::fromLatin1(command.Name), Example(u"5x36 sample.txt"_s)} +
                command.Options + options);
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FilterSetCli, ASavedSetRunsAsItsOptions) {
  const QTemporaryDir dir;
  for (const TCommandCase& command : kCommands) {
    const QString path = dir.filePath(QString::fromLatin1(command.Name) + u" chain.json"_s);
    const TCliRun explicitly = RunWith(command, kChain + QStringList{u"--save-filters"_s, path});
    ASSERT_EQ(explicitly.Code, 0) << explicitly.Err.toStdString();
    const TFilterSetRead saved = ReadFilterSetFile(path);
    ASSERT_TRUE(saved.Set) << saved.Fault.toStdString();
    EXPECT_EQ(saved.Set->Name, QString::fromLatin1(command.Name) + u" chain"_s);  // the file's
    EXPECT_EQ(saved.Set->AvailableBalls, Balls(1, 30));  // as given: not the normal form
    EXPECT_EQ(saved.Set->Fields.Chetnie, (TFilterField{true, u" 1 .. 3"_s}));
    EXPECT_EQ(saved.Set->Fields.AnyRange[7], (TFilterField{true, u"20 .. 36"_s}));
    EXPECT_EQ(saved.Set->Fields.AnyRangeWin[7], u"0 .. 3"_s);
    EXPECT_EQ(saved.Set->Fields.Sleepy, TPrognozFields().Sleepy);

    const TCliRun fromFile = RunWith(command, {u"--filters"_s, path});
    ASSERT_EQ(fromFile.Code, 0) << fromFile.Err.toStdString();
    EXPECT_EQ(fromFile.Out, explicitly.Out) << command.Name;
    // Read and saved again, the set is the same file: its name too.
    const QString again = dir.filePath(u"again.json"_s);
    ASSERT_EQ(RunWith(command, {u"--filters"_s, path, u"--save-filters"_s, again}).Code, 0);
    EXPECT_EQ(Bytes(again), Bytes(path));
  }
}

TEST(FilterSetCli, ExplicitOptionsOverrideTheSet) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(u"chain.json"_s);
  const TCommandCase& forecast = kCommands[0];
  ASSERT_EQ(RunWith(forecast, kChain + QStringList{u"--save-filters"_s, path}).Code, 0);
  // Each override against the chain written out with that option changed.
  const QStringList overrides[] = {
      {u"--available"_s, Balls(5, 36)},
      {u"--even"_s, u" 2"_s},
      {u"--consecutive"_s, u" 0"_s},
      {u"--any-range"_s, u"2"_s, u"3 .. 9"_s, u"0"_s},
  };
  for (const QStringList& option : overrides) {
    const TCliRun over = RunWith(forecast, QStringList{u"--filters"_s, path} + option);
    ASSERT_EQ(over.Code, 0) << over.Err.toStdString();
    EXPECT_EQ(over.Out, RunWith(forecast, kChain + option).Out) << option.join(u' ').toStdString();
    EXPECT_NE(over.Out, RunWith(forecast, kChain).Out) << option.join(u' ').toStdString();
  }
}

TEST(FilterSetCli, ASetThatCannotBeReadIsAnInputError) {
  const QTemporaryDir dir;
  const QString unknown = WriteTestFile(dir, u"unknown.json"_s, R"({"version": 1, "colour": 1})");
  const QString missing = dir.filePath(u"missing.json"_s);
  const struct {
    QString Path;
    QString Err;
  } cases[] = {
      {unknown, u"lotrix-cli: The filter set %1 cannot be loaded: unknown field \"colour\"\n"_s.arg(
                    unknown)},
      {missing,
       u"lotrix-cli: The filter set %1 cannot be loaded: No such file or directory\n"_s.arg(
           missing)},
  };
  for (const TCommandCase& command : kCommands)
    for (const auto& [path, err] : cases) {
      const TCliRun run = RunWith(command, {u"--filters"_s, path, u"--lang"_s, u"eng"_s});
      EXPECT_EQ(run.Code, 1) << command.Name;
      EXPECT_EQ(run.Err, err) << command.Name;
      EXPECT_TRUE(run.Out.isEmpty()) << command.Name;
    }
  // A set that cannot be written stops the run before it starts.
  const QString nowhere = dir.filePath(u"no folder/chain.json"_s);
  const TCliRun unsaved =
      RunWith(kCommands[0], {u"--save-filters"_s, nowhere, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(unsaved.Code, 1);
  EXPECT_TRUE(
      unsaved.Err.startsWith(u"lotrix-cli: the filter set was not saved to %1: "_s.arg(nowhere)))
      << unsaved.Err.toStdString();
  EXPECT_TRUE(unsaved.Out.isEmpty());
}

TEST(FilterSetCli, HelpNamesBothOptions) {
  for (const TCommandCase& command : kCommands) {
    const TCliRun help =
        RunCli({QString::fromLatin1(command.Name), u"--help"_s, u"--lang"_s, u"eng"_s});
    EXPECT_EQ(help.Code, 0);
    EXPECT_TRUE(help.Out.contains(u"[--filters FILE]"_s)) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains(u"[--save-filters FILE]"_s));
    EXPECT_TRUE(help.Out.simplified().contains(
        u"--filters <FILE> A filter set (JSON) giving the available balls and every filter field; "
        "the options given override its fields."_s));
    EXPECT_TRUE(help.Out.simplified().contains(
        u"--save-filters <FILE> Write the filter set these options make to FILE (JSON), then run."_s));
  }
}

}  // namespace
