#include "download/Download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Download)
};

QString Shown(const QUrl& address) { return address.toDisplayString(); }

QString TooLarge(const TDownloadRequest& request) {
  return TText::tr("%1 is larger than a result file may be (%2 MB): nothing was kept.")
      .arg(Shown(request.Address))
      .arg(request.MaxBytes >> 20);
}

TDownload FromFile(const TDownloadRequest& request) {
  TDownload result;
  const QString path = request.Address.toLocalFile();
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    result.Fault = TText::tr("The file %1 cannot be read: %2.")
                       .arg(path, QFileInfo::exists(path) ? file.errorString()
                                                          : TText::tr("there is no such file"));
    return result;
  }
  result.Body = file.read(request.MaxBytes + 1);
  if (result.Body.size() > request.MaxBytes) {
    result.Body.clear();
    result.Fault = TooLarge(request);
    return result;
  }
  result.Outcome = TDownloadOutcome::Downloaded;
  return result;
}

// One try; `again` tells whether a failure may pass on a retry.
struct TTry {
  TDownload Result;
  bool Again = false;
};

QNetworkRequest MakeRequest(const TDownloadRequest& request) {
  QNetworkRequest http(request.Address);
  http.setTransferTimeout(request.TimeoutMs);
  http.setHeader(QNetworkRequest::UserAgentHeader, u"Lotrix"_s);
  if (!request.ETag.isEmpty()) http.setRawHeader("If-None-Match", request.ETag.toLatin1());
  if (!request.LastModified.isEmpty())
    http.setRawHeader("If-Modified-Since", request.LastModified.toLatin1());
  return http;
}

// What a finished reply with an error or an HTTP failure means.
TTry Failure(const TDownloadRequest& request, QNetworkReply& reply, int status) {
  TTry attempt;
  const QString address = Shown(request.Address);
  if (status >= 400) {
    attempt.Result.Fault =
        TText::tr("The server answered %1 %2 for %3.")
            .arg(status)
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), address);
    attempt.Again = status >= 500 || status == 429;
    return attempt;
  }
  if (reply.error() == QNetworkReply::OperationCanceledError ||
      reply.error() == QNetworkReply::TimeoutError) {
    attempt.Result.Fault = TText::tr("%1 sent nothing for %2 s: the download was given up.")
                               .arg(address)
                               .arg(request.TimeoutMs / 1000.0);
    attempt.Again = true;
    return attempt;
  }
  attempt.Result.Fault =
      TText::tr("%1 could not be downloaded: %2.").arg(address, reply.errorString());
  attempt.Again = reply.error() != QNetworkReply::ProtocolUnknownError &&
                  reply.error() != QNetworkReply::ContentNotFoundError &&
                  reply.error() != QNetworkReply::HostNotFoundError;
  return attempt;
}

TTry TryOnce(QNetworkAccessManager& network, const TDownloadRequest& request) {
  const std::unique_ptr<QNetworkReply> reply(network.get(MakeRequest(request)));
  QEventLoop loop;
  bool cancelled = false, tooLarge = false;
  QObject::connect(
      reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        tooLarge = received > request.MaxBytes || total > request.MaxBytes;
        cancelled = !tooLarge && request.Progress && !request.Progress(received, total);
        if (tooLarge || cancelled) reply->abort();
      });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
  TTry attempt;
  if (cancelled || tooLarge) {
    attempt.Result.Outcome = cancelled ? TDownloadOutcome::Cancelled : TDownloadOutcome::Failed;
    if (tooLarge) attempt.Result.Fault = TooLarge(request);
    return attempt;
  }
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 304) {
    attempt.Result.Outcome = TDownloadOutcome::Unchanged;
    attempt.Result.ETag = request.ETag;
    attempt.Result.LastModified = request.LastModified;
    return attempt;
  }
  if (reply->isOpen()) attempt.Result.Body = reply->readAll();  // not after a timeout
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  const bool cut = length.isValid() && length.toLongLong() != attempt.Result.Body.size();
  if ((reply->error() != QNetworkReply::NoError && !cut) || status >= 400)
    return Failure(request, *reply, status);
  if (cut) {
    attempt.Result.Fault = TText::tr("The download of %1 ended early: %2 of %3 bytes.")
                               .arg(Shown(request.Address))
                               .arg(attempt.Result.Body.size())
                               .arg(length.toLongLong());
    attempt.Result.Body.clear();
    attempt.Again = true;
    return attempt;
  }
  attempt.Result.Outcome = TDownloadOutcome::Downloaded;
  attempt.Result.ETag = QString::fromLatin1(reply->rawHeader("ETag"));
  attempt.Result.LastModified = QString::fromLatin1(reply->rawHeader("Last-Modified"));
  return attempt;
}

}  // namespace

TDownload Download(const TDownloadRequest& request) {
  if (request.Address.isLocalFile()) return FromFile(request);
  const QString scheme = request.Address.scheme();
  if (scheme != u"http" && scheme != u"https") {
    TDownload refused;
    refused.Fault = TText::tr("%1 is no http, https or file address.").arg(Shown(request.Address));
    return refused;
  }
  QNetworkAccessManager network;
  int pause = request.FirstPauseMs;
  for (int retry = 0;; ++retry) {
    TTry attempt = TryOnce(network, request);
    if (!attempt.Again || retry >= request.Retries) return std::move(attempt.Result);
    if (request.Progress && !request.Progress(0, -1))
      return {TDownloadOutcome::Cancelled, {}, {}, {}, {}};
    QThread::msleep(static_cast<unsigned long>(pause));
    pause *= 2;
  }
}
