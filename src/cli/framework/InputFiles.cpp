#include "cli/framework/InputFiles.h"

#include "cli/framework/Command.h"
#include "engine/lottery/TextRows.h"

using namespace Qt::StringLiterals;

std::optional<iArray2D> ReadRowsFile(const QString& path) {
  TDrawRows rows;
  QString reason;
  const TReadFault fault = ReadTextRows(path, rows, reason);
  if (fault == TReadFault::None) return std::move(rows.Rows);
  Err() << "lotrix-cli: "
        << ReadFaultMessage(fault, path, reason, TTextFile::Rows).replace(u'\r', u'\n') << '\n'
        << Qt::flush;
  return std::nullopt;
}

std::optional<QString> ReadTextFile(const QString& path) {
  QString text, reason;
  const TReadFault fault = ReadWholeText(path, text, reason);
  if (fault == TReadFault::None) return text;
  Err() << "lotrix-cli: "
        << ReadFaultMessage(fault, path, reason, TTextFile::Rows).replace(u'\r', u'\n') << '\n'
        << Qt::flush;
  return std::nullopt;
}

std::optional<uint64_t> SeedOption(const QCommandLineParser& parser, bool* ok) {
  if (!parser.isSet(u"seed"_s)) return std::nullopt;
  bool number = false;
  const uint64_t seed = parser.value(u"seed"_s).trimmed().toULongLong(&number);
  if (number) return seed;
  Err() << TCli::tr("lotrix-cli: --seed needs a whole number, not \"%1\"")
               .arg(parser.value(u"seed"_s))
        << '\n'
        << Qt::flush;
  *ok = false;
  return std::nullopt;
}
