// Opening a lottery from the settings store and the draws file, with the dialog answered by
// the test host.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/base/Settings.h"
#include "engine/lottery/OpenLottery.h"

using namespace Qt::StringLiterals;

namespace {

// The prompt shown before the file dialog, in each language; the tests compare the test host's
// recorded messages with these.
const QString kSelectRus = u"Выберите файл с результатами тиражей."_s;
const QString kSelectEng = u"Select the draw results file."_s;

// Each test gets its own temporary directory, a settings store and a test host that records the
// messages shown and answers the file dialog from OpenAnswers.
class OpenLotteryTest : public testing::Test {
protected:
  QTemporaryDir m_dir;
  TSettings m_settings;
  TTestHost m_host;

  // Clearing the store first means a test sees a first start, with no language and no recent file,
  // unless it writes settings itself.
  void SetUp() override { m_settings.ClearAll(); }
  // The store is the test process's: a language left in it would speak to the next test's
  // lotrix-cli runs.
  void TearDown() override { m_settings.ClearAll(); }

  // Creates or overwrites a file in the temporary directory and returns its path. The name matters
  // as much as the content, since it gives the game, as "6x45.txt" gives MaxBall 45 below. A
  // failed open is only reported, so the test goes on with the path.
  QString Write(const QString& name, const QByteArray& content) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  QString Reopen01() const { return m_settings.ReadSetting(u"Reopen01"_s); }
  // The temporary directory is the dialog's start folder, which OpenStartDirs records; previous is
  // the lottery already open, or null at a first start.
  TOpenResult Open(const TLottery* previous = nullptr) {
    return OpenLottery(m_settings, m_host, m_dir.path(), previous);
  }
};

}  // namespace

TEST_F(OpenLotteryTest, FirstStartAsksInRussianAndRemembersTheChoice) {
  // Each line is a draw number and its five balls, so draws 10 and 11 give FirstTira 10 and
  // NewTira 12, one past the last draw.
  const QString path = Write(u"5x36.txt"_s, "10 5 17 23 30 36\n11 1 2 3 4 5\n");
  m_host.OpenAnswers = {path};
  const TOpenResult result = Open();
  // With no language stored, the prompt comes in Russian and "rus" is written back to the store.
  EXPECT_EQ(result.Language, u"rus"_s);
  EXPECT_EQ(m_settings.ReadSetting(u"Language"_s), u"rus"_s);
  EXPECT_EQ(m_host.Messages, QStringList({kSelectRus}));
  EXPECT_EQ(m_host.OpenStartDirs, QStringList({m_dir.path()}));
  EXPECT_EQ(Reopen01(), path);
  EXPECT_EQ(result.Reopen01Caption, u"1: "_s + path);
  EXPECT_EQ(result.Path, path);
  EXPECT_EQ(result.Lottery.Tirazhi.size(), 2u);
  EXPECT_EQ(result.Lottery.FirstTira, 10);
  EXPECT_EQ(result.Lottery.NewTira, 12);
  EXPECT_EQ(result.Lottery.LottoClass, 2);
  EXPECT_EQ(result.Loaded.Texts(result.Lottery).MemoTirazhiUp,
            u"   10      5  17  23  30  36\r\n   11      1   2   3   4   5\r\n"_s);
  EXPECT_FALSE(result.Cancelled || result.BadFileName);

  // The next opening finds the file without asking.
  m_host.Messages.clear();
  // Reopen01 now names the file, so no prompt is shown and the dialog is not opened again:
  // OpenStartDirs still holds one entry.
  const TOpenResult again = Open();
  EXPECT_TRUE(m_host.Messages.isEmpty());
  EXPECT_EQ(m_host.OpenStartDirs.size(), 1);
  EXPECT_EQ(again.Lottery.Tirazhi, result.Lottery.Tirazhi);
  EXPECT_TRUE(again.Reopen01Caption.isEmpty());
}

TEST_F(OpenLotteryTest, CancelAtFirstStartLeavesAnEmptyLottery) {
  const TOpenResult result = Open();
  EXPECT_TRUE(result.Cancelled);
  EXPECT_EQ(m_host.Messages, QStringList({kSelectRus}));
  EXPECT_EQ(result.Lottery.BallsInDraw, 0);
  EXPECT_EQ(result.Lottery.MaxBall, 0);
  EXPECT_TRUE(result.Lottery.Tirazhi.empty());
  // An empty lottery's draw range runs from 1 to 1, not from 0.
  EXPECT_EQ(result.Lottery.FirstTira, 1);
  EXPECT_EQ(result.Lottery.NewTira, 1);
  EXPECT_EQ(Reopen01(), QString());
}

TEST_F(OpenLotteryTest, VanishedFileWithAnOpenLotteryGivesTheLoadMessages) {
  // Reopen01 names a file that was never written, while previous is built from that name alone, so
  // it knows five balls of 36 but has no draws.
  m_settings.WriteSetting(u"Language"_s, u"eng"_s);
  const QString gone = m_dir.filePath(u"5x36.txt"_s);
  m_settings.WriteSetting(u"Reopen01"_s, gone);
  TLottery previous;
  previous.ReadLotteryFromFileName(gone);
  const TOpenResult result = Open(&previous);
  // The missing file cancels the opening but keeps previous's shape. The host shows the prompt,
  // then the not-found message, then the data error.
  EXPECT_TRUE(result.Cancelled);
  EXPECT_EQ(result.Lottery.BallsInDraw, 5);
  EXPECT_EQ(m_host.Messages.size(), 3);
  EXPECT_EQ(m_host.Messages.value(0), kSelectEng);
  EXPECT_TRUE(
      m_host.Messages.value(1).startsWith(u"The draw results file is not found \""_s + gone));
  EXPECT_TRUE(m_host.Messages.value(2).startsWith(u"Error in source data."_s));
  EXPECT_EQ(result.Lottery.NewTira, 1);
}

