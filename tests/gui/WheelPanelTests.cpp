#include "WheelPanelTests.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "ShellTestSupport.h"
#include "engine/base/Settings.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/advanced/PanelWheels.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

namespace {

void Click(const TRunningApp& app, QPushButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
  app.Settle();
}

QString PaneText(const TRunningApp& app) { return app.form->PanelShowResult->Text(); }

// The wheel panel opened with its fields set: the chosen numbers, the ticket size, "t if m",
// three seconds for the generator.
TPanelWheel* OpenWheel(TRunningApp& app, const QString& numbers, int k, int t, int m) {
  auto* panel = app.form->Panel<TPanelWheel>();
  app.Trigger(u"menuKarusel"_s);
  panel->poleWheelNumbers->setText(numbers);
  panel->seWheelTicket->setValue(k);
  panel->seWheelGuarantee->setValue(t);
  panel->seWheelCondition->setValue(m);
  panel->seWheelSeconds->setValue(3);
  return panel;
}

}  // namespace

void TWheelPanelTest::init() {
  TSettings settings;
  settings.ClearAll();
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]),
                        CopyExample(m_dir, u"5x36 sample.txt"_s, u"5x36 wheels.txt"_s));
}

void TWheelPanelTest::thePanelGeneratesVerifiesSavesLoadsAndExports() {
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelWheel>();
  QVERIFY(app.Item(u"menuKarusel"_s)->isEnabled());
  app.Trigger(u"menuKarusel"_s);
  QVERIFY(panel->isVisible());
  QVERIFY(UnreachableControls(*app.form, *panel).isEmpty());

  // Too few numbers for tickets of the lottery's five: said, the pane left as it was.
  app.form->PanelMain->poleSharyEnable->setText(u"1 2 3 4"_s);
  Click(app, panel->btnWheelGenerate);
  QCOMPARE(panel->poleWheelNumbers->text(), u"1 2 3 4"_s);
  QCOMPARE(panel->seWheelTicket->value(), 5);
  QCOMPARE(app.host.Messages.constLast(),
           u"Билеты по 5 чисел из 4 выбранных не дают гарантии 3: в билете не меньше t чисел и "
           "меньше, чем выбрано."_s);
  QVERIFY(PaneText(app).isEmpty());

  // The library's wheel first, the generator on the second press.
  panel->poleWheelNumbers->setText(u"11 .. 19"_s);
  panel->seWheelTicket->setValue(3);
  panel->seWheelGuarantee->setValue(2);
  panel->seWheelCondition->setValue(2);
  panel->seWheelSeconds->setValue(3);
  Click(app, panel->btnWheelGenerate);
  QVERIFY2(PaneText(app).contains(u"Из библиотеки каруселей."_s), qPrintable(PaneText(app)));
  QCOMPARE(panel->Shown()->Tickets().size(), size_t{12});
  // As small as its bound: proven minimal, no search proposed.
  QVERIFY2(PaneText(app).contains(u"доказано, что она наименьшая"_s), qPrintable(PaneText(app)));
  QVERIFY(!PaneText(app).contains(u"ещё раз"_s));
  // Pressed again, it says so at once and searches for nothing (the bound: 9 points, Steiner).
  Click(app, panel->btnWheelGenerate);
  QCOMPARE(app.host.Messages.constLast(),
           u"Эта карусель доказанно наименьшая: ни у одной карусели такого вида нет меньше "
           u"билетов, искать нечего."_s);
  QVERIFY(PaneText(app).contains(u"Из библиотеки каруселей."_s));
  QCOMPARE(panel->Shown()->Tickets().size(), size_t{12});
  QVERIFY2(PaneText(app).contains(u"Лучшая опубликованная: 12 (La Jolla Covering Repository)."_s),
           qPrintable(PaneText(app)));

  // Verify against a stronger guarantee: it fails, and says where.
  panel->seWheelGuarantee->setValue(3);
  panel->seWheelCondition->setValue(3);
  Click(app, panel->btnWheelVerify);
  QVERIFY2(PaneText(app).contains(u"Гарантия нарушена"_s), qPrintable(PaneText(app)));

  // Save, then load back: the same tickets on the chosen numbers.
  const QString saved = m_dir.filePath(u"mine.txt"_s);
  app.host.SaveAnswers = {saved};
  Click(app, panel->btnWheelSave);
  QVERIFY(app.host.SaveProposals.constLast().endsWith(u"wheel 9-3-3-3.txt"_s));
  const iArray2D tickets = panel->Shown()->Tickets();
  // The file keeps the chosen numbers: loaded over other numbers, it brings its own back.
  panel->poleWheelNumbers->setText(u"1 .. 9"_s);
  panel->seWheelGuarantee->setValue(2);
  app.host.OpenAnswers = {saved};
  Click(app, panel->btnWheelLoad);
  QVERIFY2(PaneText(app).contains(u"Загружено из"_s), qPrintable(PaneText(app)));
  QCOMPARE(panel->Shown()->Tickets(), tickets);
  QCOMPARE(panel->poleWheelNumbers->text(), u"11 ... 19"_s);
  QCOMPARE(panel->seWheelGuarantee->value(), 3);

  // The export takes the shown wheel's tickets.
  app.Trigger(u"menuExportClipBoard"_s);
  QCOMPARE(QGuiApplication::clipboard()->text().count(u"\r\n"_s), 12);

  // The history: the last 100 draws of the sample, each judged.
  Click(app, panel->btnWheelHistory);
  QVERIFY2(PaneText(app).contains(u"Тиражей с совпадением 3 или больше"_s),
           qPrintable(PaneText(app)));
  // Spots other than the tickets' size: refused.
  panel->seWheelSpots->setValue(4);
  Click(app, panel->btnWheelHistory);
  QCOMPARE(app.host.Messages.constLast(),
           u"Билеты колеса содержат по 3 чисел, а спотов задано 4."_s);
  panel->seWheelSpots->setValue(3);
  Click(app, panel->btnWheelHistory);
  QVERIFY2(PaneText(app).contains(u"каждый тираж — случайные 5 из 36 шаров"_s),
           qPrintable(PaneText(app)));
  panel->seWheelSpots->setValue(0);

  // A file that is no wheel is refused with its reason; the shown wheel stays.
  app.host.OpenAnswers = {CopyExample(m_dir, u"5x36 sample.txt"_s, u"not a wheel.txt"_s)};
  Click(app, panel->btnWheelLoad);
  QVERIFY(app.host.Messages.constLast().contains(u"not a wheel.txt"_s));
  QCOMPARE(panel->Shown()->Tickets(), tickets);
}

