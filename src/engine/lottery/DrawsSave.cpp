// Saving a history: checked against the reader's bounds and rules, written atomically, under
// the history's lock, and only over the very file that was read.
#include <QCoreApplication>
#include <QFileInfo>
#include <functional>

#include "engine/base/AtomicWrite.h"
#include "engine/base/Host.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/FileKind.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/SecondPool.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Lottery)
};

QString Grouped(int64_t value) { return GroupThousands(QString::number(value)); }

QString NotSavedMessage() {
  return TText::tr(
      "The draw results not saved.\rCorrect the errors in the source data and click button "
      "Save.");
}

QString SavedMessage() { return TText::tr("The draw results were saved."); }

QString SaveTooLargeMessage(int64_t bytes) {
  return TText::tr(
             "The draws would take %1 bytes, more than the %2 bytes (128 MB) of the largest file "
             "this program reads: nothing was written.")
      .arg(Grouped(bytes), Grouped(kMaxDrawsFileBytes));
}

QString SaveTooLongMessage(int64_t rows) {
  return TText::tr(
             "The draws would take %1 lines, more than the %2 lines with numbers this program "
             "reads: nothing was written.")
      .arg(Grouped(rows), Grouped(kMaxDrawRows));
}

QString WriteFailedMessage(const QString& path, const QString& reason) {
  return TText::tr("The draw results could not be written to the file %1").arg(u'"' + path + u'"') +
         u'\r' + reason;
}

QString ChangedMessage(const QString& path) {
  return TText::tr(
             "The draws file \"%1\" has changed since it was read (another program wrote "
             "it): nothing was written over it. Open it again, then repeat.")
      .arg(path);
}

// Text written piece by piece, never whole in memory: the pieces, and their bytes in all.
struct TPieces {
  std::function<std::function<QByteArray()>()> Make;  // a fresh source of the pieces
  int64_t Bytes = 0;
};

int64_t CountBytes(const TPieces& pieces) {
  int64_t bytes = 0;
  const auto next = pieces.Make();
  for (QByteArray piece = next(); !piece.isEmpty(); piece = next()) bytes += piece.size();
  return bytes;
}

// The editor's text, in UTF-8 pieces of whole lines, its CR LF line ends written as LF alone
// when the file had those.
TPieces TextPieces(const QString& text, bool lfLineEnds) {
  TPieces pieces;
  pieces.Make = [&text, lfLineEnds] {
    return [&text, lfLineEnds, at = qsizetype(0)]() mutable {
      constexpr qsizetype kPiece = 1 << 20;
      qsizetype end = std::min(text.size(), at + kPiece);
      if (end < text.size()) {
        const qsizetype lineEnd = text.lastIndexOf(u'\n', end - 1);
        if (lineEnd >= at) end = lineEnd + 1;
      }
      QByteArray bytes = QStringView(text).sliced(at, end - at).toUtf8();
      at = end;
      if (lfLineEnds) bytes.replace("\r\n", "\n");
      return bytes;
    };
  };
  pieces.Bytes = CountBytes(pieces);
  return pieces;
}

// Tables one after another in their written form, some thousands of rows a piece.
TPieces TablePieces(const std::vector<const iArray2D*>& parts, bool lfLineEnds, int mainBalls) {
  TPieces pieces;
  pieces.Make = [&parts, lfLineEnds, mainBalls] {
    return [&parts, lfLineEnds, mainBalls, part = size_t(0), at = size_t(0),
            text = QString()]() mutable {
      constexpr size_t kRows = 16384;
      while (part < parts.size() && at == parts[part]->size()) {
        ++part;
        at = 0;
      }
      if (part == parts.size()) return QByteArray();
      text.clear();
      const iArray2D& table = *parts[part];
      const size_t end = std::min(table.size(), at + kRows);
      AppendDraws(text, table, at, end, TBallOrder::AsDrawn, lfLineEnds ? u"\n" : u"\r\n",
                  mainBalls);
      at = end;
      return text.toLatin1();
    };
  };
  pieces.Bytes = CountBytes(pieces);
  return pieces;
}

bool IsReadFile(const TLottery& lottery, const QString& target) {
  return !lottery.Stamp.Path.isEmpty() &&
         lottery.Stamp.Path == QFileInfo(target).absoluteFilePath();
}

