#include "engine/update/SourceText.h"

#include <zip.h>

#include <QCoreApplication>
#include <QStringDecoder>
#include <memory>

#include "engine/lottery/TextRows.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Update)
};

// The archive's table: the one member named .csv, .tsv, .txt or .json, else its only member.
QByteArray Unzip(const QByteArray& bytes, QString& fault) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(
      bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
  zip_t* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    if (source != nullptr) zip_source_free(source);
    fault = TText::tr("The source is no zip archive, though its preset says it is zipped.");
    return {};
  }
  const std::unique_ptr<zip_t, decltype(&zip_discard)> owned(archive, zip_discard);
  const zip_int64_t members = zip_get_num_entries(archive, 0);
  zip_int64_t table = members == 1 ? 0 : -1;
  for (zip_int64_t i = 0; i < members; ++i) {
    const QString name = QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    if (name.endsWith(u".csv"_s, Qt::CaseInsensitive) ||
        name.endsWith(u".tsv"_s, Qt::CaseInsensitive) ||
        name.endsWith(u".txt"_s, Qt::CaseInsensitive) ||
        name.endsWith(u".json"_s, Qt::CaseInsensitive))
      table = table < 0 || members == 1 ? i : -2;  // a second table: which one is not known
  }
  zip_stat_t stat;
  if (table < 0 || zip_stat_index(archive, static_cast<zip_uint64_t>(table), 0, &stat) != 0) {
    fault = TText::tr("The zip archive holds no single table (%n member(s)).", "",
                      static_cast<int>(members));
    return {};
  }
  if ((stat.valid & ZIP_STAT_SIZE) == 0 ||
      stat.size > static_cast<zip_uint64_t>(kMaxDrawsFileBytes)) {
    fault = TText::tr("The table in the zip archive is larger than a result file may be (%1 MB).")
                .arg(kMaxDrawsFileBytes >> 20);
    return {};
  }
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive, static_cast<zip_uint64_t>(table), 0), zip_fclose);
  QByteArray text(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
  if (!file ||
      zip_fread(file.get(), text.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
    fault = TText::tr("The zip archive is damaged: its table does not read.");
    return {};
  }
  return text;
}

// A web page where a table was expected: what a moved or failing source often gives.
bool IsWebPage(const QString& text) {
  const QString start = text.left(512).trimmed().left(64).toLower();
  return start.startsWith(u"<!doctype html"_s) || start.startsWith(u"<html"_s) ||
         start.startsWith(u"<head"_s) || start.startsWith(u"<?xml"_s);
}

}  // namespace

QString SourceText(const QByteArray& bytes, bool zipped, QString& fault) {
  fault.clear();
  const QByteArray table = zipped ? Unzip(bytes, fault) : bytes;
  if (!fault.isEmpty()) return {};
  if (table.size() > kMaxDrawsFileBytes) {
    fault = TText::tr("The source is larger than a result file may be (%1 MB).")
                .arg(kMaxDrawsFileBytes >> 20);
    return {};
  }
  const auto encoding = QStringConverter::encodingForData(table);
  if (!encoding && table.contains('\0')) {
    fault = TText::tr("The source is no text: binary data where a result table was expected.");
    return {};
  }
  QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
  QString text = decoder.decode(table);
  if (IsWebPage(text)) {
    fault = TText::tr(
        "The source gave a web page, not a result file: the publisher may have moved the file.");
    return {};
  }
  if (text.trimmed().isEmpty()) fault = TText::tr("The source is empty.");
  return fault.isEmpty() ? text : QString();
}
