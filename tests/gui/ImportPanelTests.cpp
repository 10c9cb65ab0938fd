#include "ImportPanelTests.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "LocalServer.h"
#include "ShellTestSupport.h"
#include "engine/base/Settings.h"
#include "engine/import/ImportResults.h"
#include "gui/panels/draws/PanelDraws.h"
#include "gui/panels/draws/PanelImport.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

namespace {

QString ImportData(const QString& name) {
  return QStringLiteral(LOTRIX_TEST_DATA_DIR "/import/") + name;
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Click(const TRunningApp& app, QPushButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
  app.Settle();
}

QString PaneText(const TRunningApp& app) { return app.form->PanelShowResult->Text(); }

const QString& Verdict(int which) {
  static const QStringList verdicts = {
      TPanelUpload::tr("Press Import to add the new draws to the lottery."),
      TPanelUpload::tr("Nothing can be imported as it stands: mend the file or the fields, and "
                       "press Preview.")};
  return verdicts[which];
}

}  // namespace

void TImportPanelTest::init() {
  // A lottery holding the operator file's first 25 draws (101 … 125).
  TImportOptions options;
  options.BallsInDraw = 6;
  options.MaxBall = 49;
  iArray2D draws =
      ImportResults(QString::fromUtf8(Read(ImportData(u"operator-6x49.csv"_s))), options).Draws;
  draws.resize(25);
  m_lotteryPath = m_dir.filePath(u"6x49 mine.txt"_s);
  QFile file(m_lotteryPath);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(ShowDraws(draws).toUtf8());
  file.close();
  TSettings settings;
  settings.ClearAll();
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]), m_lotteryPath);
}

void TImportPanelTest::aFileIsPreviewedAndItsNewDrawsAdded() {
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelUpload>();
  app.host.OpenAnswers = {ImportData(u"operator-6x49.csv"_s)};
  app.Trigger(u"menuImportResults"_s);
  app.Settle();
  QVERIFY(panel->isVisible());
  QVERIFY(UnreachableControls(*app.form, *panel).isEmpty());
  QVERIFY2(PaneText(app).contains(u"\"operator-6x49.csv\""_s), qPrintable(PaneText(app)));
  QVERIFY2(PaneText(app).endsWith(Verdict(0)), qPrintable(PaneText(app)));
  Click(app, panel->btnImport);
  app.Settle();
  QCOMPARE(app.Controller().Lottery().Tirazhi.size(), size_t{30});
  QVERIFY(Read(m_lotteryPath).endsWith("  130     21  24  27  35  37  40\r\n"));
  // Nothing left to import: said, the file untouched.
  const QByteArray before = Read(m_lotteryPath);
  Click(app, panel->btnImport);
  QCOMPARE(app.host.Messages.constLast(),
           u"Импортировать нечего: выберите файл результатов через Файл → Обновление баз "
           u"(Import results)… или вставьте таблицу в окно результатов и нажмите «Распознать»."_s);
  QCOMPARE(Read(m_lotteryPath), before);
}

