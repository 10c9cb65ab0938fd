// What a file holds, told from its head: no writer replaces the history in use, its prize
// table or record, nor a file of another kind; only what reads as a history opens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestFiles.h"
#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/base/Settings.h"
#include "engine/lottery/FileKind.h"
#include "engine/lottery/OpenLottery.h"

using namespace Qt::StringLiterals;

TEST(FileKind, TheHeadTellsWhatAFileHolds) {
  struct TCase {
    QByteArray Head;
    bool Complete;
    TFileKind Kind;
  };
  const TCase cases[] = {
      {"", true, TFileKind::None},
      {" \r\n\t\n", true, TFileKind::None},
      {"1 19 24 27 35 18\r\n2 22 2 16 13 15\r\n", true, TFileKind::Draws},
      {"    7      5  17  23  30  36\n    8      1   2   3   4   5\n", true, TFileKind::Draws},
      {"1 5 17 23 30 36 + 9\n2 1 2 3 4 5 + 26\n", true, TFileKind::Draws},
      {"7 5,17,23,30,36\n", true, TFileKind::Draws},
      // One mistyped line of a long history does not hide it.
      {"1 1 2 3 4 5\n2 1 2 3 4 5\n3 1 2 x 4 5\n4 1 2 3 4 5\n5 1 2 3 4 5\n", true, TFileKind::Draws},
      // A head cut inside a line: the cut line is not judged.
      {"1 1 2 3 4 5\n2 1 2 3 4 5\nthe rest of a li", false, TFileKind::Draws},
      // An export's rows: their first numbers repeat.
      {"1 2 3 4 5 \r\n1 2 3 4 6 \r\n1 2 3 4 7 \r\n", true, TFileKind::Text},
      {"Even (Четные)\n 1  3  0 4\nDraw 400: 2 of 5\n", true, TFileKind::Text},
      {"7\n", true, TFileKind::Text},
      {"{\"lotrix_tickets\": 1, \"game\": \"6x49\"}\n{\"tickets\": [\"1 2 3 4 5 6\"]}\n", true,
       TFileKind::TicketRecord},
      {"{\n  \"game\": \"6x49\",\n  \"price\": 3,\n  \"tiers\": []\n}\n", true,
       TFileKind::PrizeTable},
      {"{\n  \"version\": 1,\n  \"name\": \"f\",\n  \"available\": \"\",\n", false,
       TFileKind::FilterSet},
      {"[1, 2, 3]", true, TFileKind::Json},
      {"wheel 10 3 2 2 17 17\n1 4 9\n", true, TFileKind::Wheel},
      {QByteArray("PK\x03\x04\0\0", 6), true, TFileKind::Binary},
      // UTF-16 with its byte-order mark is text, read as the draws reader reads it.
      {QByteArray("\xff\xfe"
                  "1\0 \0"
                  "1\0 \0"
                  "2\0\n\0",
                  14),
       true, TFileKind::Draws},
  };
  for (const TCase& c : cases) EXPECT_EQ(KindOfHead(c.Head, c.Complete), c.Kind) << c.Head.data();
}

