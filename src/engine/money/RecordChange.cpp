/*
 * Appends or removes one entry of a ticket record file while holding the record's lock, reading
 * the bytes on disk at that moment and checking them before any change. The new content is built
 * as a list of byte views: the text as read plus any new bytes. WriteFileAtomically takes these
 * views one at a time and replaces the file whole. Appending keeps the existing bytes as they are
 * and adds the entry's lines, with a game head when the file has none. Removing cuts out exactly
 * the bytes of one line. Both return a TRecordChange whose Kind tells whether reading, the entry
 * or the write refused the change.
 */
#include "engine/money/RecordChange.h"

#include <QCoreApplication>

#include "engine/base/AtomicWrite.h"
#include "engine/base/Language.h"
#include "engine/money/PrizeTable.h"

using namespace Qt::StringLiterals;

namespace {

// Gives tr() under the TicketRecord context, so these messages are translated with that context's.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(TicketRecord)
};

TRecordChange Refused(TRecordChange::TFault kind, const QString& fault) { return {kind, fault}; }

// Writes the pieces one after another, without joining them into another copy of the record.
TWriteOutcome WritePieces(const QString& path, const std::vector<QByteArrayView>& pieces) {
  // `next` indexes the next piece to hand out. An empty array is returned only once every piece is
  // given, so empty pieces (an empty lineEnd, an empty tail) are skipped rather than returned.
  // fromRawData wraps the bytes without copying, so the viewed text must live until the write
  // returns.
  size_t next = 0;
  return WriteFileAtomically(path, [&]() -> QByteArray {
    while (next < pieces.size() && pieces[next].isEmpty()) ++next;
    if (next == pieces.size()) return {};
    const QByteArrayView piece = pieces[next++];
    return QByteArray::fromRawData(piece.data(), piece.size());
  });
}

// On success Line carries the line appended or removed and Fault stays empty; on failure the path
// leads the reason.
TRecordChange Written(const QString& path, const std::vector<QByteArrayView>& pieces, int line) {
  if (const TWriteOutcome outcome = WritePieces(path, pieces); !outcome.Written)
    return Refused(TRecordChange::Write, u"%1: %2"_s.arg(path, outcome.Reason));
  return {TRecordChange::None, {}, line};
}

// Line numbers are left out, so an entry whose line moved since it was shown still matches.
bool SameEntry(const TRecordEntry& a, const TRecordEntry& b) {
  return a.Tickets == b.Tickets && a.Draws == b.Draws && a.Stake == b.Stake &&
         a.Document == b.Document;
}

// The bytes of line `line` (from 1) with its line end.
QByteArrayView LineBytes(const QByteArray& text, int line) {
  qsizetype at = 0;
  for (int n = 1; n < line && at >= 0; ++n) {
    at = text.indexOf('\n', at);
    if (at >= 0) ++at;
  }
  if (at < 0) return {};
  const qsizetype end = text.indexOf('\n', at);
  return QByteArrayView(text).sliced(at, (end < 0 ? text.size() : end + 1) - at);
}

}  // namespace

TRecordChange AppendRecordEntry(const QString& path, const TRecordEntry& entry,
                                const TLottery& lottery, int lockWaitMs) {
  // The lock lives until return, so reading, checking and writing all happen under it; failing to
  // get it is a Write fault.
  THistoryLock lock(path, lockWaitMs, TLockedFile::Record);
  QString fault;
  if (!lock.Lock(fault)) return Refused(TRecordChange::Write, fault);
  QByteArray text;
  if (fault = ReadRecordBytes(path, text, true); !fault.isEmpty())
    return Refused(TRecordChange::Record, fault);
  const TRecordRead read = ReadTicketRecord(text, {&lottery, false});
  if (!read.Fault.isEmpty())
    return Refused(TRecordChange::Record, u"%1: %2"_s.arg(path, read.Fault));
  TRecordEntry added = entry;
  // Reads the entry's tickets against the game into a copy, leaving the caller's entry untouched;
  // tickets that do not fit are an Entry fault.
  if (fault = ReadEntryTickets(added, lottery); !fault.isEmpty())
    return Refused(TRecordChange::Entry, fault);
  // A record without a head (a new or an empty file) begins with the game's.
  const bool headed = !read.Record.Head.isEmpty();
  // With a head, the text on disk is kept as read; without one, only the generated game head is
  // kept, and the file's other bytes are dropped.
  const QByteArray head = headed ? QByteArray() : TicketRecordText({GameKey(lottery), {}, {}});
  const QByteArrayView kept = headed ? QByteArrayView(text) : QByteArrayView(head);
  const QByteArray lineEnd = kept.endsWith('\n') ? QByteArray() : "\n"_ba;
  const int line = static_cast<int>(kept.count('\n')) + (lineEnd.isEmpty() ? 1 : 2);
  // Writes a record holding only this entry, then drops its first line (the head), leaving just
  // the entry's lines to append.
  QByteArray lines = TicketRecordText({read.Record.Game, {added}, {}});
  lines.remove(0, lines.indexOf('\n') + 1);
  // The plays are counted in 64 bits: tickets times draws, e.g. 10 tickets in 52 draws adds 520
  // plays.
  const int64_t plays = read.Plays + static_cast<int64_t>(added.Tickets.size()) *
                                         static_cast<int64_t>(added.Draws.size());
  if (fault = RecordBoundFault(plays, read.Tickets + added.Tickets.size()); !fault.isEmpty())
    return Refused(TRecordChange::Entry, TText::tr("Line %1: %2").arg(line).arg(fault));
  // Checks the size of the whole file as it would be written, kept bytes plus added ones.
  if (kept.size() + lineEnd.size() + lines.size() > kMaxRecordBytes)
    return Refused(TRecordChange::Entry,
                   TText::tr("Line %1: the record would hold more than %2 bytes, the most that "
                             "is read.")
                       .arg(line)
                       .arg(CountText(kMaxRecordBytes)));
  return Written(path, {kept, lineEnd, lines}, line);
}

TRecordChange RemoveRecordEntry(const QString& path, const TRecordEntry& shown, int lockWaitMs) {
  THistoryLock lock(path, lockWaitMs, TLockedFile::Record);
  QString fault;
  if (!lock.Lock(fault)) return Refused(TRecordChange::Write, fault);
  QByteArray text;
  if (fault = ReadRecordBytes(path, text, false); !fault.isEmpty())
    return Refused(TRecordChange::Record, fault);
  const TRecordRead read = ReadTicketRecord(text);
  if (!read.Fault.isEmpty())
    return Refused(TRecordChange::Record, u"%1: %2"_s.arg(path, read.Fault));
  // Picks the first equal entry, unless a later equal one still sits at shown.Line. An equal entry
  // at shown.Line that comes first is kept, because later ones match neither test.
  int line = 0;
  for (const TRecordEntry& entry : read.Record.Entries)
    if (SameEntry(entry, shown) && (line == 0 || entry.Line == shown.Line)) line = entry.Line;
  if (line == 0)
    return Refused(TRecordChange::Entry,
                   TText::tr("%1: the entry of line %2 is no longer in the record (another "
                             "program changed it): nothing was removed.")
                       .arg(path)
                       .arg(shown.Line));
  // `at` is the offset of the line in `text`; the file is rewritten as the bytes before it and the
  // bytes after it, the latter empty (and skipped) when it was the last line.
  const QByteArrayView removed = LineBytes(text, line);
  const qsizetype at = removed.data() - text.constData();
  const QByteArrayView all(text);
  return Written(path, {all.first(at), all.sliced(at + removed.size())}, line);
}
