#include "gui/panels/forecast/PanelMyTickets.h"

#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <array>
#include <memory>

#include "engine/base/NumbersInText.h"
#include "engine/money/RecordCheck.h"
#include "engine/tools/Calculators.h"
#include "gui/panels/PanelControls.h"
#include "gui/panels/ShownSets.h"
#include "gui/work/WidgetHost.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"gridMyTickets",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The entries of the record: the tickets played together "
                               "in the same draws at the same stake")},
    {.Name = u"lbMyTicketsTickets", .Caption = QT_TRANSLATE_NOOP("Captions", "Tickets")},
    {.Name = u"MemoMyTickets",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The tickets of a new entry, one a line: \"3 7 19 22 31 40\", "
                               "\"+\" before a second pool's balls; fewer balls than the game "
                               "draws make a keno ticket")},
    {.Name = u"btnMyTicketsTake",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Take the shown tickets"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Fill the field with the tickets the window showed last: a wheel, "
                               "a random pool or the forecast's selection"),
     .Busy = true},
    {.Name = u"lbMyTicketsFrom", .Caption = QT_TRANSLATE_NOOP("Captions", "First draw")},
    {.Name = u"seMyTicketsFrom", .Hint = QT_TRANSLATE_NOOP("Hints", "The first draw played")},
    {.Name = u"lbMyTicketsCount", .Caption = QT_TRANSLATE_NOOP("Captions", "Draws")},
    {.Name = u"seMyTicketsCount",
     .Hint = QT_TRANSLATE_NOOP("Hints", "How many draws in a row the tickets play")},
    {.Name = u"lbMyTicketsStake", .Caption = QT_TRANSLATE_NOOP("Captions", "Stake")},
    {.Name = u"editMyTicketsStake",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The amount paid for a ticket in a draw")},
    {.Name = u"btnMyTicketsAdd",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Add"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Add the tickets as an entry and save the record")},
    {.Name = u"btnMyTicketsRemove",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Remove"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Remove the chosen entry and save the record")},
    {.Name = u"btnMyTicketsImport",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Import…"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Add the tickets of a text file, one a line, as an entry of the "
                               "first draw, draws and stake above")},
    {.Name = u"btnMyTicketsCheck",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Check"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Check the record against the history: what was won, and the net "
                               "against what chance gives"),
     .Busy = true},
    {.Name = u"lbMyTicketsHint",
     .Caption = QT_TRANSLATE_NOOP("Captions",
                                  "Entries whose draws the history does not hold yet wait: they "
                                  "are checked when their draws arrive (Check again after an "
                                  "import).")},
});

// A file of tickets is a few thousand lines; this bounds what one import reads.
constexpr qint64 kMaxTicketsFileBytes = 16LL * 1024 * 1024;

enum TColumn : uint8_t { kLine, kTickets, kDraws, kStake };

void SetHeaders(QTableWidget& grid) {
  grid.setHorizontalHeaderLabels({TPanelMyTickets::tr("Line"), TPanelMyTickets::tr("Tickets"),
                                  TPanelMyTickets::tr("Draws"), TPanelMyTickets::tr("Stake")});
}

// "1201", "1201 … 1210", or the listed draws "1201, 1203, 1207".
QString DrawsText(const std::vector<int>& draws) {
  if (draws.empty()) return {};
  if (draws.size() == 1) return QString::number(draws.front());
  if (draws.back() - draws.front() + 1 == std::ssize(draws))
    return u"%1 … %2"_s.arg(draws.front()).arg(draws.back());
  QStringList listed;
  for (const int draw : draws) listed << QString::number(draw);
  return listed.join(u", "_s);
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

QChar Separator() { return WindowDecimalSeparator(); }

}  // namespace

TControlTable TPanelMyTickets::Controls() { return kControls; }

