#include "MoneyPanelsTests.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "ShellTestSupport.h"
#include "engine/base/Settings.h"
#include "engine/document/Chart.h"
#include "engine/money/PrizeTable.h"
#include "engine/money/TicketRecord.h"
#include "gui/panels/advanced/PanelCalculators.h"
#include "gui/panels/advanced/PanelWheels.h"
#include "gui/panels/forecast/PanelMyTickets.h"
#include "gui/panels/forecast/PanelRandomPool.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

namespace {

// 6 of 49 at 3 CAD: the jackpot for 6, a tenth of the pool for 4, 10 for 3; "source" is a key
// the window does not know and keeps.
const QByteArray kTable =
    R"({"game": "6x49", "price": 3, "currency": "CAD", "jackpot": 5000000, "source": "a test",
        "tiers": [{"main": 6, "second": 0, "prize": "jackpot"},
                  {"main": 4, "second": 0, "share": 0.1, "estimate": 90},
                  {"main": 3, "second": 0, "prize": 10}]})";

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Row(const QTableWidget& grid, int row) {
  QStringList cells;
  for (int column = 0; column < grid.columnCount(); ++column)
    cells << (grid.item(row, column) != nullptr ? grid.item(row, column)->text() : QString());
  return cells;
}

QStringList Row(const QTableView& grid, int row) {
  QStringList cells;
  for (int column = 0; column < grid.model()->columnCount(); ++column)
    cells << grid.model()->index(row, column).data().toString();
  return cells;
}

int Rows(const QTableView& grid) { return grid.model()->rowCount(); }

QJsonObject PaneJson(const TRunningApp& app) {
  return app.form->PanelShowResult->RichEditShowResult->Pane().JsonKeys;
}

// The button clicked and its job ended; what the job handed to its panel is shown.
void Click(const TRunningApp& app, QPushButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
  app.Settle();
  QCoreApplication::processEvents();
}

// My tickets shown, its record read (the panel reads it off the GUI thread once it is shown).
TPanelMyTickets* OpenMyTickets(const TRunningApp& app) {
  app.Trigger(u"menuMyTickets"_s);
  QCoreApplication::processEvents();  // the read the panel asks for once it is shown
  app.Settle();
  QCoreApplication::processEvents();
  return app.form->Panel<TPanelMyTickets>();
}

}  // namespace

void TMoneyPanelsTest::init() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TSettings settings;
  settings.ClearAll();
  settings.WriteSetting(QString::fromUtf16(kSettingLanguage), QString::fromUtf16(kLanguageEnglish));
  m_draws = CopyExample(m_dir, u"6x49 canada lotto.txt"_s, u"6x49 money.txt"_s);
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]), m_draws);
  QFile::remove(PrizesPathFor(m_draws));
  QFile::remove(RecordPathFor(m_draws));
}