void TImportPanelTest::aPastedTableIsPreviewedAndItsBadRowsNamed() {
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelUpload>();
  app.Trigger(u"menuBasesUpload"_s);
  // Draws 125 … 128 newest first, one with a ball out of range.
  app.form->PanelShowResult->EditShowResult->setPlainText(
      u"Draw,Date,N1,N2,N3,N4,N5,N6\n128,2024-08-21,1,10,15,32,43,48\n"
      u"127,2024-08-18,6,10,12,15,25,50\n126,2024-08-15,18,23,27,28,36,46\n"
      u"125,2024-08-12,9,11,18,26,29,36\n"_s);
  Click(app, panel->btnBasesRecognize);
  QVERIFY2(PaneText(app).contains(u"50"_s), qPrintable(PaneText(app)));
  QVERIFY2(PaneText(app).endsWith(Verdict(1)), qPrintable(PaneText(app)));
  const QByteArray before = Read(m_lotteryPath);
  Click(app, panel->btnImport);
  QVERIFY2(
      PaneText(app).endsWith(TController::tr("Nothing was imported: the report above says why.")),
      qPrintable(PaneText(app)));
  QCOMPARE(Read(m_lotteryPath), before);
  // Skipped, the bad row would leave draw 127 out and move 128 into its place: read with or
  // without the draw numbers, that is refused and named, and nothing is written.
  panel->cbImportSkipBad->setChecked(true);
  const QString skipped[] = {
      QCoreApplication::translate(
          "Import",
          "%1 follows draw %2: the rows between are not imported, so the draws would not follow "
          "one another (mend those rows, or read no draw numbers)")
          .arg(QCoreApplication::translate("Import", "line %1").arg(2))
          .arg(126),
      QCoreApplication::translate(
          "Import",
          "%1 follows draw %2: the rows between are not imported, and a file without draw "
          "numbers keeps their places, so the draws would not follow one another (mend those "
          "rows)")
          .arg(QCoreApplication::translate("Import", "line %1").arg(2))
          .arg(126)};
  for (const QString& numbers : {QString(), u"none"_s}) {
    panel->editImportDraw->setText(numbers);
    Click(app, panel->btnImportPreview);
    QVERIFY2(PaneText(app).contains(skipped[numbers.isEmpty() ? 0 : 1]),
             qPrintable(PaneText(app).right(400)));
    QVERIFY2(PaneText(app).endsWith(Verdict(1)), qPrintable(PaneText(app)));
    Click(app, panel->btnImport);
    QCOMPARE(Read(m_lotteryPath), before);
  }
}

void TImportPanelTest::eachFileStartsFromFreshFieldsAndAsksTheOrderItCannotRead() {
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelUpload>();
  app.host.OpenAnswers = {ImportData(u"operator-6x49.csv"_s)};
  app.Trigger(u"menuImportResults"_s);
  app.Settle();
  QVERIFY2(panel->lbImportTarget->text().contains(u"6x49 mine"_s),
           qPrintable(panel->lbImportTarget->text()));
  panel->seImportFirst->setValue(500);
  panel->editImportBalls->setText(u"3..8"_s);
  // Draws 128 … 125 with neither numbers nor dates: the order is asked on Import.
  QFile bare(m_dir.filePath(u"bare.csv"_s));
  QVERIFY(bare.open(QIODevice::WriteOnly));
  bare.write("1,10,15,32,43,48\n6,10,12,15,25,44\n18,23,27,28,36,46\n9,11,18,26,29,36\n");
  bare.close();
  app.host.OpenAnswers = {bare.fileName()};
  app.Trigger(u"menuImportResults"_s);
  app.Settle();
  QCOMPARE(panel->seImportFirst->value(), 0);
  QVERIFY(panel->editImportBalls->text().isEmpty());
  QVERIFY2(PaneText(app).contains(QCoreApplication::translate(
               "Import",
               "Order: not known: the file has no draw numbers and no dates that tell which draw "
               "came first, so nothing is written until the order is given.")),
           qPrintable(PaneText(app)));
  const QByteArray before = Read(m_lotteryPath);
  Click(app, panel->btnImport);  // asked, and cancelled: nothing written
  QCOMPARE(Read(m_lotteryPath), before);
  QVERIFY2(app.host.Questions.constLast().startsWith(
               TController::tr("The file has no draw numbers, and its dates do not tell which "
                               "draw came first.\rWhich row of the file is the oldest draw?")),
           qPrintable(app.host.Questions.join(u'\n')));
  app.host.ChoiceAnswers = {1};  // the last row is the oldest
  Click(app, panel->btnImport);
  app.Settle();
  QCOMPARE(app.Controller().Lottery().Tirazhi.size(), size_t{28});
  QVERIFY(Read(m_lotteryPath).endsWith("  128      1  10  15  32  43  48\r\n"));
}