TPanelMyTickets::TPanelMyTickets(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* list = Grid();
  lbMyTicketsFile = MakeLabel(body, u"lbMyTicketsFile"_s, QString());
  lbMyTicketsFile->setWordWrap(true);
  lbMyTicketsFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  gridMyTickets = MakeGrid(body, u"gridMyTickets"_s, 4, kTickets, 4);
  SetHeaders(*gridMyTickets);
  gridMyTickets->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridMyTickets->setSelectionMode(QAbstractItemView::SingleSelection);
  gridMyTickets->setMinimumWidth(340);
  btnMyTicketsRemove = MakeButton(body, u"btnMyTicketsRemove"_s, u"Remove"_s);
  btnMyTicketsCheck = MakeButton(body, u"btnMyTicketsCheck"_s, u"Check"_s);
  lbMyTicketsHint = MakeLabel(body, u"lbMyTicketsHint"_s, QString());
  lbMyTicketsHint->setWordWrap(true);
  list->addWidget(lbMyTicketsFile, 0, 0, 1, 2);
  list->addWidget(gridMyTickets, 1, 0, 1, 2);
  list->addWidget(btnMyTicketsRemove, 2, 0, Qt::AlignLeft);
  list->addWidget(btnMyTicketsCheck, 2, 1, Qt::AlignRight);
  list->addWidget(lbMyTicketsHint, 3, 0, 1, 2);
  // The new entry in a block of its own: beside the list where it fits, else under it.
  QGridLayout* entry = AddBlock();
  MemoMyTickets = new QPlainTextEdit(body);
  MemoMyTickets->setObjectName(u"MemoMyTickets"_s);
  MemoMyTickets->setFixedHeight(3 * fontMetrics().height() + 12);
  MemoMyTickets->setMinimumWidth(220);
  seMyTicketsFrom = MakeSpinEdit(body, u"seMyTicketsFrom"_s, {1, 1, kMaxDrawNumber, 9});
  seMyTicketsCount = MakeSpinEdit(body, u"seMyTicketsCount"_s, {1, 1, kMaxEntryDraws, 6});
  editMyTicketsStake = MakeLineEdit(body, u"editMyTicketsStake"_s);
  editMyTicketsStake->setMaximumWidth(110);
  btnMyTicketsAdd = MakeButton(body, u"btnMyTicketsAdd"_s, u"Add"_s);
  btnMyTicketsImport = MakeButton(body, u"btnMyTicketsImport"_s, u"Import…"_s);
  btnMyTicketsTake = MakeButton(body, u"btnMyTicketsTake"_s, u"Take the shown tickets"_s);
  entry->addWidget(MakeLabel(body, u"lbMyTicketsTickets"_s, u"Tickets"_s), 0, 0);
  entry->addWidget(btnMyTicketsTake, 0, 1, 1, 2, Qt::AlignRight);
  entry->addWidget(MemoMyTickets, 1, 0, 1, 3);
  const std::array<std::pair<const char16_t*, QWidget*>, 3> fields = {
      {{u"lbMyTicketsFrom", seMyTicketsFrom},
       {u"lbMyTicketsCount", seMyTicketsCount},
       {u"lbMyTicketsStake", editMyTicketsStake}}};
  for (int i = 0; i < 3; ++i) {
    entry->addWidget(MakeLabel(body, QString::fromUtf16(fields[i].first), QString()), 2, i);
    entry->addWidget(fields[i].second, 3, i);
  }
  entry->addWidget(btnMyTicketsAdd, 4, 0, Qt::AlignLeft);
  entry->addWidget(btnMyTicketsImport, 4, 1, 1, 2, Qt::AlignLeft);
  ShowState();
}

QList<TPanelButton> TPanelMyTickets::Buttons() {
  return {{btnMyTicketsAdd, [this](THost& host) { AddEntry(MemoMyTickets->toPlainText(), host); }},
          {btnMyTicketsRemove, [this](THost& host) { RemoveEntry(host); }},
          {btnMyTicketsImport, [this](THost& host) { ImportEntry(host); }},
          {btnMyTicketsCheck, nullptr,
           [this](const TPanelContext& context) { return CheckJob(context); }},
          {btnMyTicketsTake, nullptr,
           [this](const TPanelContext& context) { return TakeShown(context); }}};
}

QString TPanelMyTickets::RecordPath() const {
  return m_drawsPath.isEmpty() ? QString() : RecordPathFor(m_drawsPath);
}

