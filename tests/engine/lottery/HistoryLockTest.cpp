// Two writers of one history: a save waits for the other's lock and says who holds it, and
// never replaces a file that another writer changed since it was read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

void Put(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);  // as every writer replaces it: a new file renamed over the old
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  ASSERT_TRUE(file.commit());
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(HistoryLock, ASaveNeverReplacesWhatAnotherWriterHoldsOrChanged) {
  const TLanguageScope english(TLanguage::English);
  QTemporaryDir dir;
  const QString path = dir.filePath(u"3x9 shared.txt"_s);
  Put(path, "1 1 2 3\n");
  TLottery lottery;
  ASSERT_TRUE(lottery.ReadLotteryFromFileName(path));
  TTestHost host;
  LoadDraws(lottery, path, host);
  const QString edited = u"1 1 2 3\r\n2 4 5 6\r\n"_s;
  {
    QLockFile other(path + u".lock"_s);
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_EQ(SaveDraws(lottery, edited, path, host, {.LockWaitMs = 50}), TSaveOutcome::NotWritten);
    ASSERT_FALSE(host.Messages.isEmpty());
    EXPECT_TRUE(host.Messages.front().startsWith(u"The draws file \""_s + path +
                                                 u"\" is being written by another program ("_s))
        << host.Messages.front().toStdString();
    EXPECT_TRUE(
        host.Messages.front().contains(QString::number(QCoreApplication::applicationPid())));
    EXPECT_TRUE(host.Messages.front().endsWith(u"If no other program is writing it, delete \""_s +
                                               path + u".lock\"."_s))
        << host.Messages.front().toStdString();
  }
  // Another writer replaced it since it was read: its draws stay.
  Put(path, "1 1 2 3\n2 7 8 9\n");
  host.Messages.clear();
  EXPECT_EQ(SaveDraws(lottery, edited, path, host), TSaveOutcome::NotWritten);
  EXPECT_EQ(host.Messages,
            QStringList{u"The draws file \""_s + path +
                        u"\" has changed since it was read (another program wrote it): nothing "
                        u"was written over it. Open it again, then repeat."_s});
  EXPECT_EQ(Read(path), "1 1 2 3\n2 7 8 9\n");
  // Read again, it is saved (its LF line ends kept).
  LoadDraws(lottery, path, host);
  EXPECT_EQ(SaveDraws(lottery, u"1 1 2 3\r\n2 7 8 9\r\n3 4 5 6\r\n"_s, path, host),
            TSaveOutcome::Saved);
  EXPECT_EQ(Read(path), "1 1 2 3\n2 7 8 9\n3 4 5 6\n");
  EXPECT_FALSE(QFile::exists(path + u".lock"_s));
}

TEST(HistoryLock, ALockThatNamesNoWriterIsTakenOver) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"3x9 locked.txt"_s);
  for (const QByteArray& lock :
       {QByteArray(), QByteArray("garbled"), QByteArray("0\nlotrix\n?\n")}) {
    Put(path, "1 1 2 3\n");
    TLottery lottery;
    ASSERT_TRUE(lottery.ReadLotteryFromFileName(path));
    TTestHost host;
    LoadDraws(lottery, path, host);
    QFile file(path + u".lock"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lock);
    ASSERT_TRUE(file.flush());
    // Left long ago: a writer gives its lock its line at once.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(SaveDraws(lottery, u"1 1 2 3\r\n2 4 5 6\r\n"_s, path, host, {.LockWaitMs = 50}),
              TSaveOutcome::Saved)
        << lock.data() << host.Messages.join(u'|').toStdString();
    EXPECT_EQ(Read(path), "1 1 2 3\n2 4 5 6\n");
    EXPECT_FALSE(QFile::exists(path + u".lock"_s));
  }
}
