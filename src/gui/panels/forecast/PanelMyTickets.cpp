/*
 * Keeps a record of played tickets beside the open draws file and shows its entries in a table
 * through TRecordModel. It also adds entries from the text field or from a text file, removes a
 * chosen entry and checks the record against the history. Each button hands the controller a job
 * through Buttons. The read, change and check jobs run on the job's thread and leave their result
 * in m_pending under m_pendingLock; a queued call to ShowPendingRead then shows it on the GUI
 * thread. SetLottery sets the game, the draws path and the stake, drops the shown record, and asks
 * for a new read when the panel is visible. ShowState keeps the label and the buttons' enabled
 * state in step with m_drawsPath, m_fault and m_loaded.
 */
#include "gui/panels/forecast/PanelMyTickets.h"

#include <QDate>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <array>
#include <memory>

#include "engine/base/NumbersInText.h"
#include "engine/money/RecordCheck.h"
#include "engine/tools/Calculators.h"
#include "gui/panels/PanelControls.h"
#include "gui/panels/ShownSets.h"
#include "gui/panels/forecast/RecordModel.h"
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
     .Hint =
         QT_TRANSLATE_NOOP("Hints", "Remove the chosen entry and save the record (asked first)")},
    {.Name = u"btnMyTicketsRead",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Read again"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Read the record from its file again: another program may have "
                               "changed it"),
     .Busy = true},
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

// The stake field is written with the window's decimal separator.
QChar Separator() { return WindowDecimalSeparator(); }

// "NAME.tickets.jsonl: entries: 12; plays (a ticket in a draw): 340."
QString Summary(const QString& path, const TTicketRecord& record) {
  // The plays count is one per ticket per draw, as TTicketRecord::Plays gives it.
  return TPanelMyTickets::tr("%1: entries: %2; plays (a ticket in a draw): %3.")
      .arg(QFileInfo(path).fileName())
      .arg(record.Entries.size())
      .arg(record.Plays());
}

}  // namespace

TControlTable TPanelMyTickets::Controls() { return kControls; }

TPanelMyTickets::TPanelMyTickets(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* list = Grid();
  // ShowState sets this label's text. It is selectable so the file name or the fault can be
  // copied.
  lbMyTicketsFile = MakeLabel(body, u"lbMyTicketsFile"_s, QString());
  lbMyTicketsFile->setWordWrap(true);
  lbMyTicketsFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A view over the record: its cells are made as they are painted, however many entries.
  RecordModel = new TRecordModel(this);
  gridMyTickets = new QTableView(body);
  gridMyTickets->setObjectName(u"gridMyTickets"_s);
  gridMyTickets->setModel(RecordModel);
  gridMyTickets->verticalHeader()->hide();
  gridMyTickets->setWordWrap(false);
  // Every row has the same fixed height, the font's height plus 6, e.g. a 16-pixel font gives
  // 22-pixel rows.
  const int row = gridMyTickets->fontMetrics().height() + 6;
  gridMyTickets->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  gridMyTickets->verticalHeader()->setDefaultSectionSize(row);
  QHeaderView* header = gridMyTickets->horizontalHeader();
  header->setResizeContentsPrecision(100);  // sized by the rows in view, not by every entry
  // The tickets column takes the spare width; every other column fits its contents.
  for (int column = 0; column < TRecordModel::kColumns; ++column)
    header->setSectionResizeMode(column, column == TRecordModel::kTickets
                                             ? QHeaderView::Stretch
                                             : QHeaderView::ResizeToContents);
  // The table shows the header plus four rows and both frames, e.g. a 24-pixel header and 22-pixel
  // rows give 24 + 88 + 2 × the frame width.
  gridMyTickets->setFixedHeight(header->sizeHint().height() + 4 * row +
                                2 * gridMyTickets->frameWidth());
  // One whole row at most can be chosen, and RemoveJob reads only the first chosen row.
  gridMyTickets->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridMyTickets->setSelectionMode(QAbstractItemView::SingleSelection);
  gridMyTickets->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridMyTickets->setMinimumWidth(340);
  btnMyTicketsRemove = MakeButton(body, u"btnMyTicketsRemove"_s, u"Remove"_s);
  btnMyTicketsRead = MakeButton(body, u"btnMyTicketsRead"_s, u"Read again"_s);
  btnMyTicketsCheck = MakeButton(body, u"btnMyTicketsCheck"_s, u"Check"_s);
  lbMyTicketsHint = MakeLabel(body, u"lbMyTicketsHint"_s, QString());
  lbMyTicketsHint->setWordWrap(true);
  list->addWidget(lbMyTicketsFile, 0, 0, 1, 3);
  list->addWidget(gridMyTickets, 1, 0, 1, 3);
  list->addWidget(btnMyTicketsRemove, 2, 0, Qt::AlignLeft);
  list->addWidget(btnMyTicketsRead, 2, 1, Qt::AlignLeft);
  list->addWidget(btnMyTicketsCheck, 2, 2, Qt::AlignRight);
  list->addWidget(lbMyTicketsHint, 3, 0, 1, 3);
  // The new entry in a block of its own: beside the list where it fits, else under it.
  QGridLayout* entry = AddBlock();
  MemoMyTickets = new QPlainTextEdit(body);
  MemoMyTickets->setObjectName(u"MemoMyTickets"_s);
  // The field holds three lines of text plus 12 pixels for its margins.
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
  // Each label goes in row 2 above its control in row 3, one column per pair.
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
  // No lottery is set yet, so the label asks for a draws file and every button starts disabled.
  ShowState();
}

