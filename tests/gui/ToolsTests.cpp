#include "ToolsTests.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStatusBar>
#include <QToolTip>
#include <QValueAxis>
#include <array>

#include "ShellTestSupport.h"
#include "engine/base/Settings.h"
#include "engine/document/Chart.h"
#include "gui/app/SessionMemory.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/advanced/PanelCalculators.h"
#include "gui/panels/advanced/PanelSlice.h"
#include "gui/panels/draws/PanelImport.h"
#include "gui/panels/forecast/PanelForecast.h"
#include "gui/panels/forecast/PanelRandomPool.h"
#include "gui/panels/research/PanelEven5x36.h"
#include "gui/panels/research/PanelIntervalsProf.h"
#include "gui/panels/research/PanelPastMatches.h"
#include "gui/result/ChartView.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

void TToolsTest::init() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // grouping by ","
  TSettings settings;
  settings.ClearAll();
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]),
                        CopyExample(m_dir, u"5x36 sample.txt"_s, u"5x36 tools.txt"_s));
}

void TToolsTest::theCalculatorFollowsItsSpinEdits() {
  TRunningApp app;
  TPanelCalculator* panel = app.form->Panel<TPanelCalculator>();
  const int before = app.Controller().ActiveAnalysis();
  app.Trigger(u"menuCalculator"_s);
  QVERIFY(panel->isVisible());
  QCOMPARE(app.Controller().ActiveAnalysis(), before);
  QCOMPARE(panel->lbNumbOfCombi->text(), u"Number of Combinations = 376,992"_s);
  panel->seCalculatorBalls->setValue(4);
  QCOMPARE(panel->lbNumbOfCombi->text(), u"Number of Combinations = 2,432"_s);
  panel->seCalculatorLotto->setValue(8);
  panel->seCalculatorBalls->setValue(1);  // L - D < D - B: no number
  QCOMPARE(panel->lbNumbOfCombi->text(), u"Number of Combinations = "_s);
  QVERIFY(!app.Controller().Work().IsRunning());  // a label, not a report
}

void TToolsTest::theToolsFollowTheOpenGame() {
  // Powerball open: the calculator's game, the forecast's filters and the import's listing are
  // its own; what the user chose in the last run stays.
  TSettings settings;
  const QString controls = QString::fromUtf16(kControlsKey);
  const QString powerball =
      CopyExample(m_dir, u"5x69+1x26 powerball.txt"_s, u"5x69+1x26 tools.txt"_s);
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]), powerball);
  settings.WriteSettingAt(controls, u"seCalculatorBalls"_s, u"4"_s);
  settings.WriteSettingAt(controls, u"poleFilterSumBalls"_s, u" 100 .. 150"_s);
  // 5 of 36's default as a run wrote it back: no choice.
  settings.WriteSettingAt(controls, u"poleFilterChetnie"_s, u" 1 ... 4"_s);
  {
    TRunningApp app;
    TPanelCalculator* calculator = app.form->Panel<TPanelCalculator>();
    app.Trigger(u"menuCalculator"_s);
    QCOMPARE(calculator->seCalculatorDraw->value(), 5);
    QCOMPARE(calculator->seCalculatorLotto->value(), 69);
    QCOMPARE(calculator->seCalculatorBalls->value(), 4);  // chosen
    // C(69, 5) / (C(5, 4) C(64, 1)) = 11,238,513 / 320.
    QCOMPARE(calculator->lbNumbOfCombi->text(), u"Number of Combinations = 35,120"_s);
    const TPanelPrognoz* forecast = app.form->Panel<TPanelPrognoz>();
    QCOMPARE(forecast->poleFilterChetnie->text(), u" 0 ... 4"_s);
    QCOMPARE(forecast->poleFilterSumBalls->text(), u" 100 .. 150"_s);  // chosen
    QCOMPARE(forecast->poleFilterFirstBall->text(), u" 1 ... 35 /  35 ... 69"_s);
    const TPanelUpload* upload = app.form->Panel<TPanelUpload>();
    QVERIFY(!upload->rbBasesUpload01->isChecked() && !upload->rbBasesUpload02->isChecked());
    app.form->close();
  }
  // The defaults are not kept, the choices are.
  QVERIFY(!settings.SettingExistsAt(controls, u"seCalculatorLotto"_s));
  QVERIFY(!settings.SettingExistsAt(controls, u"poleFilterChetnie"_s));
  QVERIFY(!settings.SettingExistsAt(controls, u"rbBasesUpload01"_s));
  QCOMPARE(settings.ReadSettingAt(controls, u"seCalculatorBalls"_s), u"4"_s);

  // 6 of 45 the next time: its own defaults, the choices as before; then the game of the
  // calculator chosen, and 5 of 36 opened from the menu: what was chosen stays.
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]),
                        CopyExample(m_dir, u"6x45 korea lotto.txt"_s, u"6x45 tools.txt"_s));
  const QString sample = CopyExample(m_dir, u"5x36 sample.txt"_s, u"5x36 tools.txt"_s);
  TRunningApp app({sample});
  TPanelCalculator* calculator = app.form->Panel<TPanelCalculator>();
  QCOMPARE(calculator->seCalculatorLotto->value(), 45);
  QCOMPARE(calculator->seCalculatorBalls->value(), 4);
  QCOMPARE(app.form->Panel<TPanelPrognoz>()->poleFilterChetnie->text(), u" 1 ... 5"_s);
  QVERIFY(app.form->Panel<TPanelUpload>()->rbBasesUpload02->isChecked());
  calculator->seCalculatorDraw->setValue(7);
  app.Trigger(u"menuLottoNew"_s);
  QCOMPARE(app.Controller().Lottery().MaxBall, 36);
  QCOMPARE(calculator->seCalculatorDraw->value(), 7);
  QCOMPARE(calculator->seCalculatorLotto->value(), 36);
  QCOMPARE(app.form->Panel<TPanelPrognoz>()->poleFilterChetnie->text(), u" 1 .. 4"_s);
  QVERIFY(app.form->Panel<TPanelUpload>()->rbBasesUpload01->isChecked());
}

