#pragma once
// Two writers of one draws file (two lotrix-cli runs, a window and lotrix-cli) must never lose
// each other's draws. Every save holds an advisory lock on a lock file beside the history
// ("NAME.lock") for its read–check–replace, and replaces the file only while it is still the
// file that was read: its stamp (size, time, inode) unchanged.

#include <QLockFile>
#include <QString>
#include <cstdint>

struct TFileStamp {
  QString Path;  // absolute; empty when no file was read
  bool Exists = false;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;
  uint64_t Inode = 0;  // a file replaced by a rename is another inode, whatever its size and time
  bool operator==(const TFileStamp&) const = default;
};
TFileStamp StampOf(const QString& path);

// How long a second writer waits for the first before it is refused.
inline constexpr int kHistoryLockWaitMs = 10'000;

// The file a lock guards, as its refusal names it.
enum class TLockedFile : uint8_t { Draws, Record };

class THistoryLock {
public:
  explicit THistoryLock(const QString& path, int waitMs = kHistoryLockWaitMs,
                        TLockedFile what = TLockedFile::Draws);
  // Takes the lock, waiting up to waitMs. False, with why (who holds it), only when another
  // writer holds it: a folder where no lock file can be made is left to the write to report.
  bool Lock(QString& fault);

private:
  QString m_path;
  int m_waitMs;
  TLockedFile m_what;
  QLockFile m_file;
};
