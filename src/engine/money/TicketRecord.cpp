/*
 * Reads, checks and writes the JSON-lines ticket record. ReadTicketRecord walks the text a line at
 * a time: the first non-blank line goes to ReadHead and each later one to ReadEntry, which checks
 * tickets and stake and hands the draws to ReadDraws. Running totals are bounded by
 * RecordBoundFault, and given a lottery, tickets are parsed by ReadEntryTickets and
 * RecordTicketFault. The first fault stops the walk and is prefixed with its line. ReadRecordBytes
 * bounds what is loaded from disk, and TicketRecordText writes the same shape back.
 */
#include "engine/money/TicketRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cmath>

#include "engine/base/Host.h"
#include "engine/base/Language.h"
#include "engine/base/NumbersInText.h"
#include "engine/money/PrizeTable.h"
#include "engine/tools/Tickets.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(TicketRecord)
};

const QString kHeadKey = u"lotrix_tickets"_s;

// A whole draw number 1 … kMaxDrawNumber, or nothing.
std::optional<int64_t> DrawNumber(const QJsonValue& value) {
  const double number = value.toDouble(-1);
  if (!value.isDouble() || number != std::floor(number) || number < 1 || number > kMaxDrawNumber)
    return std::nullopt;
  return static_cast<int64_t>(number);
}

QString ReadDraws(const QJsonObject& json, TRecordEntry& entry) {
  // A "draws" list takes precedence over "from"/"count" when both are present.
  if (json.contains(u"draws"_s)) {
    const QJsonArray draws = json.value(u"draws"_s).toArray();
    if (draws.isEmpty() || draws.size() > kMaxEntryDraws)
      return TText::tr("\"draws\" is a list of 1 to %1 draw numbers.").arg(kMaxEntryDraws);
    for (const QJsonValue value : draws) {
      const std::optional<int64_t> draw = DrawNumber(value);
      if (!draw) return TText::tr("\"draws\" holds something other than a draw number.");
      entry.Draws.push_back(static_cast<int>(*draw));
    }
    // Sorting keeps Draws ascending and puts any repeat beside its twin for adjacent_find: [1203,
    // 1201, 1203] sorts to [1201, 1203, 1203] and is refused.
    std::sort(entry.Draws.begin(), entry.Draws.end());
    if (std::adjacent_find(entry.Draws.begin(), entry.Draws.end()) != entry.Draws.end())
      return TText::tr("\"draws\" lists a draw twice.");
    return {};
  }
  const std::optional<int64_t> from = DrawNumber(json.value(u"from"_s));
  if (!from) return TText::tr("an entry needs \"from\" (its first draw) or \"draws\" (a list).");
  const std::optional<int64_t> count =
      json.contains(u"count"_s) ? DrawNumber(json.value(u"count"_s)) : 1;
  if (!count) return TText::tr("\"count\" is a whole number of draws, 1 or more.");
  if (QString fault = EntryDrawsFault(*from, *count); !fault.isEmpty()) return fault;
  // From 1201 with count 10 this gives 1201 … 1210, ascending and distinct by construction.
  for (int64_t d = 0; d < *count; ++d) entry.Draws.push_back(static_cast<int>(*from + d));
  return {};
}

QString ReadEntry(const QJsonObject& json, TRecordEntry& entry) {
  const QJsonArray tickets = json.value(u"tickets"_s).toArray();
  if (tickets.isEmpty()) return TText::tr("an entry needs \"tickets\": a list of tickets.");
  for (const QJsonValue ticket : tickets) {
    // Only a non-blank string is taken as a ticket. Its balls are read later, against a game, by
    // ReadEntryTickets.
    if (!ticket.isString() || ticket.toString().trimmed().isEmpty())
      return TText::tr("a ticket is a text of its balls, such as \"3 7 19 22 31 40\".");
    entry.Tickets << ticket.toString();
  }
  const double stake = json.value(u"stake"_s).toDouble(-1);
  // The stake must be a finite JSON number from 0 to kMaxPrice; a string such as "3" is refused.
  if (!json.value(u"stake"_s).isDouble() || !std::isfinite(stake) || stake < 0 || stake > kMaxPrice)
    return TText::tr("\"stake\" is the amount paid for a ticket in a draw, 0 to %1.")
        .arg(AmountBoundText(kMaxPrice));
  entry.Stake = stake;
  if (QString fault = ReadDraws(json, entry); !fault.isEmpty()) return fault;
  // Document keeps the line's other keys (such as "added") by removing the five keys read here, so
  // TicketRecordText writes them back unchanged.
  entry.Document = json;
  for (const QString& key : {u"tickets"_s, u"from"_s, u"count"_s, u"draws"_s, u"stake"_s})
    entry.Document.remove(key);
  return {};
}