void TToolsTest::theMartingaleRewritesItsFieldsAndRunsOnGo() {
  TRunningApp app;
  TPanelDogon* panel = app.form->Panel<TPanelDogon>();
  app.Trigger(u"menuDogon"_s);
  QVERIFY(panel->isVisible());
  QVERIFY(!app.Controller().Work().IsRunning());  // only GO! computes
  QCOMPARE(panel->editDogonOdds->text(), u"45,0"_s);
  panel->editDogonStartStake->setText(u"-20"_s);
  panel->editDogonProfit->setText(u"1000 words"_s);
  panel->seDogonSteps->setValue(3);
  QTest::mouseClick(panel->btnDogonStart, Qt::LeftButton);
  app.Settle();
  QCOMPARE(panel->editDogonStartStake->text(), u"20"_s);
  QCOMPARE(panel->editDogonProfit->text(), u"1000"_s);
  const QStringList lines = app.form->PanelShowResult->Text().split(u'\n');
  QCOMPARE(lines.size(), 2 + 3 + 2);  // the steps, then what the start stake is
  QCOMPARE(lines.value(4), u"   3         24         24          70       1080       1010"_s);

  // Odds that are no number: the message, and the pane stays empty.
  panel->editDogonOdds->setText(u"abc"_s);
  QTest::mouseClick(panel->btnDogonStart, Qt::LeftButton);
  app.Settle();
  QVERIFY(app.form->PanelShowResult->Text().isEmpty());
  QCOMPARE(app.host.Messages.value(app.host.Messages.size() - 1),
           u"'abc' — недопустимое число с плавающей точкой"_s);

  // The calculator's chance of matching 4 of 5 in 5 of 36 (376,992 / 155: the label rounds it
  // to 2,432) becomes the win chance, and the money at risk follows the series.
  panel->editDogonOdds->setText(u"45,0"_s);
  TPanelCalculator* calculator = app.form->Panel<TPanelCalculator>();
  calculator->seCalculatorBalls->setValue(4);
  QTest::mouseClick(calculator->btnCalculatorToMartingale, Qt::LeftButton);
  QCOMPARE(panel->editDogonWinChance->text(), u"1/2432.206452"_s);
  QTest::mouseClick(panel->btnDogonStart, Qt::LeftButton);
  app.Settle();
  QVERIFY(app.form->PanelShowResult->Text().contains(
      u"В среднем эта серия проигрывает: её ожидаемый итог отрицателен."_s));
}

