#pragma once
// A record changed by one writer at a time: under its lock (a file "RECORD.lock" beside it, as
// the draws file's, THistoryLock) the record is read as it is on disk then, the change is made to
// that, and the file is replaced whole or not at all; so two writers (two lotrix-cli runs, the
// window and lotrix-cli) never lose each other's entries, and no window writes its older copy over
// a file.

#include <QString>

#include "engine/lottery/HistoryLock.h"
#include "engine/money/TicketRecord.h"

struct TRecordChange {
  enum TFault { None, Record, Entry, Write };
  TFault Kind = None;  // Record: the file does not read; Entry: the change is refused; Write:
                       // another writer holds the lock, or the file could not be replaced
  QString Fault;       // why nothing was written: "PATH: Line 3: …"; empty when written
  int Line = 0;        // the line of the entry appended or removed
};

// Appends the entry (its tickets read against the game) after the record's lines as they are on
// disk, each kept byte for byte; a missing record is made for the game. Refused when the record
// does not read, the entry does not fit the game, or the whole would pass a bound.
TRecordChange AppendRecordEntry(const QString& path, const TRecordEntry& entry,
                                const TLottery& lottery, int lockWaitMs = kHistoryLockWaitMs);
// Removes the line of an entry equal to `shown` (its tickets, draws, stake and other keys),
// the one at shown.Line when it still is; refused when the record holds no such entry any more.
TRecordChange RemoveRecordEntry(const QString& path, const TRecordEntry& shown,
                                int lockWaitMs = kHistoryLockWaitMs);