// Each button's job is made at click time by calling the member function through the captured
// pointer, so this one helper serves all six buttons.
QList<TPanelButton> TPanelMyTickets::Buttons() {
  using TMake = TPaneJob (TPanelMyTickets::*)(const TPanelContext&);
  const auto button = [this](QPushButton* pushed, TMake make) {
    return TPanelButton{pushed, nullptr, [this, make](const TPanelContext& context) {
                          return (this->*make)(context);
                        }};
  };
  return {button(btnMyTicketsAdd, &TPanelMyTickets::AddJob),
          button(btnMyTicketsRemove, &TPanelMyTickets::RemoveJob),
          button(btnMyTicketsImport, &TPanelMyTickets::ImportJob),
          button(btnMyTicketsRead, &TPanelMyTickets::ReadJob),
          button(btnMyTicketsCheck, &TPanelMyTickets::CheckJob),
          button(btnMyTicketsTake, &TPanelMyTickets::TakeShown)};
}

// The path is empty while no draws file is open. Each job captures the path when it is made, so a
// later SetLottery does not change the file of a job already running.
QString TPanelMyTickets::RecordPath() const {
  return m_drawsPath.isEmpty() ? QString() : RecordPathFor(m_drawsPath);
}

// This call must come before any job, since the jobs need the game and the draws path it sets.
void TPanelMyTickets::SetLottery(const TLottery& lottery) {
  m_game = GameOf(lottery);
  m_drawsPath = lottery.IsValid() ? lottery.Stamp.Path : QString();
  if (lottery.IsValid()) seMyTicketsFrom->setValue(lottery.NewTira);
  // The stake of a new entry: the price of a ticket of the game's prize table, if it reads.
  double price = 0;
  // The price is used only when the prize file exists and reads without a fault; otherwise the
  // stake is 0, shown as "0.00" with a point separator.
  if (const QString prizes = m_drawsPath.isEmpty() ? QString() : PrizesPathFor(m_drawsPath);
      !prizes.isEmpty() && QFileInfo::exists(prizes))
    if (const TPrizeTableRead read = ReadPrizeFile(prizes, m_game); read.Fault.isEmpty())
      price = read.Table.Price;
  editMyTicketsStake->setText(DecimalText(price, 2, Separator()));
  // The old game's record is dropped and the fault cleared, so the list and the buttons start over
  // for the new draws file.
  RecordModel->SetRecord(nullptr);
  m_loaded = false;
  m_fault.clear();
  ShowState();
  // A hidden panel reads later, from showEvent.
  if (isVisible()) RequestRead();
}

// The call is queued, so the click happens only after the current event, such as SetLottery or
// showEvent, has returned.
void TPanelMyTickets::RequestRead() {
  // Once the panel is in view; a click the controller refuses (other work runs) leaves the
  // list unread, as its label says.
  QMetaObject::invokeMethod(this, "ReadIfShown", Qt::QueuedConnection);
}

void TPanelMyTickets::ReadIfShown() {
  // The read goes through the button so that it runs as a job. A disabled button leaves the list
  // unread.
  if (isVisible() && btnMyTicketsRead->isEnabled()) btnMyTicketsRead->click();
}