void TToolsTest::theGeneratorAndItsKenoButtonMakeNewPools() {
  TRunningApp app;
  TPanelRandomNumberGenerator* panel = app.form->Panel<TPanelRandomNumberGenerator>();
  app.form->PanelShowResult->ShowPane([] {
    TReportPane old;
    old.AddLine(u"old report"_s);
    return old;
  }());
  app.Trigger(u"menuRandomNumberGenerator"_s);
  QVERIFY(panel->isVisible());
  QCOMPARE(app.Controller().ActiveAnalysis(), 0);
  QVERIFY(app.form->PanelShowResult->Text().isEmpty());  // cleared, nothing run
  app.form->PanelMain->seNextTira->setValue(400);
  panel->seRNGRangeSize->setValue(8);
  panel->seRNGPoolSize->setValue(12);
  QTest::mouseClick(panel->btnRandomNumberGenerator, Qt::LeftButton);
  app.Settle();
  const QStringList first = app.form->PanelShowResult->Text().split(u'\n');
  QCOMPARE(first.value(0), u"Генератор Случайных Чисел (Random Number Generator)"_s);
  QCOMPARE(first.value(4), u"Всего Комбинаций   =          12"_s);
  QCOMPARE(first.size(), 3 + 2 + 6 + 1 + 2 + 1 + 12);  // the statistic has 0 .. 5 matches
  QCOMPARE(first.last().size(), 5 + 5 + 8 * 3 + 8 + 5);
  // Spots: tickets of 3 balls beside what chance gives; more than K (5) is refused.
  panel->seRNGSpots->setValue(3);
  QTest::mouseClick(panel->btnRandomNumberGenerator, Qt::LeftButton);
  app.Settle();
  const QStringList spots = app.form->PanelShowResult->Text().split(u'\n');
  QVERIFY(spots.contains(
      u"При одной случайности (каждый билет — случайные 3 из 36 шаров), по числу совпадений:"_s));
  QCOMPARE(spots.last().size(), 5 + 5 + 3 * 3 + 8 + 5);
  panel->seRNGSpots->setValue(6);
  QTest::mouseClick(panel->btnRandomNumberGenerator, Qt::LeftButton);
  app.Settle();
  QCOMPARE(app.host.Messages.constLast(),
           u"Споты: 6 — больше, чем допускает эта лотерея (1 … 5, то есть min(20, K))."_s);
  panel->seRNGSpots->setValue(0);

  // The KENO button of "Интервалы (Проф)": the same report from the generator's sizes.
  TSettings().WriteSetting(QString::fromUtf16(kSettingProf), u"731"_s);
  TPanelIntervalsProf* keno = app.form->Panel<TPanelIntervalsProf>();
  app.Trigger(u"menuIntervalsProf"_s);
  QVERIFY(keno->isVisible());
  QTest::mouseClick(keno->btnKENORandomNumberGenerator, Qt::LeftButton);
  app.Settle();
  const QStringList second = app.form->PanelShowResult->Text().split(u'\n');
  QCOMPARE(second.size(), first.size());
  QVERIFY(second != first);  // a new pool, from the clock
}

void TToolsTest::theResearchVariantListsItsPool() {
  TRunningApp app;
  TPanelEven5x36* panel = app.form->Panel<TPanelEven5x36>();
  app.Trigger(u"menuEven5x36"_s);
  QVERIFY(panel->isVisible());
  QCOMPARE(panel->seEven5x36RangeSize->minimum(), 5);
  panel->seEven5x36PoolSize->setValue(3);
  QTest::mouseClick(panel->btnEven5x36RNG, Qt::LeftButton);
  app.Settle();
  const QStringList lines = app.form->PanelShowResult->Text().split(u'\n');
  QCOMPARE(lines.size(), 11 + 3);
  QCOMPARE(lines.value(3), u"Статистика выигрышей Пула (Pools Win Statistic)"_s);
  QCOMPARE(lines.value(13).size(), 5 * 3 + 4 + 5);
}

