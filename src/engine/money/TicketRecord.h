#pragma once
// The record of the tickets a player played: a text file of JSON lines ("NAME.tickets.jsonl"
// beside the draws file), so that a line that does not read is named by its number. The first
// line is the head, every further line an entry: tickets played together in the same draws at
// the same stake.
//   {"lotrix_tickets": 1, "game": "6x49"}
//   {"tickets": ["3 7 19 22 31 40", "1 5 9 13 17 21"], "from": 1201, "count": 10, "stake": 3}
//   {"tickets": ["3 7 19 22 31 + 9"], "draws": [1201, 1203], "stake": 2, "added": "2026-12-14"}
// A ticket is its balls as typed, "+" before a second pool's; in a game of one pool a ticket of
// k balls fewer than the game's K is a keno ticket of k spots. An entry plays "count" draws from
// draw "from" (count 1 when absent) or the listed "draws". Other keys are kept as they were.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/base/AtomicWrite.h"
#include "engine/lottery/Lottery.h"

// The most draws one entry plays, the most plays (tickets times draws), the most tickets of its
// entries (each once, however many draws it plays) and the largest file a record holds, so that
// no record takes more than 1 GiB to list, add to or check: a player of 100 tickets a draw for
// 300 years is far below.
inline constexpr int kMaxEntryDraws = 100'000;
inline constexpr int64_t kMaxRecordPlays = 10'000'000;
inline constexpr int64_t kMaxRecordTickets = 1'000'000;
inline constexpr qsizetype kMaxRecordBytes = 64LL * 1024 * 1024;

struct TRecordTicket {
  iArray Main;    // the main pool's balls (keno: the spots), as typed
  iArray Second;  // the second pool's, if the game has one
  int Spots = 0;  // k for a keno ticket of k spots; 0 a ticket of the game's balls
};

struct TRecordEntry {
  QStringList Tickets;              // as typed
  std::vector<int> Draws;           // the draws played, ascending, distinct
  double Stake = 0;                 // per ticket and draw
  int Line = 0;                     // its line in the file (from 1); 0 when not read from one
  QJsonObject Document;             // the line's other keys ("added", "note")
  std::vector<TRecordTicket> Read;  // the tickets read against a game (ReadRecordTickets)
};

struct TTicketRecord {
  QString Game;  // "6x49": the game the record is for
  std::vector<TRecordEntry> Entries;
  QJsonObject Head;       // the first line's other keys
  int64_t Plays() const;  // tickets times draws over all entries
};

struct TRecordRead {
  TTicketRecord Record;
  QString Fault;      // "Line 3: …": why the record is refused; empty when it reads
  int64_t Plays = 0;  // over the entries read, kept or not
  int64_t Tickets = 0;
  int64_t Entries = 0;
};

class THost;

// How a record is read: its tickets against a game (Read filled unless only checked), its
// entries kept or only checked and counted (before an entry is appended), and the host told of
// the progress every few thousand lines (a false answer stops the reading).
struct TRecordReading {
  const TLottery* Lottery = nullptr;
  bool KeepEntries = true;
  bool KeepTickets = true;  // false: the tickets are checked, Read left empty (a list)
  THost* Progress = nullptr;
};

// The record of a text; an empty text is an empty record (a new file).
TRecordRead ReadTicketRecord(const QByteArray& text, TRecordReading reading = {});
// Why the record is not of the lottery's game (its head names another); empty when it is.
QString RecordGameFault(const TTicketRecord& record, const TLottery& lottery);
// Reads the entry's tickets against the game (fills Read); the fault names the ticket.
QString ReadEntryTickets(TRecordEntry& entry, const TLottery& lottery);
// Reads every entry's tickets against the game (fills Read); the fault names the line.
QString ReadRecordTickets(TTicketRecord& record, const TLottery& lottery);
// The file's text: the head, then an entry a line.
QByteArray TicketRecordText(const TTicketRecord& record);
// A missing file is an empty record (`missingIsEmpty`) or a fault; the fault names the file.
TRecordRead ReadRecordFile(const QString& path, bool missingIsEmpty = false,
                           TRecordReading reading = {});
// The file's bytes, at most kMaxRecordBytes read whatever its size says; the fault (naming the
// file) when it is missing (unless `missingIsEmpty`), larger, or no regular file: a folder, a
// device or a FIFO is refused before it is opened, so that nothing blocks or reads without end.
QString ReadRecordBytes(const QString& path, QByteArray& bytes, bool missingIsEmpty);
// Written whole or not at all: a refused save keeps the old file.
TWriteOutcome SaveTicketRecord(const QString& path, const TTicketRecord& record);
// "dir/NAME.tickets.jsonl" beside "dir/NAME.txt".
QString RecordPathFor(const QString& drawsPath);
// Why a record of so many plays and tickets passes a bound; empty when it does not.
QString RecordBoundFault(int64_t plays, int64_t tickets);
// The draws "from" … "from + count - 1", or the fault: "count" draws past the largest draw
// number, or more than an entry plays.
QString EntryDrawsFault(int64_t from, int64_t count);