void TWheelPanelTest::numbersTheLotteryHasNotAreRefused() {
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelWheel>();
  app.Trigger(u"menuKarusel"_s);
  // Numbers the lottery (5 of 36) has not, or that are no numbers: refused, each named, for
  // the generator and for the history of a wheel loaded with them.
  const std::pair<QString, QString> refused[] = {
      {u"30 .. 40"_s, u"Выбранные числа 37 38 39 40 больше 36, наибольшего шара лотереи."_s},
      {u"1 - 10"_s,
       u"В выбранных числах есть «-»: нужны целые числа 1 … 255 через пробел или "
       "запятую, диапазоны — как «1 .. 10»."_s}};
  for (const auto& [numbers, message] : refused) {
    panel->poleWheelNumbers->setText(numbers);
    Click(app, panel->btnWheelGenerate);
    QCOMPARE(app.host.Messages.constLast(), message);
    QVERIFY(PaneText(app).isEmpty());
  }

  const QString saved = m_dir.filePath(u"above.txt"_s);
  QFile file(saved);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(
      "wheel 7 3 2 2 numbers 10 20 30 40 50 60 70\n1 2 4\n2 3 5\n3 4 6\n4 5 7\n1 5 6\n2 6 7\n"
      "1 3 7\n");
  file.close();
  app.host.OpenAnswers = {saved};
  Click(app, panel->btnWheelLoad);
  QCOMPARE(panel->poleWheelNumbers->text(), u"10 20 30 40 50 60 70"_s);
  Click(app, panel->btnWheelHistory);
  QCOMPARE(app.host.Messages.constLast(),
           u"Выбранные числа 40 50 60 70 больше 36, наибольшего шара лотереи."_s);
}