void TToolsTest::pastMatchesFilterTheClipboardAndTheForecast() {
  TRunningApp app;
  TPanelFilterFromLast* panel = app.form->Panel<TPanelFilterFromLast>();
  app.Trigger(u"menuFilterFromLast"_s);
  QVERIFY(panel->isVisible());
  QCOMPARE(app.Controller().ActiveAnalysis(), 72);
  QVERIFY(!app.Controller().Work().IsRunning());  // nothing runs until a button is pressed
  const auto pane = [&app] { return app.form->PanelShowResult->Text().split(u'\n'); };
  const auto click = [&app](QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    app.Settle();
  };

  click(panel->btnFilterFromLastFromPrognoz);
  QCOMPARE(pane(),
           QStringList{u"Прогноз не рассчитывался. Подходящей таблицы для фильтрации нет."_s});
  QGuiApplication::clipboard()->setText(u"2 4 7 23 30\r\nno numbers\r\n1 2 3\r\n"_s);
  click(panel->btnFilterFromLastFromClipboard);
  QCOMPARE(pane(),
           (QStringList{u"Исходная таблица для фильтрации из Буфера обмена. Всего строк 2."_s,
                        u"   2   4   7  23  30"_s, u"   1   2   3"_s}));

  // Draw 400 is 2 4 7 23 30: against it alone, the second row shares one ball.
  panel->seFilterFromLastOkno->setValue(1);
  panel->checkFilterFromLastFilter->setChecked(true);
  panel->poleFilterFromLastFilter->setText(u"/ 1"_s);
  QVERIFY(!app.Controller().Work().IsRunning());  // a change re-runs nothing
  click(panel->btnFilterFromLastRefresh);
  QCOMPARE(panel->poleFilterFromLastFilter->text(), u" /  1"_s);
  QStringList lines = pane();
  QCOMPARE(lines.size(), 3);
  QCOMPARE(lines.value(0),
           u"Фильтрация исходной Таблицы по совпадению в прошедших 1 тиражах. "
           u"Тиражи №400 - 400."_s);
  QVERIFY(lines.value(2).startsWith(u"     1        2     1  2  3 "_s));
  click(panel->btnFilterFromLastToClipboard);
  QCOMPARE(QGuiApplication::clipboard()->text(), u"1 2 3 \r\n"_s);
  QCOMPARE(pane(), lines);  // the pane stays
  panel->poleFilterFromLastFilter->setText(u"99"_s);
  click(panel->btnFilterFromLastRefresh);
  click(panel->btnFilterFromLastToClipboard);
  QCOMPARE(QGuiApplication::clipboard()->text(), QString());  // nothing kept: an empty text
  // Spots: every row a ticket of that many balls, else the table is refused.
  panel->seFilterFromLastSpots->setValue(3);
  click(panel->btnFilterFromLastRefresh);
  QCOMPARE(pane().value(1),
           u"Билет 1 (\"2 4 7 23 30\") — не из 3 спотов (разных шаров: 5): билеты не приняты."_s);
  panel->seFilterFromLastSpots->setValue(0);

  // The forecast's table: the six combinations of six balls.
  app.form->PanelMain->poleSharyEnable->setText(u"1 2 3 4 5 6"_s);
  app.Trigger(u"menuPrognozCombi"_s);
  click(app.form->PanelMain->btnPrognozNew);
  app.Trigger(u"menuFilterFromLast"_s);
  click(panel->btnFilterFromLastFromPrognoz);
  QCOMPARE(pane().value(0), u"Исходная таблица для фильтрации из Прогноза. Всего строк 6."_s);
  QCOMPARE(pane().size(), 7);

  click(panel->btnFilterFromLastShowHistory);
  QCOMPARE(pane().value(0), u"Совпадения в прошедших 1 тиражах."_s);
  // Draw 399 (5 25 7 6 20) shares ball 7 with draw 400.
  QCOMPARE(pane().value(22),
           u"  20          400      2  4  7 23 30                        0   1   0   0   0   0"_s);
  QCOMPARE(panel->Tables().SourceTable.size(), size_t{6});  // kept until the next load
}

void TToolsTest::theExportMenuWritesTheShownForecast() {
  TRunningApp app;
  app.Trigger(u"menuExportWord"_s);  // the draws shown: they are the table exported
  QCOMPARE(app.host.SaveDialogs, 1);
  QCOMPARE(app.host.SaveProposals.value(0),
           ProposedExportPath(u"5x36 tools"_s, TExportTarget::Document));
  app.host.SaveProposals.clear();
  app.Trigger(u"menuPrognozCombi"_s);
  app.Trigger(u"menuExportWord"_s);  // no forecast yet
  QCOMPARE(app.host.Messages.value(app.host.Messages.size() - 1),
           u"Нет данных для экспорта\rили данных более 1.000.000 строк."_s);
  QCOMPARE(app.host.SaveDialogs, 1);

  app.form->PanelMain->poleSharyEnable->setText(u"1 2 3 4 5 6 7 8"_s);  // 56 combinations
  app.Trigger(u"menuPrognozCombi"_s);
  QTest::mouseClick(app.form->PanelMain->btnPrognozNew, Qt::LeftButton);
  app.Settle();
  const QString path = m_dir.filePath(u"shown.xlsx"_s);
  app.host.SaveAnswers = {path};
  const QString shown = app.form->PanelShowResult->Text();
  app.Trigger(u"menuExportExcel"_s);
  // The forecast stays on screen, and the status bar says where the file went.
  QCOMPARE(app.form->PanelShowResult->Text(), shown);
  QVERIFY(app.form->PanelShowResult->isVisible() && app.form->PanelMain->isVisible());
  QCOMPARE(app.form->statusBar()->currentMessage(),
           u"Сохранено в \""_s + QDir::toNativeSeparators(path) + u"\""_s);
  QCOMPARE(app.host.SaveProposals.value(0),
           ProposedExportPath(u"5x36 tools"_s, 401, TExportTarget::Spreadsheet));
  QVERIFY(QFileInfo(path).size() > 0);
  QCOMPARE(app.host.OpenedDocuments, QStringList{path});

  app.Trigger(u"menuExportClipBoard"_s);
  QCOMPARE(QGuiApplication::clipboard()->text().count(u"\r\n"_s), 56);
  QCOMPARE(app.host.Messages.value(app.host.Messages.size() - 1),
           u"Результаты прогноза скопированы в буфер обмена."_s);
  app.host.SaveAnswers.clear();  // a cancelled dialog writes nothing
  app.Trigger(u"menuExportWord"_s);
  QCOMPARE(app.host.SaveDialogs, 3);
  QCOMPARE(app.host.OpenedDocuments.size(), 1);
}

