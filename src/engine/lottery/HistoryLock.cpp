#include "engine/lottery/HistoryLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Lottery)
};

// A holder that died (kill -9) is found by its process number at once; a live one is waited
// for, however long its save takes, up to this age.
constexpr int kStaleLockMs = 10 * 60 * 1000;
// A lock file is made empty and then given its holder's line at once: one that is still empty
// or garbled (no process number) after this long names no writer and is taken over.
constexpr int kLockWrittenMs = 1000;

}  // namespace

TFileStamp StampOf(const QString& path) {
  TFileStamp stamp;
  stamp.Path = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_UNIX
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return stamp;
  stamp.Exists = true;
  stamp.Size = status.st_size;
  stamp.ModifiedNs =
      static_cast<int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
  stamp.Inode = status.st_ino;
#else
  const QFileInfo info(path);
  stamp.Exists = info.exists();
  stamp.Size = info.size();
  stamp.ModifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
#endif
  return stamp;
}

THistoryLock::THistoryLock(const QString& path, int waitMs, TLockedFile what)
    : m_path(path), m_waitMs(waitMs), m_what(what), m_file(path + QStringLiteral(".lock")) {
  m_file.setStaleLockTime(kStaleLockMs);
}

bool THistoryLock::Lock(QString& fault) {
  if (m_file.tryLock(0) || m_file.error() != QLockFile::LockFailedError) return true;
  qint64 pid = 0;
  QString host, program;
  const QString lockPath = m_path + QStringLiteral(".lock");
  if ((!m_file.getLockInfo(&pid, &host, &program) || pid <= 0) &&
      QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime()) > kLockWrittenMs)
    m_file.removeStaleLockFile();
  if (m_file.tryLock(m_waitMs) || m_file.error() != QLockFile::LockFailedError) return true;
  m_file.getLockInfo(&pid, &host, &program);
  fault = (m_what == TLockedFile::Record
               ? TText::tr("The record \"%1\" is being written by another program (%2, process %3 "
                           "on %4): nothing was written; try again when it has finished. If no "
                           "other program is writing it, delete \"%5\".")
               : TText::tr("The draws file \"%1\" is being written by another program (%2, "
                           "process %3 on %4): nothing was written; try again when it has "
                           "finished. If no other program is writing it, delete \"%5\"."))
              .arg(m_path, program.isEmpty() ? QStringLiteral("?") : program)
              .arg(pid)
              .arg(host.isEmpty() ? QStringLiteral("?") : host, lockPath);
  return false;
}
