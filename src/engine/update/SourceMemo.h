#pragma once
// What a history remembers of its updates, in a file beside it ("NAME.source.json"; the draws
// file's format stays as it is): the preset, and the address's ETag and Last-Modified of the
// last download that was written, so that an unchanged source is not downloaded again.

#include <QString>

struct TSourceMemo {
  QString Preset, Address, ETag, LastModified;
};

QString SourceMemoPath(const QString& history);
// The memo, or an empty one when there is none (or it does not read).
TSourceMemo ReadSourceMemo(const QString& history);
// Written atomically; false when it could not be.
bool WriteSourceMemo(const QString& history, const TSourceMemo& memo);