void TImportPanelTest::aNewLotteryIsMadeFromAResultFile() {
  TRunningApp app;
  const QString made = m_dir.filePath(u"6x49 from the operator.txt"_s);
  app.host.SaveAnswers = {m_dir.filePath(u"lotto.txt"_s), made};
  app.host.OpenAnswers = {ImportData(u"operator-6x49.csv"_s)};
  app.Trigger(u"menuImportNewLottery"_s);  // a name that gives no lottery: said, nothing asked
  app.Settle();
  QVERIFY(app.host.Messages.constLast().contains(u"lotto.txt"_s));
  app.Trigger(u"menuImportNewLottery"_s);
  app.Settle();
  auto* panel = app.form->Panel<TPanelUpload>();
  QVERIFY2(panel->lbImportTarget->text().contains(u"6x49 from the operator.txt"_s),
           qPrintable(panel->lbImportTarget->text()));
  QVERIFY2(PaneText(app).endsWith(Verdict(0)), qPrintable(PaneText(app)));
  Click(app, panel->btnImport);
  app.Settle();
  QVERIFY(Read(made).startsWith("  101      4   5  10  21  26  42\r\n"));
  QCOMPARE(app.Controller().Lottery().Name, u"6x49 from the operator"_s);
  QCOMPARE(app.Controller().Lottery().Tirazhi.size(), size_t{30});
  QCOMPARE(Read(m_lotteryPath).count('\n'), 25);  // the lottery open before is untouched
}

void TImportPanelTest::aLotteryOfTwoPoolsTakesThePartThatFits() {
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelUpload>();
  const QString powerball = m_dir.filePath(u"5x69+1x26 powerball.txt"_s);
  const QString mega = m_dir.filePath(u"5x70+1x24 mega millions.txt"_s);
  // The open lottery (6 of 49) has no second pool to name.
  app.host.OpenAnswers = {ImportData(u"operator-6x49.csv"_s)};
  app.Trigger(u"menuImportResults"_s);
  app.Settle();
  QVERIFY(!panel->editImportBonus->isEnabled());
  app.host.SaveAnswers = {powerball, mega};
  app.host.OpenAnswers = {ImportData(u"powerball.csv"_s), ImportData(u"megamillions.csv"_s)};
  app.Trigger(u"menuImportNewLottery"_s);
  app.Settle();
  QVERIFY(panel->editImportBonus->isEnabled());
  QVERIFY2(panel->lbImportTarget->text().endsWith(
               QCoreApplication::translate("Lottery", "%1 of %2 + %3 of %4")
                   .arg(5)
                   .arg(69)
                   .arg(1)
                   .arg(26) +
               u')'),
           qPrintable(panel->lbImportTarget->text()));
  QVERIFY2(PaneText(app).contains(
               QCoreApplication::translate("Import", "Second pool: %1.").arg(u"\"red_ball\""_s)),
           qPrintable(PaneText(app)));
  QVERIFY2(PaneText(app).endsWith(Verdict(0)), qPrintable(PaneText(app)));
  Click(app, panel->btnImport);
  app.Settle();
  QVERIFY(Read(powerball).startsWith("    1     18  30  40  48  52   +   9\r\n"));
  QCOMPARE(app.Controller().Lottery().SecondDraws.size(), size_t{1390});
  // Mega Millions' gold ball ran to 25 until April 2025: only the part since fits 1 of 24.
  app.Trigger(u"menuImportNewLottery"_s);
  app.Settle();
  const QString fitting =
      TPanelUpload::tr("Write the part that fits, %1, in \"Part of the file\", and press Preview.")
          .arg(u"\"778..\""_s);
  QVERIFY2(PaneText(app).endsWith(fitting), qPrintable(PaneText(app).right(600)));
  Click(app, panel->btnImport);
  QVERIFY(!QFile::exists(mega));
  panel->editImportPart->setText(u"778.."_s);
  Click(app, panel->btnImportPreview);
  QVERIFY2(PaneText(app).endsWith(Verdict(0)), qPrintable(PaneText(app).right(600)));
  Click(app, panel->btnImport);
  app.Settle();
  QCOMPARE(Read(mega).count('\n'), 140);
  QVERIFY(Read(mega).startsWith("    1     10  16  50  60  61   +  17\r\n"));
}