void TMoneyPanelsTest::thePrizeTableLoadsSavesAndFeedsTheOdds() {
  const QString path = PrizesPathFor(m_draws);
  QVERIFY(WriteAll(path, kTable));
  {
    TRunningApp app;
    TPanelCalculator* panel = app.form->Panel<TPanelCalculator>();
    app.Trigger(u"menuCalculator"_s);
    QVERIFY(panel->gridPrizeTable->isVisible());
    QCOMPARE(panel->lbPrizeTable->text(),
             u"Prize table 6x49 money.prizes.json: edit a cell, then save it."_s);
    QCOMPARE(panel->gridPrizeTable->rowCount(), 3);
    QCOMPARE(Row(*panel->gridPrizeTable, 0), (QStringList{u"6"_s, u"jackpot"_s, QString()}));
    QCOMPARE(Row(*panel->gridPrizeTable, 1), (QStringList{u"4"_s, u"10 %"_s, u"90"_s}));
    QCOMPARE(Row(*panel->gridPrizeTable, 2), (QStringList{u"3"_s, u"10"_s, QString()}));
    QCOMPARE(panel->editPrizePrice->text(), u"3"_s);
    QCOMPARE(panel->editPrizeCurrency->text(), u"CAD"_s);
    QCOMPARE(panel->editPrizeJackpot->text(), u"5000000"_s);
    QVERIFY(!panel->btnPrizeStart->isEnabled());

    // The odds take the table as shown, its jackpot field unsaved: a million more on the
    // jackpot adds a million times the chance of 6 of 49 to a ticket's expected value.
    const auto evAt = [&](const QString& jackpot) {
      panel->editPrizeJackpot->setText(jackpot);
      Click(app, panel->btnCalculatorOdds);
      return PaneJson(app);
    };
    const QJsonObject million = evAt(u"1 000 000"_s);
    QCOMPARE(million.value(u"jackpot"_s).toDouble(), 1e6);
    QCOMPARE(million.value(u"price"_s).toDouble(), 3.0);
    QCOMPARE(million.value(u"currency"_s).toString(), u"CAD"_s);
    QVERIFY(million.value(u"break_even_jackpot"_s).toDouble() > 1e6);
    QVERIFY(app.form->PanelShowResult->Text().contains(u"It turns positive with a jackpot of"_s));
    const QJsonObject two = evAt(u"2000000"_s);
    QVERIFY(qAbs(two.value(u"ev_per_ticket"_s).toDouble() -
                 million.value(u"ev_per_ticket"_s).toDouble() - 1e6 / 13'983'816.0) < 1e-9);

    // Edited and saved: the file holds the edits and the key it did not know.
    panel->gridPrizeTable->item(2, 1)->setText(u"12"_s);
    panel->gridPrizeTable->item(1, 1)->setText(u"12.5 %"_s);
    Click(app, panel->btnPrizeSave);
    QVERIFY(app.host.Messages.isEmpty());
    const TPrizeTableRead saved = ReadPrizeTable(ReadAll(path));
    QVERIFY2(saved.Fault.isEmpty(), qPrintable(saved.Fault));
    QCOMPARE(saved.Table.Tiers.at(2).Prize, 12.0);
    QCOMPARE(saved.Table.Tiers.at(1).Share, 0.125);
    QCOMPARE(saved.Table.Jackpot, 2e6);
    QCOMPARE(saved.Table.Document.value(u"source"_s).toString(), u"a test"_s);
  }
  // The window opened again shows the saved table.
  TRunningApp app;
  TPanelCalculator* panel = app.form->Panel<TPanelCalculator>();
  app.Trigger(u"menuCalculator"_s);
  QCOMPARE(Row(*panel->gridPrizeTable, 1), (QStringList{u"4"_s, u"12.5 %"_s, u"90"_s}));
  QCOMPARE(Row(*panel->gridPrizeTable, 2), (QStringList{u"3"_s, u"12"_s, QString()}));
  QCOMPARE(panel->editPrizeJackpot->text(), u"2000000"_s);
}