void TToolsTest::theReportIsSavedAndPrintedAsShown() {
  TRunningApp app;
  app.Trigger(u"menuSaveReport"_s);  // nothing shown yet
  QCOMPARE(app.host.Messages.value(app.host.Messages.size() - 1),
           u"Окно результатов пусто: сохранять и печатать нечего."_s);
  QCOMPARE(app.host.SaveDialogs, 0);
  app.Trigger(u"menuEven"_s);
  app.Settle();
  const QString shown = app.form->PanelShowResult->Text();
  QVERIFY(!shown.isEmpty());

  const auto read = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QString html = m_dir.filePath(u"even.html"_s), text = m_dir.filePath(u"even.txt"_s),
                pdf = m_dir.filePath(u"even.pdf"_s), printed = m_dir.filePath(u"printed.pdf"_s);
  app.host.SaveAnswers = {html, text, pdf};
  for (int i = 0; i < 3; ++i) app.Trigger(u"menuSaveReport"_s);
  QVERIFY(app.host.SaveProposals.value(0).endsWith(u"/5x36 tools report.html"_s));
  QCOMPARE(QString::fromUtf8(read(text)), shown);
  const QString page = QString::fromUtf8(read(html));
  QVERIFY(page.contains(u"<html"_s));
  QVERIFY(page.contains(u"color:#0000ff"_s));  // the highlights keep their colours
  QVERIFY(read(pdf).startsWith("%PDF"));
  QCOMPARE(app.form->PanelShowResult->Text(), shown);  // the pane stays
  // A report with a chart offers it as SVG; one without says it has none.
  QVERIFY(app.host.SaveFilters.value(0).endsWith(u";;SVG (*.svg)"_s));
  const QString svg = m_dir.filePath(u"even.svg"_s);
  app.host.SaveAnswers = {svg};
  app.Trigger(u"menuSaveReport"_s);
  QVERIFY(read(svg).startsWith("<?xml"));
  QVERIFY(QString::fromUtf8(read(svg)).contains(u"Четные (Even)"_s));
  app.Trigger(u"menuDifference"_s);
  app.Settle();
  app.host.SaveAnswers = {m_dir.filePath(u"differences.svg"_s)};
  app.Trigger(u"menuSaveReport"_s);
  QVERIFY(!app.host.SaveFilters.constLast().contains(u"SVG"_s));
  QVERIFY(app.host.Messages.constLast().startsWith(u"Отчёт не удалось записать в файл \""_s));
  QVERIFY(app.host.Messages.constLast().endsWith(
      u"У этого отчёта нет графика: сохраните его как HTML, текст или PDF."_s));
  app.Trigger(u"menuEven"_s);
  app.Settle();

  app.Trigger(u"menuPrint"_s);  // cancelled
  QCOMPARE(app.host.PrintDialogs, 1);
  app.host.PrintAnswer = printed;
  app.Trigger(u"menuPrint"_s);
  QVERIFY(read(printed).startsWith("%PDF"));

  // A folder that cannot be written: the message names the file and nothing is lost.
  app.host.SaveAnswers = {m_dir.filePath(u"no/such/folder/even.html"_s)};
  app.Trigger(u"menuSaveReport"_s);
  QVERIFY(app.host.Messages.value(app.host.Messages.size() - 1)
              .startsWith(u"Отчёт не удалось записать в файл \""_s));

  // Never over the open history: refused with the reason before anything is written.
  const QString history = m_dir.filePath(u"5x36 tools.txt"_s);
  const QByteArray kept = read(history);
  app.host.SaveAnswers = {history};
  app.Trigger(u"menuSaveReport"_s);
  QCOMPARE(app.host.Messages.constLast(),
           u"Файл \""_s + QDir::toNativeSeparators(history) +
               u"\" не записан: это открытый файл тиражей; ничего не изменено, выберите "
               u"другой файл."_s);
  QCOMPARE(read(history), kept);
}

