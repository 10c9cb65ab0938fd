#include "MoneySetsTests.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ShellTestSupport.h"
#include "engine/base/Combinatorics.h"
#include "engine/base/Language.h"
#include "engine/base/Settings.h"
#include "engine/money/PrizeTable.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/advanced/PanelWheels.h"
#include "gui/panels/forecast/PanelForecast.h"
#include "gui/panels/forecast/PanelRandomPool.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

namespace {

// 5 of 36: 3 pays 5, 4 pays 50, 5 the jackpot; 2 EUR a ticket.
const QByteArray kTable = R"({"price": 2, "currency": "EUR", "jackpot": 100000, "tiers": [
  {"main": 3, "prize": 5}, {"main": 4, "prize": 50}, {"main": 5, "prize": "jackpot"}]})";

// "Билетов: n, стоимость …" (the window speaks Russian) with n times the price and n times the mean
// prize of the law.
QString ValueLine(int64_t n) {
  const double prizes[] = {0, 0, 0, 5, 50, 100000};
  double mean = 0;
  for (int m = 0; m <= 5; ++m)
    mean += Binomial(5, m) * Binomial(31, 5 - m) / Binomial(36, 5) * prizes[m];
  const auto money = [](double amount) { return MoneyText(amount, u"EUR"_s); };
  const double tickets = static_cast<double>(n);
  return u"Билетов: %1, стоимость %2; в среднем они выигрывают %3: ожидаемый итог %4 (%5 на "
         u"билет) при джекпоте %6."_s.arg(CountText(n))
             .arg(money(tickets * 2), money(tickets * mean), money(tickets * (mean - 2)),
                  money(mean - 2), money(100000));
}

QStringList PaneLines(const TRunningApp& app) {
  return app.form->PanelShowResult->Text().split(u'\n');
}

// The library's wheel of 7 numbers, tickets of 5, 3 if 3.
TPanelWheel* ShowWheel(TRunningApp& app) {
  auto* panel = app.form->Panel<TPanelWheel>();
  app.Trigger(u"menuKarusel"_s);
  panel->poleWheelNumbers->setText(u"1 .. 7"_s);
  panel->seWheelTicket->setValue(5);
  panel->seWheelGuarantee->setValue(3);
  panel->seWheelCondition->setValue(3);
  panel->seWheelSeconds->setValue(3);
  QTest::mouseClick(panel->btnWheelGenerate, Qt::LeftButton);
  app.Settle();
  return panel;
}

// A random pool of 4 ranges of 6 balls: C(6, 5) = 6 tickets each.
void ShowPool(TRunningApp& app) {
  auto* panel = app.form->Panel<TPanelRandomNumberGenerator>();
  app.Trigger(u"menuRandomNumberGenerator"_s);
  panel->seRNGRangeSize->setValue(6);
  panel->seRNGPoolSize->setValue(4);
  QTest::mouseClick(panel->btnRandomNumberGenerator, Qt::LeftButton);
  app.Settle();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

void TMoneySetsTest::init() {
  TSettings settings;
  settings.ClearAll();
  m_draws = CopyExample(m_dir, u"5x36 sample.txt"_s, u"5x36 money.txt"_s);
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]), m_draws);
  QFile::remove(PrizesPathFor(m_draws));
}

void TMoneySetsTest::aWheelAndAPoolShowTheirCostAndExpectedValue() {
  QVERIFY(WriteFile(PrizesPathFor(m_draws), kTable));
  TRunningApp app;
  const TPanelWheel* panel = ShowWheel(app);
  QVERIFY(panel->Shown() != nullptr);
  const auto tickets = static_cast<int64_t>(panel->Shown()->Tickets().size());
  QStringList lines = PaneLines(app);
  QVERIFY2(lines.contains(ValueLine(tickets)), qPrintable(lines.join(u'\n')));
  // The prize table in money: a row per j of the wheel's prize table, 3 … 5.
  const qsizetype head = lines.indexOf(
      u"Таблица призов в деньгах: выигрыш всей карусели, если j выпавших шаров среди выбранных "
      u"чисел (меньше всего / в среднем / больше всего)"_s);
  QVERIFY2(head > 0, qPrintable(lines.join(u'\n')));
  QCOMPARE(lines.value(head + 1).left(4), u"   3"_s);
  QCOMPARE(lines.value(head + 3).left(4), u"   5"_s);
  QVERIFY(lines.value(head + 3).contains(u"EUR / "_s));

  ShowPool(app);
  lines = PaneLines(app);
  QVERIFY2(lines.contains(ValueLine(4 * 6)), qPrintable(lines.join(u'\n')));

  // The forecast's selection: the combinations shown.
  app.Trigger(u"menuPrognozCombi"_s);
  app.form->Panel<TPanelPrognoz>()->checkFilterSumBalls->setChecked(true);
  app.form->Panel<TPanelPrognoz>()->poleFilterSumBalls->setText(u"60 .. 62"_s);
  QTest::mouseClick(app.form->PanelMain->btnPrognozNew, Qt::LeftButton);
  app.Settle();
  const int64_t shown = app.Controller().Forecast().MainPrognoz.ExportTable.RowCount();
  QVERIFY(shown > 0);
  lines = PaneLines(app);
  QVERIFY2(lines.contains(ValueLine(shown)), qPrintable(lines.mid(0, 8).join(u'\n')));
}

void TMoneySetsTest::withoutATableNothingChangesAndABadOneIsSaid() {
  {
    TRunningApp app;
    ShowWheel(app);
    QVERIFY(!app.form->PanelShowResult->Text().contains(u"ожидаемый итог"_s));
    QVERIFY(!app.form->PanelShowResult->Text().contains(u"Таблица призов в деньгах"_s));
    ShowPool(app);
    QVERIFY(!app.form->PanelShowResult->Text().contains(u"ожидаемый итог"_s));
  }
  // A table of another game: one line names the file, the report is as without one.
  QVERIFY(WriteFile(PrizesPathFor(m_draws),
                    R"({"price": 1, "tiers": [{"main": 6, "prize": "jackpot"}]})"));
  TRunningApp app;
  ShowWheel(app);
  QStringList lines = PaneLines(app);
  QVERIFY(!app.form->PanelShowResult->Text().contains(u"ожидаемый итог"_s));
  QCOMPARE(std::count_if(lines.begin(), lines.end(),
                         [&](const QString& line) {
                           return line.startsWith(PrizesPathFor(m_draws) + u": "_s);
                         }),
           1);
  ShowPool(app);
  lines = PaneLines(app);
  QVERIFY(lines.last().startsWith(PrizesPathFor(m_draws) + u": "_s));
}