void TMoneyPanelsTest::badPrizeCellsAreRefusedAndNothingIsLost() {
  const QString path = PrizesPathFor(m_draws);
  QVERIFY(WriteAll(path, kTable));
  TRunningApp app;
  TPanelCalculator* panel = app.form->Panel<TPanelCalculator>();
  app.Trigger(u"menuCalculator"_s);
  // A cell of the grid (row, column) or a field (row -1), its bad text and the message.
  const struct {
    int Row, Column;
    QLineEdit* Field;
    QString Text, Message;
  } cases[] = {
      {2, 1, nullptr, u"ten"_s,
       u"Row 3 (3): \"ten\" is no prize. Write an amount (10), jackpot, or a share of the prize "
       u"pool (6 %) with its estimate."_s},
      {1, 1, nullptr, u"150 %"_s,
       u"Row 2 (4): a share of the prize pool is above 0 % and below 100 %, not \"150 %\"."_s},
      {1, 2, nullptr, u"about 90"_s,
       u"Row 2 (4): a share needs an estimate of what it pays, an amount of 0 or more."_s},
      {-1, 0, panel->editPrizePrice, u"0"_s,
       u"The price of a ticket is no amount above 0: \"0\"."_s},
      {-1, 0, panel->editPrizeJackpot, u"-5"_s,
       u"The jackpot is no amount of 0 or more: \"-5\"."_s},
  };
  for (const auto& c : cases) {
    QTableWidgetItem* cell =
        c.Field == nullptr ? panel->gridPrizeTable->item(c.Row, c.Column) : nullptr;
    const QString before = cell != nullptr ? cell->text() : c.Field->text();
    if (cell != nullptr)
      cell->setText(c.Text);
    else
      c.Field->setText(c.Text);
    Click(app, panel->btnPrizeSave);
    QCOMPARE(app.host.Messages.value(app.host.Messages.size() - 1),
             u"The prize table is not saved: "_s + c.Message);
    QCOMPARE(ReadAll(path), kTable);  // the file as it was
    // The odds refuse the table too, and run nothing.
    app.form->PanelShowResult->Clear();
    Click(app, panel->btnCalculatorOdds);
    QCOMPARE(app.host.Messages.constLast(), u"The prize table is not used: "_s + c.Message);
    QVERIFY(app.form->PanelShowResult->Text().isEmpty());
    // The edit is still there to mend.
    QCOMPARE(cell != nullptr ? cell->text() : c.Field->text(), c.Text);
    if (cell != nullptr)
      cell->setText(before);
    else
      c.Field->setText(before);
  }
  // A table for another game does not fit these draws.
  panel->gridPrizeTable->item(0, 1)->setText(u"jackpot"_s);
  Click(app, panel->btnPrizeSave);
  QCOMPARE(ReadPrizeTable(ReadAll(path)).Table.Tiers.size(), size_t{3});
  QVERIFY(WriteAll(path, QByteArray(kTable).replace("6x49", "5x36")));
  app.Trigger(u"menuReopen01"_s);
  app.Trigger(u"menuCalculator"_s);
  QCOMPARE(panel->lbPrizeTable->text(),
           u"The prize table does not read and is left as it is: %1: The prize table is for "
           u"5x36; these draws are 6x49."_s.arg(path));
  QVERIFY(!panel->btnPrizeSave->isEnabled() && !panel->btnPrizeStart->isEnabled());
}

