#include "ImportPanelTests.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ShellTestSupport.h"
#include "core/ImportResults.h"
#include "core/Settings.h"
#include "shell/PanelShowResult.h"
#include "shell/PanelUpload.h"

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
  QCOMPARE(app.Controller().Lottery().Tirazhi.size(), size_t{30});
  QVERIFY(Read(m_lotteryPath).endsWith("  130     21  24  27  35  37  40\r\n"));
  // Nothing left to import: said, the file untouched.
  const QByteArray before = Read(m_lotteryPath);
  Click(app, panel->btnImport);
  QCOMPARE(app.host.Messages.constLast(),
           TController::tr("There is nothing to import: choose a result file with File → "
                           "Обновление баз (Import results)…, or paste a table into the pane and "
                           "press \"Распознать\"."));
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
  QCOMPARE(app.host.Messages.constLast(),
           TController::tr("Nothing was imported: the preview in the pane says why."));
  QCOMPARE(Read(m_lotteryPath), before);
  // Skipping the bad row leaves a gap in the numbers: read without them, the rows after the
  // lottery's last draw (125, found by its balls) follow it.
  panel->cbImportSkipBad->setChecked(true);
  panel->editImportDraw->setText(u"none"_s);
  Click(app, panel->btnImportPreview);
  QVERIFY2(PaneText(app).endsWith(Verdict(0)), qPrintable(PaneText(app)));
  Click(app, panel->btnImport);
  QCOMPARE(app.Controller().Lottery().Tirazhi.size(), size_t{27});
  QVERIFY(Read(m_lotteryPath).endsWith("  127      1  10  15  32  43  48\r\n"));
}
