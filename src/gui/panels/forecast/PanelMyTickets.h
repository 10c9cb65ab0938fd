#pragma once
// My tickets: the record of the tickets played, NAME.tickets.jsonl beside the draws file. Its
// entries in a list, read off the GUI thread when the panel is shown (and by Read again), with
// progress and Cancel; Add (the tickets typed, one a line, from a first draw for a count of draws
// at a stake), Import (a file of tickets, one a line, with the same draws and stake) and Remove
// (asked first) each change the file as it is on disk then, under its lock, whole or not at all,
// so that an entry another program added meanwhile stays (Take fills the field with the tickets
// the window showed last, to add like typed ones); Check writes the record checked against the
// history into the pane, with the chart of the cumulative net against chance. A record that does
// not read is shown as its message and never written over.

#include <QMutex>
#include <optional>

#include "engine/money/RecordChange.h"
#include "engine/money/TicketRecord.h"
#include "gui/panels/AnalysisPanel.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TRecordModel;

class TPanelMyTickets : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelMyTickets", QT_TRANSLATE_NOOP("Panels", "My tickets"),
                                 &MakePanel<TPanelMyTickets>, &Controls};
  TPanelMyTickets(const QString& name, const QString& caption, QWidget* parent);
  QList<TPanelButton> Buttons() override;
  // The record beside the open lottery's draws file; the first draw of a new entry its next
  // draw, the stake the prize table's price.
  void SetLottery(const TLottery& lottery);
  QString RecordPath() const;

  QLabel* lbMyTicketsFile;  // the record's file and entries, or why it does not read
  QTableView* gridMyTickets;
  TRecordModel* RecordModel;
  QPlainTextEdit* MemoMyTickets;  // the tickets of a new entry, one a line
  QSpinBox *seMyTicketsFrom, *seMyTicketsCount;
  QLineEdit* editMyTicketsStake;
  QPushButton *btnMyTicketsAdd, *btnMyTicketsRemove, *btnMyTicketsImport, *btnMyTicketsCheck;
  QPushButton* btnMyTicketsRead;  // the file read again (the panel reads it when shown)
  QPushButton* btnMyTicketsTake;  // the tickets the window showed last into the field
  QLabel* lbMyTicketsHint;

protected:
  void showEvent(QShowEvent* event) override;  // the file as it is now
  void changeEvent(QEvent* event) override;    // the list's captions and the state follow

private:
  // What a job read (on its thread), shown when it ends (on the GUI thread).
  struct TRead {
    std::shared_ptr<const TTicketRecord> Record;  // null: not read (cancelled, or a fault)
    QString Fault;                                // why it does not read
    TRecordChange Change;                         // of a change job
    bool ClearsMemo = false;                      // the tickets typed are added then
  };
  // Asks for the file to be read again (a job of the window's long work), once in view.
  void RequestRead();
  Q_INVOKABLE void ReadIfShown();
  // What a job read, handed from its thread (by name, queued: no functor to own).
  Q_INVOKABLE void ShowPendingRead();
  QMutex m_pendingLock;
  std::optional<TRead> m_pending;
  TPaneJob ReadJob(const TPanelContext& context);
  // The job of a change: `change` runs on the job's thread, then the file is read again.
  TPaneJob ChangeJob(std::function<TRecordChange(const QString& path)> change,
                     bool clearsMemo = false);
  // What a job reads of the panel, taken on the GUI thread when the job is made.
  struct TFile {
    QString Path;
    TLottery Game;
  };
  // Reads the record on the job's thread, then hands it to the panel on the GUI thread.
  static std::shared_ptr<const TTicketRecord> ReadAndShow(TPanelMyTickets* panel, const TFile& file,
                                                          TRead read, bool keepTickets,
                                                          THost& host);
  void ShowRead(const TRead& read);
  void ShowState();
  // The entry of the fields and the tickets given, or nothing when one is wrong (said).
  std::optional<TRecordEntry> NewEntry(const QString& tickets, THost& host) const;
  TPaneJob AddJob(const TPanelContext& context);
  TPaneJob RemoveJob(const TPanelContext& context);
  TPaneJob ImportJob(const TPanelContext& context);
  TPaneJob CheckJob(const TPanelContext& context);
  // Fills the field with the set of tickets the window showed last (ShownSets.h), or says why
  // not and leaves it as it was; nothing is written before Add.
  TPaneJob TakeShown(const TPanelContext& context);

  TLottery m_game;  // the open game's shape (no draws)
  QString m_drawsPath;
  QString m_fault;        // why the file does not read
  bool m_loaded = false;  // the list shows the file as read last
};
