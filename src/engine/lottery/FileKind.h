#pragma once
// What a file holds, told from its first bytes, so that no writer replaces a file it should not
// (the history in use, its prize table or record, a file of another kind) and the open dialog
// takes only what reads as a history. Each writer names the kind it writes: a filter set over
// a filter set or a report over a report stays allowed.

#include <QByteArray>
#include <QString>
#include <vector>

enum class TFileKind {
  None,          // missing, not a regular file, empty or blank: nothing to lose
  Draws,         // lines of numbers only, the first numbers counting on by one
  PrizeTable,    // a JSON object with "tiers"
  TicketRecord,  // JSON lines headed by "lotrix_tickets"
  Wheel,         // a "wheel v k t m" header
  FilterSet,     // a JSON object with "version" and "available"
  Json,          // another JSON document
  Binary,        // NUL bytes without a byte-order mark
  Text           // anything else: a report, an export, a result file
};

// How many bytes of a file are read to tell its kind.
inline constexpr qsizetype kKindHeadBytes = 64 * 1024;

// The kind of these first bytes of a file (complete: they are the whole file).
TFileKind KindOfHead(const QByteArray& head, bool complete);
// The kind of a file, from at most its first kKindHeadBytes.
TFileKind FileKindOf(const QString& path);

// The file of the draws file's name with another extension beside it: "dir/NAME.prizes.json"
// beside "dir/NAME.txt" (a draws path without a folder gives a name without one).
QString BesideDraws(const QString& drawsPath, const QString& extension);

// The files that belong to the history in use: only their own writer replaces them.
struct TProtectedFile {
  QString Path;
  TFileKind Kind;  // Draws for the history itself, PrizeTable, TicketRecord
};
using TProtectedFiles = std::vector<TProtectedFile>;
// The history, NAME.prizes.json and NAME.tickets.jsonl; none for an empty path.
TProtectedFiles ProtectedFilesOf(const QString& drawsPath);

// Why a writer of `writing` must not replace target, or empty: target is one of the protected
// files and not of the kind written, or an existing file that reads as a draws history, a
// prize table, a ticket record, a wheel or a filter set and `writing` is another kind. Paths
// are compared as the system resolves them (links, "./", "..").
QString OverwriteFault(const QString& target, TFileKind writing, const TProtectedFiles& protect);

// Why a file is no draws history to open, or empty: JSON (a prize table, a record, a filter
// set), a wheel, a binary file, or a text with no line of numbers. A missing or empty file
// stays a new history.
QString NotHistoryFault(const QString& path);