TEST(FileKind, NoWriterReplacesTheHistoryItsFilesOrAFileOfAnotherKind) {
  const TLanguageScope english(TLanguage::English);
  QTemporaryDir dir;
  const QString history = dir.filePath(u"5x36 h.txt"_s);
  WriteBytes(history, "1 1 2 3 4 5\n2 6 7 8 9 10\n");
  const QString prizes = dir.filePath(u"5x36 h.prizes.json"_s);  // not made yet
  const QString record = dir.filePath(u"5x36 h.tickets.jsonl"_s);
  WriteBytes(record, "{\"lotrix_tickets\": 1}\n");
  const QString wheel = dir.filePath(u"wheel.txt"_s);
  WriteBytes(wheel, "wheel 4 3 2 2 3 3\n1 2 3\n");
  const QString filters = dir.filePath(u"filters.json"_s);
  WriteBytes(filters, "{\n  \"version\": 1,\n  \"available\": \"\"\n}\n");
  const QString report = dir.filePath(u"report.txt"_s);
  WriteBytes(report, "Even\n1 2\n");
  const QString other = dir.filePath(u"6x49 other.txt"_s);
  WriteBytes(other, "5 1 2 3 4 5 6\n6 1 2 3 4 5 6\n");
  ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub"_s));
  const QString link = dir.filePath(u"link.txt"_s);
  ASSERT_TRUE(QFile::link(history, link));
  const TProtectedFiles protect = ProtectedFilesOf(history);

  const QString inUse = u"it is the draws file in use"_s;
  struct TCase {
    QString Target;
    TFileKind Writing;
    QString Why;  // empty: written
  };
  const TCase cases[] = {
      {history, TFileKind::Text, inUse},
      {history, TFileKind::FilterSet, inUse},
      {link, TFileKind::Text, inUse},
      {dir.filePath(u"sub/../5x36 h.txt"_s), TFileKind::Wheel, inUse},
      {prizes, TFileKind::Text, u"it is the prize table of the draws file in use"_s},
      {record, TFileKind::FilterSet, u"it is the record of tickets of the draws file in use"_s},
      {other, TFileKind::Text, u"it holds a draws history"_s},
      {wheel, TFileKind::Text, u"it holds a wheel"_s},
      {filters, TFileKind::Wheel, u"it holds a filter set"_s},
      {report, TFileKind::Draws, {}},
      // The same kind over an old file of that kind, and each protected file by its own writer.
      {filters, TFileKind::FilterSet, {}},
      {wheel, TFileKind::Wheel, {}},
      {report, TFileKind::Text, {}},
      {history, TFileKind::Draws, {}},
      {prizes, TFileKind::PrizeTable, {}},
      {dir.filePath(u"new.txt"_s), TFileKind::Text, {}},
  };
  for (const TCase& c : cases) {
    const QString fault = OverwriteFault(c.Target, c.Writing, protect);
    EXPECT_EQ(fault, c.Why.isEmpty() ? QString()
                                     : u"The file \""_s + QDir::toNativeSeparators(c.Target) +
                                           u"\" is not written: "_s + c.Why +
                                           u"; nothing was changed, choose another file."_s)
        << c.Target.toStdString();
  }
  EXPECT_TRUE(OverwriteFault(history, TFileKind::Text, {}).contains(u"a draws history"_s));
  EXPECT_EQ(
      In(TLanguage::Russian, [&] { return OverwriteFault(prizes, TFileKind::Text, protect); }),
      u"Файл \""_s + prizes +
          u"\" не записан: это таблица призов открытого файла тиражей; ничего не "
          u"изменено, выберите другой файл."_s);
}

TEST(FileKind, OnlyWhatReadsAsAHistoryOpens) {
  const TLanguageScope english(TLanguage::English);
  QTemporaryDir dir;
  struct TCase {
    QString Name;
    QByteArray Bytes;
    QString Why;  // empty: it opens
  };
  const TCase cases[] = {
      {u"5x36 a.txt"_s, "1 1 2 3 4 5\n", {}},
      {u"5x36 new.txt"_s, "", {}},
      {u"5x36 typo.txt"_s, "1 1 2 3 4 5\n3 1 2 3\n", {}},  // faulty, opened to be corrected
      {u"20x80 k.prizes.json"_s, "{\"game\": \"20x80\", \"tiers\": []}",
       u": it holds a prize table."_s},
      {u"5x36 r.tickets.jsonl"_s, "{\"lotrix_tickets\": 1}\n",
       u": it holds a record of tickets."_s},
      {u"5x36 w.txt"_s, "wheel 10 3 2 2 17 17\n1 4 9\n", u": it holds a wheel."_s},
      {u"5x36 j.txt"_s, "{\"a\": 1}", u": it holds JSON."_s},
      {u"5x36 words.txt"_s, "no numbers here\n", u": it holds no line of numbers."_s},
  };
  for (const TCase& c : cases) {
    const QString path = dir.filePath(c.Name);
    WriteBytes(path, c.Bytes);
    EXPECT_EQ(NotHistoryFault(path),
              c.Why.isEmpty() ? QString()
                              : u"The file \""_s + path + u"\" is not a draws history"_s + c.Why)
        << c.Name.toStdString();
  }
  const QString binary = dir.filePath(u"5x36 b.txt"_s);
  WriteBytes(binary, QByteArray("1 2\0", 4));
  EXPECT_TRUE(
      NotHistoryFault(binary).endsWith(u"(UTF-16 without a byte-order mark, or a binary file)."_s));
  EXPECT_EQ(NotHistoryFault(dir.filePath(u"5x36 missing.txt"_s)), QString());

  // The open dialog's refused choice touches nothing: the recent file stays, nothing loads.
  TSettings settings;
  settings.ClearAll();
  settings.WriteSetting(u"Language"_s, u"eng"_s);
  TTestHost host;
  host.OpenAnswers = {dir.filePath(u"20x80 k.prizes.json"_s)};
  const TOpenResult opened = OpenLottery(settings, host, dir.path());
  EXPECT_TRUE(opened.Cancelled);
  EXPECT_EQ(settings.ReadSetting(u"Reopen01"_s), QString());
  EXPECT_TRUE(opened.Loaded.FaultyRows.empty());
  EXPECT_EQ(host.Messages.value(1), NotHistoryFault(dir.filePath(u"20x80 k.prizes.json"_s)));
  EXPECT_EQ(host.Messages.size(), 2);
}