void TImportPanelTest::anUpdateShowsItsAddressThenPreviewsTheNewDraws() {
  TLocalServer server({{"/6x49.csv", {200, Read(ImportData(u"operator-6x49.csv"_s)), "\"a\""}}});
  // The user's own preset, beside the shipped ones (of which UK Lotto was once 6 of 49 too).
  const QString presets = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/lotrix/presets"_s;
  QVERIFY(QDir().mkpath(presets));
  QFile preset(presets + u"/operator.json"_s);
  QVERIFY(preset.open(QIODevice::WriteOnly));
  preset.write(
      u"{\"title\": \"Operator 6/49\", \"address\": \"%1\", \"format\": \"csv\", "
      u"\"columns\": {\"date\": \"Draw Date\", \"draw\": \"Draw Number\", "
      u"\"balls\": [\"Ball 1\", \"Ball 2\", \"Ball 3\", \"Ball 4\", \"Ball 5\", "
      u"\"Ball 6\"]}, \"rules\": [{\"from\": \"2024-01-01\", \"game\": \"6x49\"}], "
      u"\"file\": \"operator.txt\"}"_s.arg(server.Url(u"/6x49.csv"_s))
          .toUtf8());
  preset.close();
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelUpload>();
  const QString ask = TController::tr("Download the results of %1 from\r%2?")
                          .arg(u"Operator 6/49"_s, server.Url(u"/6x49.csv"_s)) +
                      u" ["_s + TController::tr("Download") + u']';
  // The publisher chosen, the address shown and refused: nothing is downloaded.
  app.host.ChoiceAnswers = {0};
  app.Trigger(u"menuUpdateResults"_s);
  app.Settle();
  QCOMPARE(app.host.Questions.constLast(), ask);
  QCOMPARE(server.Requests(), 0);
  // Answered: the new draws previewed, then written, and the source remembered.
  app.host.ChoiceAnswers = {0, 0};
  app.Trigger(u"menuUpdateResults"_s);
  app.Settle();
  QCOMPARE(server.Requests(), 1);
  QVERIFY2(PaneText(app).endsWith(Verdict(0)), qPrintable(PaneText(app)));
  QCOMPARE(panel->editImportPart->text(), u"2024-01-01.."_s);
  Click(app, panel->btnImport);
  QCOMPARE(app.Controller().Lottery().Tirazhi.size(), size_t{30});
  QVERIFY(Read(m_lotteryPath + u".source.json"_s).contains("\"preset\": \"operator\""));
  QVERIFY(Read(m_lotteryPath + u".dates.csv"_s).endsWith("129,2024-08-24\n130,2024-08-27\n"));
  // The ordered view gives each draw's date after its balls.
  QVERIFY(app.form->PanelTirazhi->MemoTirazhiUp->toPlainText().endsWith(
      u"  130     21  24  27  35  37  40   2024-08-27\n"_s));
  // Again: the remembered preset is not asked for, and the unchanged file not downloaded.
  const QByteArray before = Read(m_lotteryPath);
  app.host.ChoiceAnswers = {0};
  app.Trigger(u"menuUpdateResults"_s);
  app.Settle();
  QCOMPARE(app.host.Questions.constLast(), ask);
  QVERIFY2(PaneText(app).contains(
               TController::tr("Nothing new: the source has not changed since the last update.")),
           qPrintable(PaneText(app)));
  QCOMPARE(Read(m_lotteryPath), before);
}
