#include "engine/update/SourceMemo.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString SourceMemoPath(const QString& history) { return history + u".source.json"_s; }

TSourceMemo ReadSourceMemo(const QString& history) {
  QFile file(SourceMemoPath(history));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject memo = QJsonDocument::fromJson(file.read(64 * 1024)).object();
  return {memo.value(u"preset"_s).toString(), memo.value(u"address"_s).toString(),
          memo.value(u"etag"_s).toString(), memo.value(u"lastModified"_s).toString()};
}

bool WriteSourceMemo(const QString& history, const TSourceMemo& memo) {
  QSaveFile file(SourceMemoPath(history));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(QJsonObject{{u"preset"_s, memo.Preset},
                                       {u"address"_s, memo.Address},
                                       {u"etag"_s, memo.ETag},
                                       {u"lastModified"_s, memo.LastModified}})
                 .toJson());
  return file.commit();
}