// A line's JSON object, or why it is none.
QString ReadObject(const QByteArray& line, QJsonObject& object) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(line, &error);
  if (error.error != QJsonParseError::NoError)
    return TText::tr("%1 at character %2.").arg(error.errorString()).arg(error.offset + 1);
  if (!document.isObject()) return TText::tr("a line is a JSON object {…}.");
  object = document.object();
  return {};
}

// Why a ticket of the game's own balls is none: not K different main balls (and K2 of the
// second pool); a keno ticket's spots are checked by ReadTickets.
QString LineFault(int line, const QString& reason) {
  // Prefixes a reason with the line it came from, counted from 1.
  return TText::tr("Line %1: %2").arg(line).arg(reason);
}

}  // namespace

QString EntryDrawsFault(int64_t from, int64_t count) {
  // The count is tested first, then that the last draw, from + count - 1, stays within
  // kMaxDrawNumber.
  if (count < 1 || count > kMaxEntryDraws)
    return TText::tr("an entry plays 1 to %1 draws.").arg(kMaxEntryDraws);
  if (from < 1 || from + count - 1 > kMaxDrawNumber)
    return TText::tr("its draws run past draw %1.").arg(kMaxDrawNumber);
  return {};
}

QString RecordBoundFault(int64_t plays, int64_t tickets) {
  // Plays are tested before tickets, so a record past both bounds reports the plays bound.
  if (plays > kMaxRecordPlays)
    return TText::tr("the record plays more than %1 tickets in all.").arg(kMaxRecordPlays);
  if (tickets > kMaxRecordTickets)
    return TText::tr(
               "the record's entries hold more than %1 tickets, the most a record holds (each "
               "counted once, however many draws it plays).")
        .arg(kMaxRecordTickets);
  return {};
}

int64_t TTicketRecord::Plays() const {
  int64_t plays = 0;
  for (const TRecordEntry& entry : Entries)
    plays += static_cast<int64_t>(entry.Tickets.size()) * static_cast<int64_t>(entry.Draws.size());
  return plays;
}

namespace {

// The record's head (its first line): the game it is for.
QString ReadHead(const QJsonObject& json, TTicketRecord& record) {
  // Game and Head are stored before the version test, so even a refused head leaves them filled.
  // toInt gives 0 for a missing or non-number value, so only the exact value 1 passes.
  record.Game = json.value(u"game"_s).toString();
  record.Head = json;
  if (json.value(kHeadKey).toInt() != 1)
    return TText::tr("a record of tickets begins with {\"lotrix_tickets\": 1, \"game\": …}.");
  return {};
}

}  // namespace

TRecordRead ReadTicketRecord(const QByteArray& text, TRecordReading reading) {
  TRecordRead read;
  bool head = false;
  int line = 0;
  // The loop ends at the end of the text or at the first fault. line counts every line, blank ones
  // included, so the numbers in faults match the file.
  for (qsizetype at = 0; at < text.size() && read.Fault.isEmpty(); ++line) {
    qsizetype end = text.indexOf('\n', at);
    if (end < 0) end = text.size();
    // fromRawData views the text without copying it; the view is used only while text is alive.
    const QByteArray lineText = QByteArray::fromRawData(text.constData() + at, end - at);
    at = end + 1;
    // Blank lines are skipped first, so the head is the first non-blank line. An empty text yields
    // an empty record with no fault.
    if (lineText.trimmed().isEmpty()) continue;
    // Progress is reported only on lines whose index is a multiple of 4096, with the bytes
    // consumed so far; a false answer cancels the reading.
    if (reading.Progress != nullptr && line % 4096 == 0 &&
        !reading.Progress->Progress(at, text.size())) {
      read.Fault = TText::tr("The reading was cancelled.");
      break;
    }
    QJsonObject json;
    QString fault = ReadObject(lineText, json);
    if (fault.isEmpty() && !head) {
      head = true;
      fault = ReadHead(json, read.Record);
      if (fault.isEmpty() && reading.Lottery != nullptr) {
        // A game mismatch stops the reading at once, and its fault carries no line number.
        read.Fault = RecordGameFault(read.Record, *reading.Lottery);  // said without a line
        if (!read.Fault.isEmpty()) break;
      }
    } else if (fault.isEmpty()) {
      TRecordEntry entry;
      entry.Line = line + 1;
      fault = ReadEntry(json, entry);
      // The totals grow even for an entry that then fails, so they count every entry reached.
      read.Plays +=
          static_cast<int64_t>(entry.Tickets.size()) * static_cast<int64_t>(entry.Draws.size());
      read.Tickets += entry.Tickets.size();
      ++read.Entries;
      // Bounds are tested on the running totals, so the entry that first passes a bound is the one
      // named.
      if (fault.isEmpty()) fault = RecordBoundFault(read.Plays, read.Tickets);
      if (fault.isEmpty() && reading.Lottery != nullptr)
        fault = ReadEntryTickets(entry, *reading.Lottery);
      // With KeepTickets false, the parsed tickets are dropped after checking. With KeepEntries
      // false, the entry is discarded once its counts are added.
      if (!reading.KeepTickets) entry.Read = {};
      if (reading.KeepEntries) read.Record.Entries.push_back(std::move(entry));
    }
    if (!fault.isEmpty()) read.Fault = LineFault(line + 1, fault);
  }
  return read;
}