void TMoneyPanelsTest::aGameWithoutATableStartsOne() {
  TRunningApp app;
  TPanelCalculator* panel = app.form->Panel<TPanelCalculator>();
  app.Trigger(u"menuCalculator"_s);
  QCOMPARE(panel->lbPrizeTable->text(),
           u"This game has no prize table yet (6x49 money.prizes.json). Start one: its tiers are "
           u"the game's match classes; fill in the price and the prizes, then save it."_s);
  QCOMPARE(panel->gridPrizeTable->rowCount(), 0);
  QVERIFY(!panel->btnPrizeSave->isEnabled());
  Click(app, panel->btnCalculatorOdds);  // the odds alone
  QVERIFY(!PaneJson(app).contains(u"price"_s));
  QVERIFY(PaneJson(app).contains(u"tiers"_s));

  Click(app, panel->btnPrizeStart);
  QCOMPARE(panel->gridPrizeTable->rowCount(), 7);
  for (int row = 0; row < 7; ++row)
    QCOMPARE(Row(*panel->gridPrizeTable, row), (QStringList{QString::number(6 - row), {}, {}}));
  QVERIFY(panel->btnPrizeSave->isEnabled() && !panel->btnPrizeStart->isEnabled());
  Click(app, panel->btnPrizeSave);  // no price yet
  QCOMPARE(app.host.Messages.constLast(),
           u"The prize table is not saved: The price of a ticket is no amount above 0: \"\"."_s);
  QVERIFY(!QFileInfo::exists(PrizesPathFor(m_draws)));
  panel->editPrizePrice->setText(u"2,5"_s);
  panel->gridPrizeTable->item(0, 1)->setText(u"jackpot"_s);
  panel->gridPrizeTable->item(3, 1)->setText(u"10"_s);
  Click(app, panel->btnPrizeSave);
  TLottery game;
  QVERIFY(game.ReadLotteryFromFileName(m_draws));
  const TPrizeTableRead saved = ReadPrizeFile(PrizesPathFor(m_draws), game);
  QVERIFY2(saved.Fault.isEmpty(), qPrintable(saved.Fault));
  QCOMPARE(saved.Table.Game, u"6x49"_s);
  QCOMPARE(saved.Table.Price, 2.5);
  QCOMPARE(saved.Table.Tiers.size(), size_t{7});
  QVERIFY(saved.Table.Tiers[0].Kind == TPrizeKind::Jackpot);
  QCOMPARE(saved.Table.Tiers[3].Prize, 10.0);
  QCOMPARE(saved.Table.Tiers[1].Prize, 0.0);  // empty: pays nothing
  QCOMPARE(panel->lbPrizeTable->text(),
           u"Prize table 6x49 money.prizes.json: edit a cell, then save it."_s);
}

void TMoneyPanelsTest::myTicketsAreAddedSavedAndChecked() {
  QVERIFY(WriteAll(PrizesPathFor(m_draws), kTable));
  const QString path = RecordPathFor(m_draws);
  TRunningApp app;
  TPanelMyTickets* panel = OpenMyTickets(app);
  QVERIFY(panel->isVisible());
  QCOMPARE(panel->lbMyTicketsFile->text(), u"6x49 money.tickets.jsonl, entries: 0."_s);
  QCOMPARE(panel->seMyTicketsFrom->value(), 4211);         // the next draw
  QCOMPARE(panel->editMyTicketsStake->text(), u"3.00"_s);  // the table's price

  // Two tickets in draws 4209 and 4210 (3 18 20 of draw 4209 matched), then an imported ticket
  // for draw 4211, which the history does not hold yet.
  panel->MemoMyTickets->setPlainText(u"3 18 20 1 2 4\n\n 5 6 7 8 9 10 \n"_s);
  panel->seMyTicketsFrom->setValue(4209);
  panel->seMyTicketsCount->setValue(2);
  panel->editMyTicketsStake->setText(u"3"_s);
  Click(app, panel->btnMyTicketsAdd);
  QCOMPARE(panel->MemoMyTickets->toPlainText(), QString());
  TRecordRead read = ReadRecordFile(path);
  QVERIFY2(read.Fault.isEmpty(), qPrintable(read.Fault));
  QCOMPARE(read.Record.Game, u"6x49"_s);
  QCOMPARE(read.Record.Entries.size(), size_t{1});
  QCOMPARE(read.Record.Entries[0].Tickets, (QStringList{u"3 18 20 1 2 4"_s, u"5 6 7 8 9 10"_s}));
  QCOMPARE(read.Record.Entries[0].Draws, (std::vector<int>{4209, 4210}));
  QCOMPARE(read.Record.Entries[0].Stake, 3.0);
  QCOMPARE(Row(*panel->gridMyTickets, 0),
           (QStringList{u"2"_s, u"3 18 20 1 2 4; 5 6 7 8 9 10"_s, u"4209 … 4210"_s, u"3.00"_s}));

  const QString tickets = m_dir.filePath(u"tickets.txt"_s);
  QVERIFY(WriteAll(tickets, "11 12 13 14 15 16\r\n"));
  app.host.OpenAnswers = {tickets};
  panel->seMyTicketsFrom->setValue(4211);
  panel->seMyTicketsCount->setValue(1);
  Click(app, panel->btnMyTicketsImport);
  QCOMPARE(Rows(*panel->gridMyTickets), 2);
  QCOMPARE(Row(*panel->gridMyTickets, 1),
           (QStringList{u"3"_s, u"11 12 13 14 15 16"_s, u"4211"_s, u"3.00"_s}));
  QCOMPARE(panel->lbMyTicketsFile->text(), u"6x49 money.tickets.jsonl, entries: 2."_s);

  Click(app, panel->btnMyTicketsCheck);
  const QStringList lines = app.form->PanelShowResult->Text().split(u'\n');
  QVERIFY2(lines.contains(u"Cost 12.00 CAD, won 10.00 CAD, net -2.00 CAD."_s),
           qPrintable(lines.join(u'\n')));
  QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
    return line.startsWith(u"Waiting: the entry of line 3, from draw 4211:"_s);
  }));
  QCOMPARE(PaneJson(app).value(u"totals"_s).toObject().value(u"tickets"_s).toInteger(), qint64{4});
  // The chart of the net against chance, as the window shows charts.
  QVERIFY(app.form->PanelShowResult->cbShowChart->isVisible());
  QCOMPARE(app.form->PanelShowResult->Charts().size(), size_t{1});
  QCOMPARE(app.form->PanelShowResult->Charts().front().Draws, (std::vector<int>{4209, 4210}));

  // Remove wants a chosen entry; the chosen one goes.
  panel->gridMyTickets->clearSelection();
  Click(app, panel->btnMyTicketsRemove);
  QCOMPARE(app.host.Messages.constLast(), u"Choose the entry to remove in the list."_s);
  QCOMPARE(ReadRecordFile(path).Record.Entries.size(), size_t{2});
  panel->gridMyTickets->selectRow(0);
  app.host.ChoiceAnswers = {0};
  Click(app, panel->btnMyTicketsRemove);
  QCOMPARE(app.host.Questions.constLast(),
           u"Remove the entry of line 2 (tickets: 2; plays: 4) from the record? It is saved at "
           u"once and cannot be undone. [Remove]"_s);
  read = ReadRecordFile(path);
  QCOMPARE(read.Record.Entries.size(), size_t{1});
  QCOMPARE(read.Record.Entries[0].Tickets, QStringList{u"11 12 13 14 15 16"_s});
  QCOMPARE(Rows(*panel->gridMyTickets), 1);
}

