// Fuzzes telling a file's kind from its head (the guard of every writer and of the open
// dialog). The first byte says whether the head is the whole file; a text without a mark reads
// the same as its UTF-16 form with a byte-order mark.
#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>

#include "engine/lottery/FileKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool complete = (data[0] & 1) != 0;
  const QByteArray head(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const TFileKind kind = KindOfHead(head, complete);
  if (head.contains('\0') || QStringConverter::encodingForData(head)) return 0;
  QStringDecoder utf8(QStringConverter::Utf8);
  const QString text = utf8.decode(head);
  QByteArray wide("\xff\xfe", 2);
  wide.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  if (KindOfHead(wide, complete) != kind) __builtin_trap();
  return 0;
}