void TToolsTest::theBacktestRunsTheForecastPanelsFilters() {
  TRunningApp app;
  TPanelPrognoz* panel = app.form->Panel<TPanelPrognoz>();
  QCOMPARE(panel->seBacktestFrom->text(), u"авто"_s);
  panel->btnBacktestReset->click();  // whatever ran before
  panel->seBacktestFrom->setValue(396);
  panel->checkFilterChetnie->setChecked(true);
  app.Trigger(u"menuBacktest"_s);
  QVERIFY(panel->isVisible());
  QVERIFY(app.Controller().Work().IsRunning());  // off the GUI thread
  app.Settle();
  QStringList lines = app.form->PanelShowResult->Text().split(u'\n');
  QCOMPARE(lines.value(0), u"Бэктест фильтров прогноза. Тиражи 396 - 400"_s);
  QCOMPARE(lines.value(2), u"Тиражей проверено:          5"_s);
  // The summary (13 lines), its null (5), the matches' band (11), the plain sentence (2), the
  // 16 filters (18) and the 5 draws (6).
  QCOMPARE(lines.size(), 13 + 5 + 11 + 2 + 18 + 6);
  QVERIFY(lines.value(12).startsWith(u"Вывод: "_s));
  QCOMPARE(panel->lbBacktestTriesCount->text(), u"1"_s);
  // The panel's button runs it again with a changed range: the same chain, not a new try.
  panel->seBacktestTo->setValue(397);
  QTest::mouseClick(panel->btnBacktest, Qt::LeftButton);
  app.Settle();
  lines = app.form->PanelShowResult->Text().split(u'\n');
  QCOMPARE(lines.value(0), u"Бэктест фильтров прогноза. Тиражи 396 - 397"_s);
  QCOMPARE(panel->lbBacktestTriesCount->text(), u"1"_s);
  // Survivors per draw, and the hits against chance.
  QVERIFY(app.form->PanelShowResult->cbShowChart->isVisible());
  QCOMPARE(app.form->PanelShowResult->ChartShowResult->cbChartPart->count(), 2);
  // Another chain is a second try, which the verdict allows for; Reset counts from none.
  panel->checkFilterSleepy->setChecked(true);
  QTest::mouseClick(panel->btnBacktest, Qt::LeftButton);
  app.Settle();
  QCOMPARE(panel->lbBacktestTriesCount->text(), u"2"_s);
  QVERIFY(app.form->PanelShowResult->Text().contains(u"после 2 попыток)"_s) ||
          app.form->PanelShowResult->Text().contains(u"Хуже случайного выбора"_s));
  // Shown again, the panel reads the count of the open history again.
  panel->lbBacktestTriesCount->clear();
  panel->hide();
  panel->show();
  QCOMPARE(panel->lbBacktestTriesCount->text(), u"2"_s);
  QTest::mouseClick(panel->btnBacktestReset, Qt::LeftButton);
  QCOMPARE(panel->lbBacktestTriesCount->text(), u"0"_s);
  panel->checkFilterSleepy->setChecked(false);
  // A range kept from a longer history is brought within these 400 draws, and said so.
  panel->seBacktestFrom->setValue(3900);
  panel->seBacktestTo->setValue(3920);
  QTest::mouseClick(panel->btnBacktest, Qt::LeftButton);
  app.Settle();
  QCOMPARE(app.host.Messages.value(app.host.Messages.size() - 1),
           u"Тираж 3900 вне тиражей 1 … 400 этой лотереи: бэктест берёт 400.\rТираж 3920 вне "
           u"тиражей 1 … 400 этой лотереи: бэктест берёт 400."_s);
  QCOMPARE(panel->seBacktestFrom->value(), 400);
  QCOMPARE(app.form->PanelShowResult->Text().section(u'\n', 0, 0),
           u"Бэктест фильтров прогноза. Тиражи 400 - 400"_s);
}

// Each ball's interval (a grey band), its median (a line) and the red dashed line at 1, on a
// scale of tenths; the pointer over a ball tells its median and interval.
void TToolsTest::theBiasChartDrawsEachIntervalAgainstOne() {
  TRunningApp app;
  TPanelShowResult* result = app.form->PanelShowResult;
  app.Trigger(u"menuBias"_s);
  app.Settle();
  result->cbShowChart->setChecked(true);
  const TChartModel& model = result->Charts().front();
  QCOMPARE(model.BarValues.size(), size_t{36});
  const auto series = result->ChartShowResult->BarsView->chart()->series();
  QCOMPARE(series.size(), 4);
  auto* band = qobject_cast<QAreaSeries*>(series.value(1));
  auto* medians = qobject_cast<QLineSeries*>(series.value(2));
  auto* level = qobject_cast<QLineSeries*>(series.value(3));
  QVERIFY(band != nullptr && medians != nullptr && level != nullptr);
  for (int i = 0; i < medians->count(); ++i) {
    const auto at = static_cast<size_t>(i);
    QCOMPARE(medians->at(i).y(), model.Expected[at]);
    QCOMPARE(band->lowerSeries()->at(i).y(), model.BandLow[at]);
    QCOMPARE(band->upperSeries()->at(i).y(), model.BandHigh[at]);
  }
  QCOMPARE(level->count(), 2);
  QCOMPARE(level->at(0).y(), 1.0);
  QCOMPARE(level->at(1).y(), 1.0);
  QCOMPARE(level->pen().color(), QColor(Qt::red));
  const auto* axis =
      qobject_cast<QValueAxis*>(result->ChartShowResult->BarsView->chart()->axes(Qt::Vertical)[0]);
  QCOMPARE(axis->labelFormat(), u"%.1f"_s);
  QCOMPARE(axis->tickInterval(), 0.5);
}