void TMoneyPanelsTest::refusedEntriesLeaveTheRecordUnwritten() {
  const QString path = RecordPathFor(m_draws);
  TRunningApp app;
  TPanelMyTickets* panel = OpenMyTickets(app);
  // The file stays unwritten and the tickets typed stay where they were.
  const struct {
    QString Tickets, Stake, Message;
  } refused[] = {
      {u" \n"_s, u"3"_s, u"Write the tickets to add, one a line."_s},
      {u"1 2 3 4 5 6"_s, u"three"_s,
       u"The stake is no amount of 0 to 1,000,000,000,000: \"three\"."_s},
      {u"1 2 3 4 5 6\n1 2 3 4 5 99"_s, u"3"_s,
       u"The entry is not added: Ticket 1 (\"1 2 3 4 5 99\") holds the ball 99, outside 1 … 49 "
       u"of this lottery: the tickets are refused."_s},
      // A system of 7 balls is 7 tickets, not one at one stake; a ball twice is no ticket.
      {u"1 2 3 4 5 6 7"_s, u"3"_s,
       u"The entry is not added: the ticket \"1 2 3 4 5 6 7\" has 7 main balls; a ticket of 6 "
       u"of 49 has 6."_s},
      {u"1 1 2 3 4 5"_s, u"3"_s,
       u"The entry is not added: the ticket \"1 1 2 3 4 5\" names a ball twice."_s},
  };
  for (const auto& r : refused) {
    panel->MemoMyTickets->setPlainText(r.Tickets);
    panel->editMyTicketsStake->setText(r.Stake);
    Click(app, panel->btnMyTicketsAdd);
    QCOMPARE(app.host.Messages.constLast(), r.Message);
    QCOMPARE(panel->MemoMyTickets->toPlainText(), r.Tickets);
    QVERIFY(!QFileInfo::exists(path));
  }
}

