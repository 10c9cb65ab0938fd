#include "engine/base/AtomicWrite.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <utility>

namespace {

// Why a file that exists cannot be written: a read-only file system is not a missing right.
QString NotWritableReason(const QString& path) {
#ifdef Q_OS_UNIX
  if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno != EACCES)
    return qt_error_string(errno);
#endif
  return qt_error_string(EACCES);
}

}  // namespace

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

TWriteOutcome WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  return WriteFileAtomically(path, [&bytes, given = false]() mutable {
    return std::exchange(given, true) ? QByteArray() : bytes;
  });
}

TWriteOutcome WriteFileAtomically(const QString& path,
                                  const std::function<QByteArray()>& nextChunk) {
  // The reasons in the system's words, as for the failures the device reports.
  if (path.isEmpty()) return {false, qt_error_string(ENOENT)};
  const QFileInfo info(path);
  if (info.isDir()) return {false, qt_error_string(EISDIR)};
  if (info.exists() && !info.isFile()) return {false, qt_error_string(EACCES)};
  if (info.exists() && !info.isWritable()) return {false, NotWritableReason(path)};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, file.errorString()};
  auto fail = [&file] {
    const QString reason = file.errorString();
    file.cancelWriting();
    return TWriteOutcome{false, reason};
  };
  for (QByteArray bytes = nextChunk(); !bytes.isEmpty(); bytes = nextChunk())
    for (qint64 done = 0; done < bytes.size();) {
      const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
      if (written <= 0) return fail();
      done += written;
    }
  // Nothing is buffered, but a device that reports a late error must not be committed.
  if (!file.flush() || file.error() != QFileDevice::NoError) return fail();
  if (!file.commit()) return {false, file.errorString()};
  return {true, {}};
}
