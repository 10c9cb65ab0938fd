#pragma once
// A filter set: the forecast panel's fields and the available balls under a name, kept as a
// small JSON file so that a chain of filters can be kept, shared and counted as one try.
//
// The file, "version": 1, in this key order (FilterSetJson writes every key; a reader takes
// any of them missing as the panel's default, except "version"):
//   {"version": 1, "name": TEXT, "available": TEXT,
//    "even" | "consecutive" | "sum" | "first-last" | "hot-cold" | "differences":
//        {"checked": BOOL, "text": TEXT},
//    "any-range": [up to 10 x {"checked": BOOL, "text": TEXT, "win": TEXT}]}
// The keys are the options of `lotrix-cli forecast`. A set holds texts, as the panel does,
// and no lottery: each run reads them against the lottery it is run on (the panel, too, keeps
// its fields when another lottery is opened), so the same chain can be tried on several.

#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/base/AtomicWrite.h"
#include "engine/forecast/Prognoz.h"

inline constexpr int kFilterSetVersion = 1;
// A text of a set is at most what the panel's line edits hold.
inline constexpr int kMaxFilterSetText = 32'767;
// Room for every text at its longest, escaped.
inline constexpr qint64 kMaxFilterSetBytes = 8 << 20;

struct TFilterSet {
  QString Name;
  QString AvailableBalls;  // poleSharyEnable (empty: every ball)
  TPrognozFields Fields;
  bool operator==(const TFilterSet&) const = default;
};

struct TFilterSetRead {
  std::optional<TFilterSet> Set;
  QString Fault;  // why it was refused, translated; empty when read
};

// Reads a set from the bytes of its file. Refused, with the reason: bytes that are no JSON
// object, an unknown key, a value of the wrong type, a text longer than kMaxFilterSetText,
// more than 10 any-ranges, no "version", a version below 1 or above kFilterSetVersion.
TFilterSetRead ReadFilterSet(const QByteArray& bytes);
// The same from a file of at most kMaxFilterSetBytes; the fault names the file.
TFilterSetRead ReadFilterSetFile(const QString& path);

// The canonical bytes of a set: every key in the order above, one line per field, strings
// escaped only where JSON must be, and a newline at the end. Reading them gives the same set,
// so a set loaded and saved again is the same file byte for byte.
QByteArray FilterSetJson(const TFilterSet& set);
// The chain a set stands for: its canonical bytes without the name (two sets that differ only
// by name are the same chain).
QByteArray FilterSetKey(const TFilterSet& set);
// FilterSetJson written atomically to the file.
TWriteOutcome WriteFilterSetFile(const QString& path, const TFilterSet& set);