namespace {

// Why a ticket read is not one ticket of the game: more main balls than a draw has (a system of
// tickets at the price of one), a second pool's count other than the draw's, a ball twice.
QString RecordTicketFault(const QString& text, const TRecordTicket& ticket,
                          const TLottery& lottery) {
  const auto size = [](const iArray& balls) { return static_cast<int>(balls.size()); };
  const bool two = lottery.Second.Has();
  // In a one-pool game, fewer main balls than BallsInDraw is a keno ticket and passes here; with a
  // second pool, the main count must be exact.
  if (size(ticket.Main) > lottery.BallsInDraw || (two && size(ticket.Main) < lottery.BallsInDraw))
    return TText::tr("the ticket \"%1\" has %2 main balls; a ticket of %3 has %4.")
        .arg(text)
        .arg(size(ticket.Main))
        .arg(lottery.GameText())
        .arg(lottery.BallsInDraw);
  if (two && size(ticket.Second) != lottery.Second.BallsInDraw)
    return TText::tr("the ticket \"%1\" has %2 second-pool balls; a ticket of %3 has %4.")
        .arg(text)
        .arg(size(ticket.Second))
        .arg(lottery.GameText())
        .arg(lottery.Second.BallsInDraw);
  // Each pool is sorted in a copy so a repeat sits beside its twin. An empty second pool passes.
  for (const iArray* balls : {&ticket.Main, &ticket.Second}) {
    iArray sorted = *balls;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
      return TText::tr("the ticket \"%1\" names a ball twice.").arg(text);
  }
  return {};
}

}  // namespace

QString RecordGameFault(const TTicketRecord& record, const TLottery& lottery) {
  // An empty Game matches any lottery. Otherwise the comparison ignores case, so "6X49" matches
  // "6x49".
  if (!record.Game.isEmpty() && record.Game.compare(GameKey(lottery), Qt::CaseInsensitive) != 0)
    return TText::tr("The record is of %1; these draws are %2.").arg(record.Game, GameKey(lottery));
  return {};
}

QString ReadEntryTickets(TRecordEntry& entry, const TLottery& lottery) {
  // Read is rebuilt from the start. On a fault it holds the tickets read up to and including the
  // faulty one.
  entry.Read.clear();
  for (const QString& text : entry.Tickets) {
    const int balls = static_cast<int>(ExtractNumbers(text).size());
    // In a one-pool game, a ticket with fewer numbers than the draw is read as keno: in a 6-ball
    // game, "3 7 19" has 3 numbers and gets spots 3. A full ticket, or any ticket in a two-pool
    // game, gets 0.
    const int spots = !lottery.Second.Has() && balls < lottery.BallsInDraw ? balls : 0;
    const TTicketsRead read = ReadTickets(text, lottery, spots);
    QString reason = !read.Fault.isEmpty() ? read.Fault
                     : read.Tickets.Main.empty()
                         ? TText::tr("the ticket \"%1\" holds no balls.").arg(text)
                     : read.Tickets.Main.size() != 1 ? TText::tr("a ticket is one line.")
                                                     : QString();
    if (reason.isEmpty()) {
      entry.Read.push_back(
          {read.Tickets.Main[0], lottery.Second.Has() ? read.Tickets.Second[0] : iArray(), spots});
      // simplified collapses the whitespace, so the fault quotes the ticket in one normal form.
      reason = RecordTicketFault(text.simplified(), entry.Read.back(), lottery);
    }
    if (!reason.isEmpty()) return reason;
  }
  return {};
}

