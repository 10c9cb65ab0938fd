#include "engine/lottery/FileKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "engine/lottery/TextRows.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(FileKind)
};

// A line as the draws kind sees it: its numbers' count, its first number, any letter.
struct TLineNumbers {
  int Count = 0;
  int64_t First = 0;
  bool Letters = false;
};

TLineNumbers NumbersOfLine(QStringView line) {
  TLineNumbers read;
  bool inRun = false;
  int64_t run = 0;
  for (const QChar c : line) {
    if (c >= u'0' && c <= u'9') {
      if (run < 1'000'000'000'000) run = run * 10 + (c.unicode() - u'0');
      inRun = true;
      continue;
    }
    if (inRun && ++read.Count == 1) read.First = run;
    inRun = false;
    run = 0;
    read.Letters = read.Letters || c.isLetter();
  }
  if (inRun && ++read.Count == 1) read.First = run;
  return read;
}

// Lines of numbers only whose first numbers count on by one (a draw number, then its balls)
// for at least half of the neighbouring lines of numbers or words, so that one mistyped line
// (or a heading) of a history does not hide it; a report's lines hold words, an export's first
// numbers repeat.
bool ReadsAsDraws(QStringView text, bool complete) {
  QList<QStringView> lines = text.split(u'\n');
  if (!complete && lines.size() > 1) lines.removeLast();  // cut by the head's end
  int counted = 0, drawPairs = 0;
  std::optional<TLineNumbers> previous;
  bool lastIsDraw = false;
  for (const QStringView line : lines) {
    const TLineNumbers read = NumbersOfLine(line);
    if (read.Count == 0 && !read.Letters) continue;
    ++counted;
    lastIsDraw = !read.Letters && read.Count >= 2;
    if (lastIsDraw && previous && !previous->Letters && previous->Count >= 2 &&
        read.First == previous->First + 1)
      ++drawPairs;
    previous = read;
  }
  if (counted == 1) return lastIsDraw;
  return counted > 1 && 2 * drawPairs >= counted - 1;
}

TFileKind KindOfJson(QStringView text) {
  const QStringView firstLine = text.left(text.indexOf(u'\n'));
  if (firstLine.contains(u"\"lotrix_tickets\""_s)) return TFileKind::TicketRecord;
  if (text.contains(u"\"tiers\""_s)) return TFileKind::PrizeTable;
  if (text.contains(u"\"version\""_s) && text.contains(u"\"available\""_s))
    return TFileKind::FilterSet;
  return TFileKind::Json;
}

bool Guarded(TFileKind kind) {
  switch (kind) {
    case TFileKind::Draws:
    case TFileKind::PrizeTable:
    case TFileKind::TicketRecord:
    case TFileKind::Wheel:
    case TFileKind::FilterSet:
      return true;
    default:
      return false;
  }
}

// What the file holds, as the end of a sentence.
QString HoldsText(TFileKind kind) {
  switch (kind) {
    case TFileKind::Draws:
      return TText::tr("it holds a draws history");
    case TFileKind::PrizeTable:
      return TText::tr("it holds a prize table");
    case TFileKind::TicketRecord:
      return TText::tr("it holds a record of tickets");
    case TFileKind::Wheel:
      return TText::tr("it holds a wheel");
    case TFileKind::FilterSet:
      return TText::tr("it holds a filter set");
    case TFileKind::Json:
      return TText::tr("it holds JSON");
    default:
      return {};
  }
}

QString ProtectedText(TFileKind kind) {
  switch (kind) {
    case TFileKind::PrizeTable:
      return TText::tr("it is the prize table of the draws file in use");
    case TFileKind::TicketRecord:
      return TText::tr("it is the record of tickets of the draws file in use");
    default:
      return TText::tr("it is the draws file in use");
  }
}

// The file a path names once links, "." and ".." are resolved, also for a file still to be
// made (its folder resolved) and a link to nowhere (the file it would make).
QString ResolvedPath(const QString& path) {
  const QFileInfo info(path);
  if (info.exists()) return info.canonicalFilePath();
  const QFileInfo made(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
  const QString folder = QFileInfo(made.absolutePath()).canonicalFilePath();
  return folder.isEmpty() ? QDir::cleanPath(made.absoluteFilePath())
                          : QDir(folder).filePath(made.fileName());
}

}  // namespace

TFileKind KindOfHead(const QByteArray& head, bool complete) {
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(head);
  if (!marked && head.contains('\0')) return TFileKind::Binary;
  QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
  const QString decoded = decoder.decode(head);
  const QStringView text = QStringView(decoded).trimmed();
  if (text.isEmpty()) return TFileKind::None;
  if (text.startsWith(u'{') || text.startsWith(u'[')) return KindOfJson(text);
  if (text.startsWith(u"wheel"_s)) return TFileKind::Wheel;
  return ReadsAsDraws(text, complete) ? TFileKind::Draws : TFileKind::Text;
}

TFileKind FileKindOf(const QString& path) {
  // Only a regular file is read: a FIFO or a device would block or never end.
  if (!QFileInfo(path).isFile()) return TFileKind::None;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return TFileKind::None;
  const QByteArray head = file.read(kKindHeadBytes);
  return KindOfHead(head, file.atEnd());
}

QString BesideDraws(const QString& drawsPath, const QString& extension) {
  const QFileInfo info(drawsPath);
  const QString name = info.completeBaseName() + extension;
  // A draws file named without its folder keeps its neighbour's name bare, not "./NAME".
  return info.path() == u"."_s && !drawsPath.startsWith(u"./"_s) ? name : info.dir().filePath(name);
}

TProtectedFiles ProtectedFilesOf(const QString& drawsPath) {
  if (drawsPath.isEmpty()) return {};
  return {{drawsPath, TFileKind::Draws},
          {BesideDraws(drawsPath, u".prizes.json"_s), TFileKind::PrizeTable},
          {BesideDraws(drawsPath, u".tickets.jsonl"_s), TFileKind::TicketRecord}};
}

QString OverwriteFault(const QString& target, TFileKind writing, const TProtectedFiles& protect) {
  const auto refused = [&target](const QString& why) {
    return TText::tr(
               "The file \"%1\" is not written: %2; nothing was changed, choose another file.")
        .arg(QDir::toNativeSeparators(target), why);
  };
  const QString resolved = ResolvedPath(target);
  for (const TProtectedFile& file : protect)
    if (file.Kind != writing && ResolvedPath(file.Path) == resolved)
      return refused(ProtectedText(file.Kind));
  if (const TFileKind kind = FileKindOf(target); Guarded(kind) && kind != writing)
    return refused(HoldsText(kind));
  return {};
}

QString NotHistoryFault(const QString& path) {
  if (!QFileInfo(path).isFile()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};  // the reader says why
  const QByteArray head = file.read(kKindHeadBytes);
  const TFileKind kind = KindOfHead(head, file.atEnd());
  const QString name = QDir::toNativeSeparators(path);
  switch (kind) {
    case TFileKind::None:
    case TFileKind::Draws:
      return {};
    case TFileKind::Binary:
      return ReadFaultMessage(TReadFault::NotText, name, {}, TTextFile::Draws);
    case TFileKind::Text:
      // A faulty history opens, so that its lines can be corrected; a text without a number
      // has no draw to correct.
      if (std::any_of(head.begin(), head.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
      return TText::tr("The file \"%1\" is not a draws history: it holds no line of numbers.")
          .arg(name);
    default:
      return TText::tr("The file \"%1\" is not a draws history: %2.").arg(name, HoldsText(kind));
  }
}
