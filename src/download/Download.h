#pragma once
// Fetches a result file from its publisher, only when the user asks for it: over http(s)
// through Qt Network (TLS by the system's libraries, proxies from the environment), or from a
// file: address. Bounded in time (no byte for TimeoutMs), in size and in retries (a failure the
// server or the network may get over is tried again after a pause that doubles); a source
// unchanged since the last download (its ETag or Last-Modified) is not downloaded again. Every
// failure is said with the address; nothing is kept of a failed download.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>

struct TDownloadRequest {
  QUrl Address;
  int TimeoutMs = 30'000;
  int Retries = 2;           // further tries after a failure that may pass
  int FirstPauseMs = 1'000;  // before the first retry; doubled for each next one
  int64_t MaxBytes = 128LL * 1024 * 1024;
  QString ETag, LastModified;  // of the last download: sent so that an unchanged file is not
  // The bytes received and expected (-1: not said); false: cancel.
  std::function<bool(int64_t received, int64_t total)> Progress;
};

enum class TDownloadOutcome { Downloaded, Unchanged, Failed, Cancelled };

struct TDownload {
  TDownloadOutcome Outcome = TDownloadOutcome::Failed;
  QByteArray Body;
  QString ETag, LastModified;  // of this download, for the next
  QString Fault;               // why it failed, naming the address
};

// Blocks the calling thread (it runs its own event loop): call it off the window's thread.
TDownload Download(const TDownloadRequest& request);