void TWheelPanelTest::cancelKeepsTheBestWheelSoFar() {
  TRunningApp app;
  auto* panel = app.form->Panel<TPanelWheel>();
  app.Trigger(u"menuKarusel"_s);
  // The library's covering of 12 numbers by tickets of 7 is above its bound: the search
  // starts from it and runs until cancelled.
  panel->poleWheelNumbers->setText(u"1 .. 12"_s);
  panel->seWheelTicket->setValue(7);
  panel->seWheelGuarantee->setValue(6);
  panel->seWheelCondition->setValue(6);
  panel->seWheelSeconds->setValue(600);
  Click(app, panel->btnWheelGenerate);
  QVERIFY(PaneText(app).contains(u"Из библиотеки каруселей."_s));
  QTest::mouseClick(panel->btnWheelGenerate, Qt::LeftButton);
  QVERIFY(app.Controller().Work().IsRunning());
  QTest::qWait(1000);
  QTest::mouseClick(app.form->btnBusyCancel, Qt::LeftButton);
  app.Settle();
  QVERIFY2(PaneText(app).contains(u"Остановлено через"_s), qPrintable(PaneText(app)));
  QVERIFY(PaneText(app).contains(u"Гарантия выполнена"_s));
  QVERIFY(PaneText(app).contains(u"Начато с карусели из библиотеки"_s));
  QVERIFY(panel->Shown()->Tickets().size() <= 180);
}

void TWheelPanelTest::keyNumbersAreOnEveryTicketAndBadOnesRefused() {
  TRunningApp app;
  TPanelWheel* panel = OpenWheel(app, u"1 .. 9"_s, 5, 3, 4);
  // Keys that cannot be: said, nothing shown.
  panel->poleWheelKeys->setText(u"7 12"_s);
  Click(app, panel->btnWheelGenerate);
  QCOMPARE(app.host.Messages.constLast(), u"Ключевого номера 12 нет среди выбранных чисел."_s);
  QVERIFY(PaneText(app).isEmpty());
  // Keys 3 and 7: on every ticket, the guarantee for the draws holding both.
  panel->poleWheelKeys->setText(u"7, 3"_s);
  Click(app, panel->btnWheelGenerate);
  QVERIFY2(PaneText(app).contains(u"Ключевые номера 3 и 7 стоят на каждом билете"_s),
           qPrintable(PaneText(app)));
  QVERIFY2(PaneText(app).contains(u"Гарантия выполнена для тиражей с ключевыми номерами"_s),
           qPrintable(PaneText(app)));
  const auto shown = panel->Shown();
  QVERIFY(shown && !shown->Tickets().empty());
  for (const iArray& ticket : shown->Tickets()) {
    QCOMPARE(ticket.size(), size_t{5});
    QVERIFY(std::ranges::find(ticket, 3) != ticket.end());
    QVERIFY(std::ranges::find(ticket, 7) != ticket.end());
  }
  // Verify with a key its tickets lack: said which ticket.
  panel->poleWheelKeys->setText(u"3 7 8"_s);
  Click(app, panel->btnWheelVerify);
  QVERIFY2(app.host.Messages.constLast().contains(u"нет ключевого номера 8"_s),
           qPrintable(app.host.Messages.constLast()));
}