void TPanelMyTickets::SetLottery(const TLottery& lottery) {
  m_game = GameOf(lottery);
  m_drawsPath = lottery.IsValid() ? lottery.Stamp.Path : QString();
  if (lottery.IsValid()) seMyTicketsFrom->setValue(lottery.NewTira);
  // The stake of a new entry: the price of a ticket of the game's prize table, if it reads.
  double price = 0;
  if (const QString prizes = m_drawsPath.isEmpty() ? QString() : PrizesPathFor(m_drawsPath);
      !prizes.isEmpty() && QFileInfo::exists(prizes))
    if (const TPrizeTableRead read = ReadPrizeFile(prizes, m_game); read.Fault.isEmpty())
      price = read.Table.Price;
  editMyTicketsStake->setText(DecimalText(price, 2, Separator()));
  Load();
}

void TPanelMyTickets::Load() {
  m_record = {};
  m_fault.clear();
  if (!m_drawsPath.isEmpty()) {
    TRecordRead read = ReadRecordFile(RecordPath(), true);
    m_fault = read.Fault;
    if (m_fault.isEmpty()) {
      m_record = std::move(read.Record);
      if (const QString fault = ReadRecordTickets(m_record, m_game); !fault.isEmpty())
        m_fault = u"%1: %2"_s.arg(RecordPath(), fault);
    }
  }
  gridMyTickets->setRowCount(m_fault.isEmpty() ? static_cast<int>(m_record.Entries.size()) : 0);
  for (int row = 0; row < gridMyTickets->rowCount(); ++row) {
    const TRecordEntry& entry = m_record.Entries[static_cast<size_t>(row)];
    gridMyTickets->setItem(row, kLine, Cell(QString::number(entry.Line)));
    gridMyTickets->setItem(row, kTickets, Cell(entry.Tickets.join(u"; "_s)));
    gridMyTickets->setItem(row, kDraws, Cell(DrawsText(entry.Draws)));
    gridMyTickets->setItem(row, kStake, Cell(DecimalText(entry.Stake, 2, Separator())));
  }
  gridMyTickets->clearSelection();  // Remove takes an entry the user chose in this list
  ShowState();
}

void TPanelMyTickets::ShowState() {
  const QString file = QFileInfo(RecordPath()).fileName();
  if (m_drawsPath.isEmpty())
    lbMyTicketsFile->setText(
        tr("Open a draws file: its record of tickets is NAME.tickets.jsonl "
           "beside it."));
  else if (!m_fault.isEmpty())
    lbMyTicketsFile->setText(tr("The record does not read and is left as it is: %1").arg(m_fault));
  else
    lbMyTicketsFile->setText(tr("%1, entries: %2.").arg(file).arg(m_record.Entries.size()));
  const bool usable = !m_drawsPath.isEmpty() && m_fault.isEmpty();
  for (QWidget* control :
       std::initializer_list<QWidget*>{btnMyTicketsAdd, btnMyTicketsRemove, btnMyTicketsImport,
                                       btnMyTicketsCheck, btnMyTicketsTake})
    control->setEnabled(usable);
}

bool TPanelMyTickets::Save(const TTicketRecord& record, THost& host) {
  if (const TWriteOutcome outcome = SaveTicketRecord(RecordPath(), record); !outcome.Written) {
    host.ShowMessage(tr("The record could not be saved as %1: %2. The file is as it was.")
                         .arg(RecordPath(), outcome.Reason));
    return false;
  }
  Load();  // its lines numbered as written
  return true;
}

void TPanelMyTickets::AddEntry(const QString& tickets, THost& host) {
  if (m_drawsPath.isEmpty() || !m_fault.isEmpty()) return;
  TRecordEntry entry;
  for (const QString& line : SplitLines(tickets))
    if (!line.trimmed().isEmpty()) entry.Tickets << line.trimmed();
  if (entry.Tickets.isEmpty()) {
    host.ShowMessage(tr("Write the tickets to add, one a line."));
    return;
  }
  const std::optional<double> stake = ReadDecimalText(editMyTicketsStake->text());
  if (!stake || *stake < 0) {
    host.ShowMessage(
        tr("The stake is no amount of 0 or more: \"%1\".").arg(editMyTicketsStake->text()));
    return;
  }
  const int from = seMyTicketsFrom->value(), count = seMyTicketsCount->value();
  if (const QString fault = EntryDrawsFault(from, count); !fault.isEmpty()) {
    host.ShowMessage(tr("The entry is not added: %1").arg(fault));
    return;
  }
  entry.Stake = *stake;
  for (int d = 0; d < count; ++d) entry.Draws.push_back(from + d);
  entry.Document.insert(u"added"_s, QDate::currentDate().toString(Qt::ISODate));
  TTicketRecord record = m_record;
  if (record.Game.isEmpty()) record.Game = GameKey(m_game);
  record.Entries.push_back(std::move(entry));
  QString fault = ReadRecordTickets(record, m_game);
  if (fault.isEmpty() && record.Plays() > kMaxRecordPlays)
    fault = tr("the record would play more than %1 tickets in all.").arg(kMaxRecordPlays);
  if (!fault.isEmpty()) {
    host.ShowMessage(tr("The entry is not added: %1").arg(fault));
    return;
  }
  if (Save(record, host)) MemoMyTickets->clear();
}