// The swap under the lock takes the pending read and leaves m_pending empty, so a second queued
// call shows nothing. ShowRead runs outside the lock.
void TPanelMyTickets::ShowPendingRead() {
  std::optional<TRead> read;
  {
    const QMutexLocker locker(&m_pendingLock);
    read.swap(m_pending);
  }
  if (read) ShowRead(*read);
}

std::shared_ptr<const TTicketRecord> TPanelMyTickets::ReadAndShow(TPanelMyTickets* panel,
                                                                  const TFile& file, TRead read,
                                                                  bool keepTickets, THost& host) {
  TRecordRead got = ReadRecordFile(file.Path, true, {&file.Game, true, keepTickets, &host});
  // A cancelled read still queues a read with no record and no fault. ShowRead then clears
  // m_loaded, and the label says the file is not read yet.
  const bool cancelled = !host.Progress(0, 0);  // nothing is shown as the file then
  read.Fault = cancelled ? QString() : got.Fault;
  // A record is kept only when the read was not cancelled and has no fault; otherwise the caller
  // gets null.
  if (!cancelled && got.Fault.isEmpty())
    read.Record = std::make_shared<const TTicketRecord>(std::move(got.Record));
  // Shown once the job has ended, on the GUI thread.
  {
    const QMutexLocker locker(&panel->m_pendingLock);
    // If two jobs end before the GUI thread runs, the later read replaces the earlier one.
    panel->m_pending = read;
  }
  QMetaObject::invokeMethod(panel, "ShowPendingRead", Qt::QueuedConnection);
  // The record is returned so the job can write its summary or check it without reading the file
  // again.
  return read.Record;
}

TPaneJob TPanelMyTickets::ReadJob(const TPanelContext&) {
  // With no draws file open, no job is made.
  if (m_drawsPath.isEmpty()) return {};
  return [this, file = TFile{RecordPath(), m_game}](THost& host, TReportPane& pane) {
    if (const auto record = ReadAndShow(this, file, {}, false, host))
      pane.AddLine(Summary(file.Path, *record));
  };
}

// The change runs on the job's thread against the captured path. The file is then read again, so
// the list shows the file as it is after the change, whether the change succeeded or not.
TPaneJob TPanelMyTickets::ChangeJob(std::function<TRecordChange(const QString& path)> change,
                                    bool clearsMemo) {
  return [this, change = std::move(change), clearsMemo, file = TFile{RecordPath(), m_game}](
             THost& host, TReportPane& pane) {
    TRead read;
    read.ClearsMemo = clearsMemo;
    read.Change = change(file.Path);
    // A change of kind Write means the save failed, and the message says the file is unchanged. A
    // fault of any other kind is shown as it comes.
    if (read.Change.Kind == TRecordChange::Write)
      host.ShowMessage(
          tr("The record could not be saved: %1. The file is as it was.").arg(read.Change.Fault));
    else if (!read.Change.Fault.isEmpty())
      host.ShowMessage(read.Change.Fault);
    if (const auto record = ReadAndShow(this, file, std::move(read), false, host))
      pane.AddLine(Summary(file.Path, *record));
  };
}

void TPanelMyTickets::ShowRead(const TRead& read) {
  RecordModel->SetRecord(read.Record);
  m_loaded = read.Record != nullptr;
  m_fault = read.Fault;
  // The memo is cleared only when the job asked for it, which only Add does, and the change
  // reports kind None. After any other kind the tickets stay in the memo for the user to correct.
  if (read.ClearsMemo && read.Change.Kind == TRecordChange::None) MemoMyTickets->clear();
  gridMyTickets->clearSelection();  // Remove takes an entry the user chose in this list
  ShowState();
}