void TToolsTest::theChartsTellTheirValuesAndWhatChanceExpects() {
  TRunningApp app;
  TPanelShowResult* result = app.form->PanelShowResult;
  app.Trigger(u"menuEven"_s);
  app.Settle();
  result->cbShowChart->setChecked(true);
  // The bars, the 95 % band of chance behind them and the expected counts' line.
  const auto series = result->ChartShowResult->BarsView->chart()->series();
  QCOMPARE(series.size(), 3);
  auto* band = qobject_cast<QAreaSeries*>(series.value(1));
  auto* expected = qobject_cast<QLineSeries*>(series.value(2));
  QVERIFY(band != nullptr && expected != nullptr);
  // Each bar's value expected in 100 draws of 5 of 36 (hypergeometric, 18 even balls).
  const TChartModel& model = result->Charts().front();
  // C(18, k)·C(18, 5 − k) of the C(36, 5) = 376992 sets hold k even balls.
  const std::array<double, 6> sets = {8568, 55080, 124848, 124848, 55080, 8568};
  QCOMPARE(expected->count(), static_cast<int>(model.BarValues.size()));
  for (int i = 0; i < expected->count(); ++i) {
    QCOMPARE(expected->at(i).y(), 100 * At(sets, model.BarValues[static_cast<size_t>(i)]) / 376992);
    QVERIFY(band->upperSeries()->at(i).y() > expected->at(i).y());
  }
  // The legend names the expected counts and their band, and nothing else.
  QChart* barsChart = result->ChartShowResult->BarsView->chart();
  QVERIFY(barsChart->legend()->isVisible());
  QStringList named;
  for (QLegendMarker* marker : barsChart->legend()->markers())
    if (marker->isVisible()) named.append(marker->label());
  QCOMPARE(named, (QStringList{BandLegend(), ExpectedLegend()}));

  app.form->PanelMain->seNextTira->setValue(400);
  app.Settle();
  // The pointer anywhere over the plot (moved as a real mouse moves it) tells the draw and
  // value of the series under it, or a bar's value and count.
  const auto moveTo = [](QChartView* view, double x) {
    QCoreApplication::processEvents();  // the chart's layout, as a shown window has it
    QChart* chart = view->chart();
    const auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    const QPointF inChart =  // a tenth above the bottom of the plot
        chart->mapToPosition(QPointF(x, axis->min() + (axis->max() - axis->min()) / 10),
                             chart->series().front());
    QTest::mouseMove(view->viewport(), view->mapFromScene(chart->mapToScene(inChart)));
  };
  const struct {
    const char16_t *Draw, *Bar;
  } languages[] = {{u"Тираж (Draw) 400: 3", u" раз (times), ожидается (expected) "},
                   {u"Draw 400: 3", u" times, expected "}};
  for (const auto& language : languages) {
    moveTo(result->ChartShowResult->SeriesView, 399.9);  // well below the line
    QCOMPARE(QToolTip::text(), QString::fromUtf16(language.Draw));
    moveTo(result->ChartShowResult->BarsView, 0);
    QVERIFY2(QToolTip::text().contains(QString::fromUtf16(language.Bar)),
             qPrintable(QToolTip::text()));
    app.SwitchLanguage();
    app.Settle();
  }
  QTest::mouseMove(result->ChartShowResult->BarsView->viewport(), QPoint(1, 1));  // off the plot
  QTRY_VERIFY(!QToolTip::isVisible());
}