QString ReadRecordTickets(TTicketRecord& record, const TLottery& lottery) {
  // The game is checked once, before any entry; the first faulty entry stops the rest.
  if (QString fault = RecordGameFault(record, lottery); !fault.isEmpty()) return fault;
  for (TRecordEntry& entry : record.Entries)
    if (const QString reason = ReadEntryTickets(entry, lottery); !reason.isEmpty())
      return entry.Line > 0 ? LineFault(entry.Line, reason) : reason;
  return {};
}

QByteArray TicketRecordText(const TTicketRecord& record) {
  QJsonObject head = record.Head;
  // Head's other keys are kept, and the version and game are written over them, so the first line
  // reads back through ReadHead.
  head.insert(kHeadKey, 1);
  if (!record.Game.isEmpty()) head.insert(u"game"_s, record.Game);
  QByteArray text = QJsonDocument(head).toJson(QJsonDocument::Compact) + '\n';
  for (const TRecordEntry& entry : record.Entries) {
    QJsonObject json = entry.Document;
    json.insert(u"tickets"_s, QJsonArray::fromStringList(entry.Tickets));
    // Since Draws are ascending and distinct, they form a run exactly when the span equals the
    // count. [1201, 1202, 1203] spans 3 over 3 and becomes from 1201, count 3; [1201, 1203] spans
    // 3 over 2 and stays a list.
    const bool run = !entry.Draws.empty() && entry.Draws.back() - entry.Draws.front() + 1 ==
                                                 static_cast<int>(entry.Draws.size());
    if (run) {
      json.insert(u"from"_s, entry.Draws.front());
      json.insert(u"count"_s, static_cast<int>(entry.Draws.size()));
    } else {
      QJsonArray draws;
      for (const int draw : entry.Draws) draws.append(draw);
      json.insert(u"draws"_s, draws);
    }
    json.insert(u"stake"_s, entry.Stake);
    text += QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
  }
  return text;
}

QString ReadRecordBytes(const QString& path, QByteArray& bytes, bool missingIsEmpty) {
  bytes.clear();
  const QFileInfo info(path);
  // A missing path is an empty record only with missingIsEmpty and when it is not a symbolic link;
  // a dangling link goes on and fails to open.
  if (!info.exists() && !info.isSymLink() && missingIsEmpty) return {};
  QFile file(path);
  // A folder, a device or a FIFO (or a link to one) is never opened: a FIFO would block.
  if (info.exists() && !info.isFile())
    return TText::tr("%1: the record is no regular file (a folder, a device or a pipe).").arg(path);
  const auto tooLarge = [&] {
    return TText::tr("%1: the record holds more than %2 bytes, the most that is read.")
        .arg(path, CountText(kMaxRecordBytes));
  };
  // The size reported by the file info refuses a large file before it is opened.
  if (info.size() > kMaxRecordBytes) return tooLarge();
  if (!file.open(QIODevice::ReadOnly))
    return TText::tr("%1: the record could not be read: %2").arg(path, file.errorString());
  // In chunks up to one byte past the bound, whatever the size said (a file growing meanwhile).
  constexpr qsizetype kChunk = 4 * 1024 * 1024;
  while (bytes.size() <= kMaxRecordBytes) {
    // Each read asks for at most what brings bytes to kMaxRecordBytes + 1, so one extra byte shows
    // a file past the bound without loading more.
    const QByteArray chunk = file.read(std::min(kChunk, kMaxRecordBytes + 1 - bytes.size()));
    if (chunk.isEmpty()) break;
    bytes += chunk;
  }
  if (file.error() != QFileDevice::NoError)
    return TText::tr("%1: the record could not be read: %2").arg(path, file.errorString());
  if (bytes.size() > kMaxRecordBytes) {
    bytes.clear();
    return tooLarge();
  }
  return {};
}

TRecordRead ReadRecordFile(const QString& path, bool missingIsEmpty, TRecordReading reading) {
  TRecordRead read;
  QByteArray bytes;
  // Faults from ReadRecordBytes already name the path; parse faults have it prefixed below.
  if (read.Fault = ReadRecordBytes(path, bytes, missingIsEmpty); !read.Fault.isEmpty()) return read;
  read = ReadTicketRecord(bytes, reading);
  if (!read.Fault.isEmpty()) read.Fault = u"%1: %2"_s.arg(path, read.Fault);
  return read;
}

TWriteOutcome SaveTicketRecord(const QString& path, const TTicketRecord& record) {
  return WriteFileAtomically(path, TicketRecordText(record));
}

QString RecordPathFor(const QString& drawsPath) {
  return BesideDraws(drawsPath, u".tickets.jsonl"_s);
}