void TMoneyPanelsTest::aWaitingEntryIsCheckedWhenItsDrawArrives() {
  QVERIFY(WriteAll(PrizesPathFor(m_draws), kTable));
  QVERIFY(WriteAll(RecordPathFor(m_draws),
                   "{\"lotrix_tickets\": 1, \"game\": \"6x49\"}\n"
                   "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 4211, "
                   "\"stake\": 3}\n"));
  TRunningApp app;
  TPanelMyTickets* panel = app.form->Panel<TPanelMyTickets>();
  const auto check = [&] {
    OpenMyTickets(app);
    Click(app, panel->btnMyTicketsCheck);
    return app.form->PanelShowResult->Text().split(u'\n');
  };
  QStringList lines = check();
  QVERIFY(lines.contains(u"Tickets played and checked: 0."_s));
  QVERIFY(lines.contains(
      u"Waiting: the entry of line 2, from draw 4211: draws the history does not hold "
      u"yet: 1."_s));
  // Draw 4211 typed into the draws and saved: the next Check plays the entry (3 matched).
  QPlainTextEdit* memo = app.form->PanelTirazhi->MemoTirazhi;
  app.Trigger(u"menuTirazhi"_s);
  memo->setPlainText(memo->toPlainText() + u"\n4211 1 2 3 10 11 12"_s);
  QTest::mouseClick(app.form->PanelTirazhi->btnSaveTirazhi, Qt::LeftButton);
  QCOMPARE(app.Controller().Lottery().NewTira, 4212);
  lines = check();
  QVERIFY2(lines.contains(u"Cost 3.00 CAD, won 10.00 CAD, net 7.00 CAD."_s),
           qPrintable(lines.join(u'\n')));
  QVERIFY(!lines.join(u'\n').contains(u"Waiting"_s));
}

void TMoneyPanelsTest::aRecordThatDoesNotReadIsShownNotOverwritten() {
  const QString path = RecordPathFor(m_draws);
  const struct {
    QByteArray Text;
    QString Fault;  // after the file's name
  } cases[] = {
      {"not json\n", u"Line 1: illegal value at character 2."_s},
      {"{\"lotrix_tickets\": 1, \"game\": \"6x49\"}\n"
       "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 5, \"stake\": -1}\n",
       u"Line 2: \"stake\" is the amount paid for a ticket in a draw, 0 to "
       u"1,000,000,000,000."_s},
      {"{\"lotrix_tickets\": 1, \"game\": \"5x36\"}\n",
       u"The record is of 5x36; these draws are 6x49."_s},
  };
  for (const auto& c : cases) {
    QVERIFY(WriteAll(path, c.Text));
    TRunningApp app;
    TPanelMyTickets* panel = OpenMyTickets(app);
    QCOMPARE(panel->lbMyTicketsFile->text(),
             u"The record does not read and is left as it is: %1: %2"_s.arg(path, c.Fault));
    QCOMPARE(Rows(*panel->gridMyTickets), 0);
    for (QPushButton* button : {panel->btnMyTicketsAdd, panel->btnMyTicketsRemove,
                                panel->btnMyTicketsImport, panel->btnMyTicketsCheck})
      QVERIFY(!button->isEnabled());
    panel->MemoMyTickets->setPlainText(u"1 2 3 4 5 6"_s);
    Click(app, panel->btnMyTicketsAdd);
    QCOMPARE(ReadAll(path), c.Text);
  }
#ifdef Q_OS_UNIX
  // A pipe in the record's place is refused at once, never opened (it would block).
  QVERIFY(QFile::remove(path));
  QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  TRunningApp app;
  QCOMPARE(OpenMyTickets(app)->lbMyTicketsFile->text(),
           u"The record does not read and is left as it is: %1: the record is no regular file (a "
           u"folder, a device or a pipe)."_s.arg(path));
#endif
}