void TPanelMyTickets::RemoveEntry(THost& host) {
  const QModelIndexList chosen = gridMyTickets->selectionModel()->selectedRows();
  const int row = chosen.isEmpty() ? -1 : chosen.front().row();
  if (!m_fault.isEmpty() || row < 0 || row >= std::ssize(m_record.Entries)) {
    host.ShowMessage(tr("Choose the entry to remove in the list."));
    return;
  }
  TTicketRecord record = m_record;
  record.Entries.erase(record.Entries.begin() + row);
  Save(record, host);
}

void TPanelMyTickets::ImportEntry(THost& host) {
  const QString path = host.AskOpenFile(QFileInfo(m_drawsPath).path());
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    host.ShowMessage(tr("%1 could not be read: %2").arg(path, file.errorString()));
    return;
  }
  if (file.size() > kMaxTicketsFileBytes) {
    host.ShowMessage(tr("%1 holds %2 bytes; a file of tickets is read up to %3.")
                         .arg(path)
                         .arg(file.size())
                         .arg(kMaxTicketsFileBytes));
    return;
  }
  AddEntry(QString::fromUtf8(file.readAll()), host);
}

TPaneJob TPanelMyTickets::TakeShown(const TPanelContext& context) {
  const std::optional<TShownSet> shown = context.Shown ? context.Shown->Last() : std::nullopt;
  THost& host = *context.Host;
  if (!shown)
    host.ShowMessage(
        tr("No tickets have been shown yet: make a wheel, a random pool or a "
           "forecast, then take its tickets."));
  else if (shown->Game != GameKey(m_game))
    host.ShowMessage(tr("The tickets shown last are of another game (%1).").arg(shown->Game));
  else if (shown->Count == 0)
    host.ShowMessage(tr("The set shown last holds no tickets of the game."));
  else if (shown->Count > kMaxTakenTickets)
    host.ShowMessage(tr("Tickets in the set shown last: %1; the field takes at most %2 at once. "
                        "The field is as it was.")
                         .arg(shown->Count)
                         .arg(kMaxTakenTickets));
  else
    MemoMyTickets->setPlainText(shown->Tickets.join(u'\n'));
  return {};  // nothing for the pane: the user sets the draws and the stake, then adds
}

TPaneJob TPanelMyTickets::CheckJob(const TPanelContext& context) {
  Load();  // the file as it is now
  if (!m_fault.isEmpty() || m_drawsPath.isEmpty()) return {};
  if (m_record.Entries.empty()) {
    context.Host->ShowMessage(tr("The record holds no tickets yet: add them first."));
    return {};
  }
  std::shared_ptr<const TPrizeTable> table;
  if (const QString prizes = PrizesPathFor(m_drawsPath); QFileInfo::exists(prizes)) {
    TPrizeTableRead read = ReadPrizeFile(prizes, m_game);
    if (read.Fault.isEmpty())
      table = std::make_shared<const TPrizeTable>(std::move(read.Table));
    else
      context.Host->ShowMessage(tr("The tickets are checked without prizes: %1").arg(read.Fault));
  }
  return [lottery = context.Lottery, record = m_record, table,
          separator = context.DecimalSeparator](THost&, TReportPane& pane) {
    const TRecordCheck check =
        CheckRecord(record, *lottery, table.get(), table ? table->Jackpot : 0);
    ShowRecordCheck(record, check, table.get(), separator, pane);
  };
}

void TPanelMyTickets::showEvent(QShowEvent* event) {
  TAnalysisPanel::showEvent(event);
  Load();
}

void TPanelMyTickets::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    SetHeaders(*gridMyTickets);
    ShowState();
  }
  TAnalysisPanel::changeEvent(event);
}