// Writes to the target under its lock, unless it changed since it was read; says why not.
bool WriteTarget(const TLottery& lottery, const TPieces& pieces, const QString& target,
                 const QString& lockedPath, THost& host, const TSaveOptions& options) {
  // The history's own prize table and record, and a file of another kind, are never replaced.
  if (const QString fault =
          OverwriteFault(target, TFileKind::Draws, ProtectedFilesOf(lottery.Stamp.Path));
      !fault.isEmpty()) {
    host.ShowMessage(fault);
    return false;
  }
  THistoryLock lock(target, options.LockWaitMs);
  QString fault;
  if (!(options.Locked && target == lockedPath) && !lock.Lock(fault)) {
    host.ShowMessage(fault);
    return false;
  }
  // A file another writer replaced (or made) since the reading; a folder or a device in its
  // place is the write's to report.
  if (IsReadFile(lottery, target) && QFileInfo(target).isFile() &&
      StampOf(target) != lottery.Stamp) {
    host.ShowMessage(ChangedMessage(target));
    return false;
  }
  const TWriteOutcome outcome = WriteFileAtomically(target, pieces.Make());
  if (!outcome.Written) host.ShowMessage(WriteFailedMessage(target, outcome.Reason));
  return outcome.Written;
}

// A failed write says which file and why; an empty path (no file yet) goes straight to the
// dialog, as does a failed one.
TSaveOutcome Write(const TLottery& lottery, const TPieces& pieces, const QString& path, THost& host,
                   const TSaveOptions& options) {
  QString target = path;
  bool written = !path.isEmpty() && WriteTarget(lottery, pieces, path, path, host, options);
  if (!written) {
    target = host.AskSaveFile();
    written = !target.isEmpty() && WriteTarget(lottery, pieces, target, path, host, options);
  }
  // When nothing was written the table is left as it was: the caller must not re-open the
  // lottery then, since re-opening would replace the user's unsaved edits with the file.
  if (!written) return TSaveOutcome::NotWritten;
  if (options.SavedPath != nullptr) *options.SavedPath = target;
  host.ShowMessage(SavedMessage());
  return TSaveOutcome::Saved;
}

// The reader's bounds, checked before anything is written.
bool WithinBounds(const TPieces& pieces, int64_t rows, THost& host) {
  if (pieces.Bytes > kMaxDrawsFileBytes) {
    host.ShowMessage(SaveTooLargeMessage(pieces.Bytes));
    return false;
  }
  if (rows > kMaxDrawRows) {
    host.ShowMessage(SaveTooLongMessage(rows));
    return false;
  }
  return true;
}

}  // namespace

TSaveOutcome SaveDraws(const TLottery& lottery, const QString& memoText, const QString& path,
                       THost& host, const TSaveOptions& options) {
  const TPieces pieces = TextPieces(memoText, lottery.LfLineEnds);
  int64_t rows = 0;
  {
    const TDrawRows read = ReadDrawRows(memoText);
    rows = static_cast<int64_t>(read.Rows.size());
    if (pieces.Bytes <= kMaxDrawsFileBytes && rows <= kMaxDrawRows &&
        !ValidateDraws(read.Rows, lottery.BallsInDraw, lottery.MaxBall, host,
                       read.RowsWithTooLargeNumbers, lottery.Second, read.NegativeNumbers)) {
      // The loaded history stays for the analyses; the editor keeps the user's text.
      host.ShowMessage(NotSavedMessage());
      return TSaveOutcome::Invalid;
    }
  }
  if (!WithinBounds(pieces, rows, host)) return TSaveOutcome::NotWritten;
  return Write(lottery, pieces, path, host, options);
}

TSaveOutcome SaveDrawsTables(const TLottery& lottery, const std::vector<const iArray2D*>& parts,
                             const QString& path, THost& host, const TSaveOptions& options) {
  const TPieces pieces = TablePieces(parts, lottery.LfLineEnds, WrittenMainBalls(lottery));
  int64_t rows = 0;
  for (const iArray2D* part : parts) rows += static_cast<int64_t>(part->size());
  if (!WithinBounds(pieces, rows, host)) return TSaveOutcome::NotWritten;
  // Each part checked, and each one numbered on from the one before it.
  const iArray* before = nullptr;
  for (const iArray2D* part : parts) {
    if (part->empty()) continue;
    if (!ValidateDraws(*part, lottery.BallsInDraw, lottery.MaxBall, host, {}, lottery.Second) ||
        (before != nullptr && part->front().front() != before->front() + 1)) {
      host.ShowMessage(NotSavedMessage());
      return TSaveOutcome::Invalid;
    }
    before = &part->back();
  }
  return Write(lottery, pieces, path, host, options);
}