void TMoneyPanelsTest::theShownTicketsAreTakenIntoTheField() {
  const QString path = RecordPathFor(m_draws);
  TRunningApp app;
  TPanelMyTickets* panel = app.form->Panel<TPanelMyTickets>();
  const auto take = [&] {
    OpenMyTickets(app);
    Click(app, panel->btnMyTicketsTake);
    return panel->MemoMyTickets->toPlainText().split(u'\n');
  };
  // Nothing shown yet: a message, the field as the user left it.
  panel->MemoMyTickets->setPlainText(u"1 2 3 4 5 6"_s);
  QCOMPARE(take(), QStringList{u"1 2 3 4 5 6"_s});
  QCOMPARE(app.host.Messages.constLast(),
           u"No tickets have been shown yet: make a wheel, a random pool or a forecast, then take "
           u"its tickets."_s);

  // A wheel of 7 numbers, tickets of 6, 6 if 6: every 6 of them, 7 tickets.
  auto* wheel = app.form->Panel<TPanelWheel>();
  app.Trigger(u"menuKarusel"_s);
  wheel->poleWheelNumbers->setText(u"3 .. 9"_s);
  wheel->seWheelTicket->setValue(6);
  wheel->seWheelGuarantee->setValue(6);
  wheel->seWheelCondition->setValue(6);
  wheel->seWheelSeconds->setValue(1);
  Click(app, wheel->btnWheelGenerate);
  QVERIFY(wheel->Shown() != nullptr);
  QStringList wheelTickets;
  for (const iArray& ticket : wheel->Shown()->Tickets()) {
    QStringList balls;
    for (const int ball : ticket) balls << QString::number(ball);
    wheelTickets << balls.join(u' ');
  }
  QCOMPARE(wheelTickets.size(), 7);
  QCOMPARE(take(), wheelTickets);
  QVERIFY(!QFileInfo::exists(path));  // nothing is written before Add
  // Added as they are: one entry of the 7 tickets.
  Click(app, panel->btnMyTicketsAdd);
  TRecordRead read = ReadRecordFile(path);
  QVERIFY2(read.Fault.isEmpty(), qPrintable(read.Fault));
  QCOMPARE(read.Record.Entries.size(), size_t{1});
  QCOMPARE(read.Record.Entries[0].Tickets, wheelTickets);

  // A random pool of 2 ranges of 7 balls: the 6 of 7 of each range the pane shows, 14 tickets.
  auto* pool = app.form->Panel<TPanelRandomNumberGenerator>();
  app.Trigger(u"menuRandomNumberGenerator"_s);
  pool->seRNGRangeSize->setValue(7);
  pool->seRNGPoolSize->setValue(2);
  Click(app, pool->btnRandomNumberGenerator);
  const QString shown = app.form->PanelShowResult->Text().simplified();  // its ranges descending
  const QStringList poolTickets = take();
  QCOMPARE(poolTickets.size(), 14);
  for (int range = 0; range < 2; ++range) {
    QSet<int> balls;
    for (int t = 7 * range; t < 7 * range + 7; ++t) {
      const QStringList ticket = poolTickets[t].split(u' ');
      QCOMPARE(ticket.size(), 6);
      for (const QString& ball : ticket) balls.insert(ball.toInt());
    }
    QList<int> descending = balls.values();
    std::ranges::sort(descending, std::greater());
    QCOMPARE(descending.size(), 7);
    QStringList row;
    for (const int ball : descending) row << QString::number(ball);
    QVERIFY2(shown.contains(row.join(u' ')), qPrintable(row.join(u' ') + u'\n' + shown));
  }

  // A pool of C(25, 6) = 177100 tickets is too many: said, the field as it was.
  app.Trigger(u"menuRandomNumberGenerator"_s);
  pool->seRNGRangeSize->setValue(25);
  pool->seRNGPoolSize->setValue(1);
  Click(app, pool->btnRandomNumberGenerator);
  QCOMPARE(take(), poolTickets);
  QCOMPARE(app.host.Messages.constLast(),
           u"Tickets in the set shown last: 177100; the field takes at most 10000 at once. The "
           u"field is as it was."_s);
  QCOMPARE(ReadRecordFile(path).Record.Entries.size(), size_t{1});
}