void TPanelMyTickets::ShowState() {
  const QString file = QFileInfo(RecordPath()).fileName();
  const TTicketRecord* record = RecordModel->Record();
  // The label follows this order: no draws file, then a fault, then not read yet, then the read
  // record with its entry count.
  if (m_drawsPath.isEmpty())
    lbMyTicketsFile->setText(
        tr("Open a draws file: its record of tickets is NAME.tickets.jsonl "
           "beside it."));
  else if (!m_fault.isEmpty())
    lbMyTicketsFile->setText(tr("The record does not read and is left as it is: %1").arg(m_fault));
  else if (!m_loaded || record == nullptr)
    lbMyTicketsFile->setText(tr("%1 is not read yet: Read again reads it.").arg(file));
  else
    lbMyTicketsFile->setText(tr("%1, entries: %2.").arg(file).arg(record->Entries.size()));
  // Every change and the check read the file as it is then: the list need not be read first.
  const bool usable = !m_drawsPath.isEmpty() && m_fault.isEmpty();
  for (QWidget* control :
       std::initializer_list<QWidget*>{btnMyTicketsAdd, btnMyTicketsRemove, btnMyTicketsImport,
                                       btnMyTicketsCheck, btnMyTicketsTake})
    control->setEnabled(usable);
  // Read again needs only a draws file, so after a fault it stays the way to try again.
  btnMyTicketsRead->setEnabled(!m_drawsPath.isEmpty());
}

// The checks run in order: the tickets, the stake, the draws, then the tickets against the game.
// The first fault is shown, and no entry is made.
std::optional<TRecordEntry> TPanelMyTickets::NewEntry(const QString& tickets, THost& host) const {
  TRecordEntry entry;
  for (const QString& line : SplitLines(tickets))
    if (!line.trimmed().isEmpty()) entry.Tickets << line.trimmed();
  if (entry.Tickets.isEmpty()) {
    host.ShowMessage(tr("Write the tickets to add, one a line."));
    return std::nullopt;
  }
  const std::optional<double> stake = ReadDecimalText(editMyTicketsStake->text());
  if (!stake || *stake < 0 || *stake > kMaxPrice) {
    host.ShowMessage(tr("The stake is no amount of 0 to %1: \"%2\".")
                         .arg(AmountBoundText(kMaxPrice), editMyTicketsStake->text()));
    return std::nullopt;
  }
  const int from = seMyTicketsFrom->value(), count = seMyTicketsCount->value();
  QString fault = EntryDrawsFault(from, count);
  entry.Stake = *stake;
  // The draws follow on from the first one, e.g. from 9 with count 6 gives 9 to 14. They are
  // filled only if EntryDrawsFault found nothing.
  for (int d = 0; fault.isEmpty() && d < count; ++d) entry.Draws.push_back(from + d);
  if (fault.isEmpty()) fault = ReadEntryTickets(entry, m_game);
  if (!fault.isEmpty()) {
    host.ShowMessage(tr("The entry is not added: %1").arg(fault));
    return std::nullopt;
  }
  entry.Read.clear();
  // The entry records the day it was added, in ISO form (YYYY-MM-DD).
  entry.Document.insert(u"added"_s, QDate::currentDate().toString(Qt::ISODate));
  return entry;
}

// Added to the file as it is on disk: an entry another program added meanwhile stays.
TPaneJob TPanelMyTickets::AddJob(const TPanelContext& context) {
  // This is the same rule that enables the button: a draws file must be open and have no fault.
  if (m_drawsPath.isEmpty() || !m_fault.isEmpty()) return {};
  std::optional<TRecordEntry> entry = NewEntry(MemoMyTickets->toPlainText(), *context.Host);
  if (!entry) return {};
  return ChangeJob(
      [entry = std::move(*entry), game = m_game](const QString& path) {
        TRecordChange change = AppendRecordEntry(path, entry, game);
        // Only a fault of kind Entry gets the "not added" prefix; the other kinds are worded in
        // ChangeJob.
        if (change.Kind == TRecordChange::Entry)
          change.Fault = tr("The entry is not added: %1").arg(change.Fault);
        return change;
      },
      true);
}

TPaneJob TPanelMyTickets::RemoveJob(const TPanelContext& context) {
  const QModelIndexList chosen = gridMyTickets->selectionModel()->selectedRows();
  const TTicketRecord* record = RecordModel->Record();
  // -1 stands for no row chosen; the check below turns it into the message.
  const int row = chosen.isEmpty() ? -1 : chosen.front().row();
  // The row is checked against the record now in view, so a row outside its entries is refused.
  if (!m_fault.isEmpty() || record == nullptr || row < 0 || row >= std::ssize(record->Entries)) {
    context.Host->ShowMessage(tr("Choose the entry to remove in the list."));
    return {};
  }
  const TRecordEntry& entry = record->Entries[static_cast<size_t>(row)];
  const QString question =
      tr("Remove the entry of line %1 (tickets: %2; plays: %3) from the record? It is saved at "
         "once and cannot be undone.")
          .arg(entry.Line)
          .arg(entry.Tickets.size())
          .arg(static_cast<qint64>(entry.Tickets.size()) * std::ssize(entry.Draws));
  // Any answer but the first choice, Remove, cancels.
  if (context.Host->AskChoice(question, {tr("Remove")}) != 0) return {};
  // The entry shown is removed from the file as it is on disk, if it is still there.
  return ChangeJob([shown = entry](const QString& path) { return RemoveRecordEntry(path, shown); });
}