TEST_F(OpenLotteryTest, BadFileNameClearsTheRecentEntry) {
  // Each name is refused by the name check, although the file exists and holds a well-formed row;
  // messages are cleared on each pass because the loop shares one host.
  for (const QString& name : {u"lotto45.txt"_s, u"6x6.txt"_s, u"7x6.txt"_s, u"5x300.txt"_s}) {
    m_host.Messages.clear();
    m_settings.WriteSetting(u"Language"_s, u"eng"_s);
    const QString path = Write(name, "1 1 2 3 4 5\n");
    m_settings.WriteSetting(u"Reopen01"_s, path);
    const TOpenResult result = Open();
    EXPECT_TRUE(result.BadFileName) << name.toStdString();
    EXPECT_EQ(m_host.Messages,
              QStringList({In(u"eng"_s, [&] { return FileNameErrorMessage(path); })}));
    // The Reopen01 key stays in the store under the program's key, but its value is emptied.
    EXPECT_TRUE(m_settings.SettingExistsAt(u"Software\\Lotrix"_s, u"Reopen01"_s));
    EXPECT_EQ(Reopen01(), QString());
    EXPECT_TRUE(result.Lottery.Tirazhi.empty());
    // The window caption still names the game from the file name, without its ".txt".
    EXPECT_EQ(result.Lottery.WindowCaption(),
              u"Lotrix 2.98.2 -- Lottery \""_s + name.chopped(4) + u'"');
  }
}

TEST_F(OpenLotteryTest, NewLotteryThenChoosingAFileShiftsTheList) {
  const QString x = Write(u"6x45.txt"_s, "1 1 2 3 4 5 6\n");
  for (int i = 0; i < 4; ++i)
    m_settings.WriteSetting(QString::fromUtf16(kSettingReopen[i]), QString(QChar(u'A' + i)));
  RecentFiles(m_settings, 0);
  m_host.OpenAnswers = {x};
  const TOpenResult result = Open();
  EXPECT_EQ(result.Lottery.MaxBall, 45);
  // The chosen file goes to the top, and A, B and C move down one place; D falls off the
  // four-entry list.
  EXPECT_EQ(RecentFiles(m_settings, 1),
            QStringList({u"1: "_s + x, u"2: A"_s, u"3: B"_s, u"4: C"_s}));
}

TEST_F(OpenLotteryTest, SwitchingTheLanguageReReadsTheFile) {
  const QString path = Write(u"5x36.txt"_s, "1 1 2 3 4 5\n");
  m_settings.WriteSetting(u"Reopen01"_s, path);
  EXPECT_EQ(Open().Language, u"rus"_s);

  // The file is rewritten with a second draw, and NewTira 3 below shows that the next opening read
  // it as it now is.
  Write(u"5x36.txt"_s, "1 1 2 3 4 5\n2 6 7 8 9 10\n");
  ChooseLanguage(m_settings, TLanguage::English);
  TOpenResult result = Open();
  EXPECT_EQ(result.Language, u"eng"_s);
  EXPECT_EQ(result.Lottery.NewTira, 3);

  // Draw 1 now has six balls for a five-ball game, so the load fails in the newly chosen Russian
  // and leaves the lottery without draws.
  Write(u"5x36.txt"_s, "1 1 2 3 4 5 99\n");
  ChooseLanguage(m_settings, TLanguage::Russian);
  result = Open();
  EXPECT_EQ(result.Language, u"rus"_s);
  EXPECT_EQ(m_host.Messages.value(0),
            u"Ошибка в строке 1: (Тираж номер 1), Шаров больше, чем 5."_s);
  EXPECT_TRUE(result.Lottery.Tirazhi.empty());
}

TEST_F(OpenLotteryTest, DrawsTypedIntoAMissingFileAreSavedAndReopened) {
  m_settings.WriteSetting(u"Language"_s, u"eng"_s);
  const QString path = m_dir.filePath(u"5x36.txt"_s);
  m_settings.WriteSetting(u"Reopen01"_s, path);
  TLottery previous;
  previous.ReadLotteryFromFileName(path);
  TOpenResult result = Open(&previous);
  EXPECT_EQ(result.Lottery.NewTira, 1);

  // Cleared so that the only message left is the save's, because the reopening finds the file and
  // shows none.
  m_host.Messages.clear();
  // SaveDraws runs under the opened lottery's language, English here, and writes the typed row to
  // the path Reopen01 still holds. ASSERT stops the test if the file was not written.
  ASSERT_EQ(In(result.Language,
               [&] { return SaveDraws(result.Lottery, u"1 1 2 3 4 5\r\n"_s, Reopen01(), m_host); }),
            TSaveOutcome::Saved);
  result = Open();
  EXPECT_EQ(m_host.Messages, QStringList({u"The draw results were saved."_s}));
  EXPECT_EQ(result.Lottery.Tirazhi, (iArray2D{{1, 1, 2, 3, 4, 5}}));
  EXPECT_EQ(result.Lottery.NewTira, 2);
}