// Another program's change between the window's read and its Add or Remove is kept: Add appends
// to the file as it is on disk, Remove takes out the entry shown only if it is still there, and
// asks first.
void TMoneyPanelsTest::myTicketsChangeTheFileAsItIsOnDisk() {
  const QString path = RecordPathFor(m_draws);
  const QByteArray head = "{\"lotrix_tickets\": 1, \"game\": \"6x49\"}\n";
  const QByteArray mine = "{\"tickets\": [\"1 2 3 4 5 6\"], \"from\": 4211, \"stake\": 3}\n";
  const QByteArray other = "{\"tickets\": [\"7 8 9 10 11 12\"], \"from\": 4211, \"stake\": 2}\n";
  QVERIFY(WriteAll(path, head + mine));
  TRunningApp app;
  TPanelMyTickets* panel = OpenMyTickets(app);
  QCOMPARE(Rows(*panel->gridMyTickets), 1);
  QVERIFY(WriteAll(path, head + mine + other));  // lotrix-cli tickets add, meanwhile
  panel->MemoMyTickets->setPlainText(u"13 14 15 16 17 18"_s);
  panel->editMyTicketsStake->setText(u"3"_s);
  Click(app, panel->btnMyTicketsAdd);
  QByteArray bytes = ReadAll(path);
  QVERIFY2(bytes.startsWith(QByteArray(head + mine + other)), bytes.constData());
  TRecordRead read = ReadRecordFile(path);
  QCOMPARE(read.Record.Entries.size(), size_t{3});
  QCOMPARE(read.Record.Entries[2].Tickets, QStringList{u"13 14 15 16 17 18"_s});
  QCOMPARE(Rows(*panel->gridMyTickets), 3);

  // Remove asks; Cancel keeps the file.
  panel->gridMyTickets->selectRow(1);
  Click(app, panel->btnMyTicketsRemove);
  QVERIFY(app.host.Questions.constLast().startsWith(u"Remove the entry of line 3 (tickets: 1;"_s));
  QCOMPARE(ReadAll(path), bytes);
  // The entry shown is gone from the file meanwhile: nothing is removed, the list is read again.
  bytes = QByteArray(head + other);
  QVERIFY(WriteAll(path, bytes));
  panel->gridMyTickets->selectRow(0);
  app.host.ChoiceAnswers = {0};
  Click(app, panel->btnMyTicketsRemove);
  QCOMPARE(app.host.Messages.constLast(),
           u"%1: the entry of line 2 is no longer in the record (another program changed it): "
           u"nothing was removed."_s.arg(path));
  QCOMPARE(ReadAll(path), bytes);
  QCOMPARE(Rows(*panel->gridMyTickets), 1);
  // Moved to another line, it is found there and removed alone.
  QVERIFY(WriteAll(path, head + other + mine));
  Click(app, panel->btnMyTicketsRead);
  panel->gridMyTickets->selectRow(1);
  QVERIFY(WriteAll(path, head + mine + other));
  app.host.ChoiceAnswers = {0};
  Click(app, panel->btnMyTicketsRemove);
  QCOMPARE(ReadAll(path), QByteArray(head + other));
}