void TWheelPanelTest::severalGuaranteesAreHeldAndEachVerified() {
  TRunningApp app;
  TPanelWheel* panel = OpenWheel(app, u"1 .. 10"_s, 5, 3, 3);
  // A field that holds no guarantee: said, nothing shown.
  panel->poleWheelAlso->setText(u"4 if x"_s);
  Click(app, panel->btnWheelGenerate);
  QCOMPARE(app.host.Messages.constLast(),
           u"«4 if x» — не гарантия: пишите T если M, например 3 если 4."_s);
  QVERIFY(PaneText(app).isEmpty());
  // 3 if 3 and 4 if 6 at once, balanced: the search (not the library's wheel of 3 if 3
  // alone), each guarantee verified and said.
  panel->poleWheelAlso->setText(u"4 если 6"_s);
  panel->cbWheelBalanced->setChecked(true);
  Click(app, panel->btnWheelGenerate);
  const QString text = PaneText(app);
  QCOMPARE(text.count(u"Гарантия выполнена"_s), 2);
  QVERIFY2(text.contains(u"совпадает с каким-либо билетом в 4 или больше"_s), qPrintable(text));
  QVERIFY2(text.contains(u"Создано за"_s), qPrintable(text));
  const auto shown = panel->Shown();
  QVERIFY(shown);
  QVERIFY(VerifyWheel(TWheel{10, 5, 4, 6, shown->Wheel.Tickets}, 1).Holds);
  // Verify against another pair: the one the wheel cannot hold is said to fail.
  panel->poleWheelAlso->setText(u"5 if 5"_s);
  Click(app, panel->btnWheelVerify);
  QVERIFY2(PaneText(app).contains(u"Гарантия нарушена"_s), qPrintable(PaneText(app)));
}

void TWheelPanelTest::aWheelFileKeepsItsKeysAndGuaranteesAndAPipeIsRefused() {
  TRunningApp app;
  // Keys 1 2 3 on tickets of 6 hold 3 if 4 alone; 4 if 6 as well needs the other nine
  // numbers' wheel: both are generated for and both verified.
  TPanelWheel* panel = OpenWheel(app, u"1 .. 12"_s, 6, 3, 4);
  panel->seWheelSeconds->setValue(1);
  panel->poleWheelKeys->setText(u"1 2 3"_s);
  panel->poleWheelAlso->setText(u"4 if 6"_s);
  Click(app, panel->btnWheelGenerate);
  QCOMPARE(PaneText(app).count(u"Гарантия выполнена для тиражей с ключевыми номерами"_s), 2);
  const iArray2D tickets = panel->Shown()->Tickets();
  const QString saved = m_dir.filePath(u"keyed.txt"_s);
  app.host.SaveAnswers = {saved};
  Click(app, panel->btnWheelSave);
  // Loaded over other fields, the file brings back its keys and guarantees, and holds them.
  panel->poleWheelKeys->clear();
  panel->poleWheelAlso->clear();
  panel->seWheelGuarantee->setValue(2);
  panel->seWheelCondition->setValue(2);
  app.host.OpenAnswers = {saved};
  Click(app, panel->btnWheelLoad);
  QCOMPARE(panel->poleWheelKeys->text(), u"1 2 3"_s);
  QCOMPARE(panel->poleWheelAlso->text(), u"4 if 6"_s);
  QCOMPARE(panel->seWheelGuarantee->value(), 3);
  QCOMPARE(panel->seWheelCondition->value(), 4);
  QCOMPARE(panel->Shown()->Tickets(), tickets);
  QCOMPARE(PaneText(app).count(u"Гарантия выполнена для тиражей с ключевыми номерами"_s), 2);
  QVERIFY2(!PaneText(app).contains(u"Гарантия нарушена"_s), qPrintable(PaneText(app)));
#ifdef Q_OS_UNIX
  // A pipe no one writes to and a link to an endless device: refused at once, named.
  const QString zero = m_dir.filePath(u"zero.txt"_s), pipe = m_dir.filePath(u"pipe.txt"_s);
  QVERIFY(QFile::link(u"/dev/zero"_s, zero));
  QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString& path : {zero, pipe}) {
    app.host.OpenAnswers = {path};
    Click(app, panel->btnWheelLoad);
    QCOMPARE(
        app.host.Messages.constLast(),
        u"Файл карусели \"%1\" - не текстовый файл: это папка, устройство или канал."_s.arg(path));
    QCOMPARE(panel->Shown()->Tickets(), tickets);
  }
#endif
}