void TToolsTest::theChartFollowsTheAnalysedDraw() {
  TRunningApp app;
  TPanelShowResult* result = app.form->PanelShowResult;
  app.Trigger(u"menuEven"_s);
  app.Settle();
  QVERIFY(result->cbShowChart->isVisible());
  QVERIFY(!result->ChartShowResult->isVisible());  // until the user asks for it
  result->cbShowChart->setChecked(true);
  QVERIFY(result->ChartShowResult->isVisible());
  const auto series = [result] { return result->ChartShowResult->SeriesView->chart()->series(); };
  QCOMPARE(series().size(), 1);  // draw 401 is not drawn: nothing marked
  auto* line = qobject_cast<QLineSeries*>(series().value(0));
  QVERIFY(line != nullptr);
  QCOMPARE(line->count(), 100);
  QCOMPARE(line->at(99).x(), 400.0);

  app.form->PanelMain->seNextTira->setValue(400);  // the report and its chart run again
  app.Settle();
  QCOMPARE(series().size(), 2);  // the value of draw 400, in red
  line = qobject_cast<QLineSeries*>(series().value(0));
  QCOMPARE(line->count(), 101);
  QCOMPARE(line->at(100), QPointF(400, 3));

  const int seriesHeight = result->ChartShowResult->SeriesView->height();
  app.Trigger(u"menuHotCold"_s);  // per-ball bars by class, no series
  app.Settle();
  QVERIFY(result->ChartShowResult->isVisible());
  QVERIFY(!result->ChartShowResult->SeriesView->isVisible());
  const auto bars = result->ChartShowResult->BarsView->chart()->series();
  QCOMPARE(bars.size(), 3);  // the classes, and the binomial band of each ball's count
  auto* classes = qobject_cast<QStackedBarSeries*>(bars.value(0));
  QVERIFY(classes != nullptr);
  QVERIFY(classes->count() >= 2 && classes->count() <= 3);

  // The slices have a chart each, offered in a list; the chosen one stays chosen when the
  // report runs again for another draw (its button runs it, as the text).
  app.Trigger(u"menuSlice"_s);
  QPushButton* show = app.form->Panel<TPanelSlice>()->btnSliceShow;
  QTest::mouseClick(show, Qt::LeftButton);
  app.Settle();
  QComboBox* parts = result->ChartShowResult->cbChartPart;
  QVERIFY(parts->isVisible());
  QCOMPARE(parts->count(), 36);  // no skip test: every slice of 5 of 36
  parts->setCurrentIndex(5);
  QCOMPARE(result->ChartShowResult->SeriesView->chart()->title(), u"Срез (Slice) #06"_s);
  app.form->PanelMain->seNextTira->setValue(399);
  QTest::mouseClick(show, Qt::LeftButton);
  app.Settle();
  QCOMPARE(parts->currentIndex(), 5);
  QCOMPARE(result->ChartShowResult->SeriesView->chart()->title(), u"Срез (Slice) #06"_s);
  line = qobject_cast<QLineSeries*>(series().value(0));
  QCOMPARE(line->at(line->count() - 1).x(), 399.0);

  app.Trigger(u"menuFirstBall"_s);  // two charts: the first ball and the last
  app.Settle();
  QCOMPARE(parts->count(), 2);
  QCOMPARE(parts->currentIndex(), 0);
  QCOMPARE(result->ChartShowResult->SeriesView->chart()->title(), u"Первый Шар (First Ball)"_s);
  app.Trigger(u"menuEven"_s);  // one chart: no list
  app.Settle();
  QVERIFY(!parts->isVisible());
  // The views share the height as before the per-ball bars: nothing kept their sizes.
  QCOMPARE(result->ChartShowResult->SeriesView->height(), seriesHeight);
  QVERIFY(seriesHeight > result->ChartShowResult->BarsView->height());

  app.Trigger(u"menuTiraMap"_s);  // a report without a chart hides it
  app.Settle();
  QVERIFY(!result->cbShowChart->isVisible());
  QVERIFY(!result->ChartShowResult->isVisible());
}

void TToolsTest::markedPointsShowWholeOnASensibleAxis() {
  TChartView view(nullptr);
  view.resize(420, 260);
  view.show();
  // The analysed draw's value is the highest and the last: the top right corner; a backtest
  // whose survivors never change, its hits marked at both ends.
  TChartModel corner;
  for (int draw = 301; draw <= 400; ++draw) {
    corner.Draws.push_back(draw);
    corner.Values.push_back(draw == 400 ? 9 : draw % 7);
  }
  corner.MarkedValue = 99;
  TChartModel flat;
  for (int draw = 1; draw <= 20; ++draw) {
    flat.Draws.push_back(draw);
    flat.Values.push_back(721'672);
  }
  flat.HitValues = {0, 19};
  for (const TChartModel& model : {corner, flat}) {
    view.SetCharts(std::make_shared<const TCharts>(TCharts{model}));
    QCoreApplication::processEvents();
    QChart* chart = view.SeriesView->chart();
    auto* marked = qobject_cast<QScatterSeries*>(chart->series().value(1));
    QVERIFY(marked != nullptr);
    // Every marked point is a whole marker inside the plot, not half of one at its edge.
    const qreal half = marked->markerSize() / 2;
    for (const QPointF& point : marked->points()) {
      const QPointF at = chart->mapToPosition(point, marked);
      QVERIFY2(chart->plotArea().adjusted(half, half, -half, -half).contains(at),
               qPrintable(u"%1, %2"_s.arg(point.x()).arg(point.y())));
    }
  }
  // The flat series on an axis from 0 to a round value above it.
  const auto* values =
      qobject_cast<QValueAxis*>(view.SeriesView->chart()->axes(Qt::Vertical).value(0));
  QVERIFY(values->min() <= 0 && values->min() > -100'000);
  QVERIFY(values->max() >= 800'000 && values->max() < 900'000);
}