TPaneJob TPanelMyTickets::ImportJob(const TPanelContext& context) {
  THost& host = *context.Host;
  const QString path = host.AskOpenFile(QFileInfo(m_drawsPath).path());
  if (path.isEmpty()) return {};
  QFile file(path);
  // The path is checked before it is opened, so a folder, a device or a pipe is never read.
  if (!QFileInfo(path).isFile()) {
    host.ShowMessage(tr("%1 is no regular file (a folder, a device or a pipe).").arg(path));
    return {};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    host.ShowMessage(tr("%1 could not be read: %2").arg(path, file.errorString()));
    return {};
  }
  // One byte over the bound is read, so a file of exactly 16 MiB (16,777,216 bytes) passes, while
  // a larger one is refused without reading the rest.
  const QByteArray bytes = file.read(kMaxTicketsFileBytes + 1);
  if (bytes.size() > kMaxTicketsFileBytes) {
    host.ShowMessage(tr("%1 holds more than %2 bytes; a file of tickets is read up to that.")
                         .arg(path)
                         .arg(kMaxTicketsFileBytes));
    return {};
  }
  // The file's text is read as UTF-8 and goes through the same NewEntry as the memo, with the
  // first draw, the count and the stake taken from the fields.
  std::optional<TRecordEntry> entry = NewEntry(QString::fromUtf8(bytes), host);
  if (!entry) return {};
  // Unlike Add, no clearing of the memo is asked for, so what is typed there stays.
  return ChangeJob([entry = std::move(*entry), game = m_game](const QString& record) {
    TRecordChange change = AppendRecordEntry(record, entry, game);
    if (change.Kind == TRecordChange::Entry)
      change.Fault = tr("The entry is not added: %1").arg(change.Fault);
    return change;
  });
}

TPaneJob TPanelMyTickets::TakeShown(const TPanelContext& context) {
  // A context with no shown sets counts as nothing shown yet.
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

// The file read anew on the job's thread and checked against the history; the list shows it.
TPaneJob TPanelMyTickets::CheckJob(const TPanelContext& context) {
  if (!m_fault.isEmpty() || m_drawsPath.isEmpty()) return {};
  std::shared_ptr<const TPrizeTable> table;
  // The prize table is read on the GUI thread before the job starts. A table that fails to read is
  // reported, and the check goes on with no table and a jackpot of 0.
  if (const QString prizes = PrizesPathFor(m_drawsPath); QFileInfo::exists(prizes)) {
    TPrizeTableRead read = ReadPrizeFile(prizes, m_game);
    if (read.Fault.isEmpty())
      table = std::make_shared<const TPrizeTable>(std::move(read.Table));
    else
      context.Host->ShowMessage(tr("The tickets are checked without prizes: %1").arg(read.Fault));
  }
  return [this, lottery = context.Lottery, table, file = TFile{RecordPath(), m_game}](
             THost& host, TReportPane& pane) {
    // Only the check asks the read to keep the tickets.
    const auto record = ReadAndShow(this, file, {}, true, host);
    if (!record) return;
    if (record->Entries.empty()) {
      host.ShowMessage(tr("The record holds no tickets yet: add them first."));
      return;
    }
    const TRecordCheck check =
        CheckRecord(*record, *lottery, table.get(), table ? table->Jackpot : 0);
    ShowRecordCheck(check, table.get(), pane);
  };
}

void TPanelMyTickets::showEvent(QShowEvent* event) {
  TAnalysisPanel::showEvent(event);
  RequestRead();  // the file as it is now
}

void TPanelMyTickets::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    // The model's texts follow the language, and ShowState writes the label again in it. The base
    // class handles the event after these.
    RecordModel->Retranslate();
    ShowState();
  }
  TAnalysisPanel::changeEvent(event);
}
