#include "engine/lottery/TextRows.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/document/ReportPane.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(TextRows)
};

QString Grouped(int64_t value) { return GroupThousands(QString::number(value)); }

// Reads draw rows incrementally: text may arrive in pieces (a file decoded chunk by chunk),
// a number or a line may span pieces. Digits are '0'..'9' only; a run above 2147483647 is
// dropped and its row noted, as is every number written negative; CR and LF end a line;
// lines without numbers give no row.
class TDrawRowsReader {
public:
  explicit TDrawRowsReader(int64_t maxRows) : m_maxRows(maxRows) {}

  // False once more than maxRows rows have been read; the reader then stops.
  bool Feed(QStringView text) {
    for (const QChar c : text) {
      const char16_t u = c.unicode();
      const bool digit = u >= u'0' && u <= u'9';
      // A minus right before the digits, at the start of a field: not "5-12".
      if (digit && !m_inRun) m_negative = m_last == u'-' && !m_digitBeforeLast;
      m_digitBeforeLast = m_last >= u'0' && m_last <= u'9';
      m_last = u;
      if (digit) {
        m_inRun = true;
        if (!m_overflow) {
          m_run = m_run * 10 + (u - u'0');
          if (m_run > std::numeric_limits<int32_t>::max()) m_overflow = true;
        }
        continue;
      }
      EndRun();
      if (u == u'\n' && !m_lineEndSeen) {
        m_lineEndSeen = true;
        Rows.LfLineEnds = m_previous != u'\r';
      }
      m_previous = u;
      if ((u == u'\r' || u == u'\n') && !EndLine()) return false;
    }
    return true;
  }

  bool Finish() {
    EndRun();
    return EndLine();
  }

  TDrawRows Rows;

private:
  void EndRun() {
    if (m_inRun && !m_overflow) m_row.push_back(static_cast<int32_t>(m_run));
    if (m_inRun && m_overflow) m_rowLostNumber = true;
    // Noted up to one a row on average: a file of nothing but "-1" stays within memory.
    if (m_inRun && !m_overflow && m_negative && m_run > 0 &&
        Rows.NegativeNumbers.size() + m_rowNegatives.size() < static_cast<size_t>(kMaxDrawRows))
      m_rowNegatives.push_back(
          {0, static_cast<int32_t>(m_row.size() - 1), -static_cast<int32_t>(m_run)});
    m_inRun = false;
    m_overflow = false;
    m_run = 0;
  }
  bool EndLine() {
    const bool lost = std::exchange(m_rowLostNumber, false);
    if (m_row.empty()) return true;  // a line whose only number was too large gives no row
    if (static_cast<int64_t>(Rows.Rows.size()) >= m_maxRows) return false;
    if (lost) Rows.RowsWithTooLargeNumbers.push_back(static_cast<int64_t>(Rows.Rows.size()));
    for (TNegativeNumber& negative : m_rowNegatives) {
      negative.Row = static_cast<int64_t>(Rows.Rows.size());
      Rows.NegativeNumbers.push_back(negative);
    }
    m_rowNegatives.clear();
    // A row of its exact size: the buffer grown by doubling would hold up to twice as much.
    Rows.Rows.emplace_back(m_row.begin(), m_row.end());
    m_row.clear();
    return true;
  }

  int64_t m_maxRows;
  iArray m_row;
  int64_t m_run = 0;
  bool m_inRun = false;
  bool m_overflow = false;
  bool m_rowLostNumber = false;
  bool m_negative = false;  // the run began right after a minus at the start of a field
  std::vector<TNegativeNumber> m_rowNegatives;  // of this row
  char16_t m_last = 0;                          // the character before this one
  bool m_digitBeforeLast = false;
  char16_t m_previous = 0;  // the last character that was no digit
  bool m_lineEndSeen = false;
};

int64_t MaxBytes(TTextFile kind) {
  return kind == TTextFile::Wheel ? kMaxWheelFileBytes : kMaxDrawsFileBytes;
}

// Decodes an open file in chunks of 1 MB and hands each piece of text to `feed` (false: too
// many rows), within the size bound (at most one byte past it read) and refusing NUL bytes in
// a file without a mark.
template <typename TFeed>
TReadFault DecodeOpenFile(QFile& file, int64_t limit, QString& reason, TFeed feed) {
  constexpr qint64 kChunk = 1 << 20;
  QStringDecoder decoder;
  bool marked = false;
  int64_t total = 0;
  for (;;) {
    const QByteArray chunk = file.read(std::min<int64_t>(kChunk, limit + 1 - total));
    if (chunk.isEmpty()) break;
    total += chunk.size();
    if (total > limit) return TReadFault::TooLarge;  // it grew while being read, or has no size
    if (!decoder.isValid()) {
      const auto encoding = QStringConverter::encodingForData(chunk);
      marked = encoding.has_value();
      decoder = QStringDecoder(encoding.value_or(QStringConverter::Utf8));
    }
    if (!marked && chunk.contains('\0')) return TReadFault::NotText;
    const QString text = decoder.decode(chunk);
    if (!feed(QStringView(text))) return TReadFault::TooManyRows;
  }
  if (file.error() != QFileDevice::NoError) {
    reason = file.errorString();
    return TReadFault::Unreadable;
  }
  return TReadFault::None;
}

// Opens a file, or standard input for "-", as every reader of rows opens it: a path that is no
// regular file (a folder, a device, a pipe, a link to one) is refused before it is opened, so
// that nothing blocks on it.
TReadFault OpenInput(const QString& path, int64_t limit, QFile& file, QString& reason) {
  if (path == u"-"_s) {
    if (file.open(stdin, QIODevice::ReadOnly)) return TReadFault::None;
    reason = file.errorString();
    return TReadFault::Unreadable;
  }
  const QFileInfo info(path);
  file.setFileName(path);
  if (!info.exists()) {
    // A link to nowhere or in a loop: the system says which.
    if (!info.isSymLink()) return TReadFault::Missing;
    file.open(QIODevice::ReadOnly);
    reason = file.errorString();
    return TReadFault::Unreadable;
  }
  if (!info.isFile()) return TReadFault::NotRegular;
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
    return TReadFault::Unreadable;
  }
  if (file.size() > limit) return TReadFault::TooLarge;
  return TReadFault::None;
}

}  // namespace

TReadFault ReadTextRows(const QString& path, TDrawRows& rows, QString& reason) {
  QFile file;
  if (const TReadFault fault = OpenInput(path, kMaxDrawsFileBytes, file, reason);
      fault != TReadFault::None)
    return fault;
  TDrawRowsReader reader(kMaxDrawRows);
  const TReadFault fault = DecodeOpenFile(file, kMaxDrawsFileBytes, reason,
                                          [&](QStringView text) { return reader.Feed(text); });
  if (fault != TReadFault::None) return fault;
  if (!reader.Finish()) return TReadFault::TooManyRows;
  rows = std::move(reader.Rows);
  return TReadFault::None;
}

TReadFault ReadWholeText(const QString& path, QString& text, QString& reason, TTextFile kind) {
  QFile file;
  if (const TReadFault fault = OpenInput(path, MaxBytes(kind), file, reason);
      fault != TReadFault::None)
    return fault;
  text.clear();
  return DecodeOpenFile(file, MaxBytes(kind), reason, [&](QStringView piece) {
    text.append(piece);
    return true;
  });
}

QString ReadFaultMessage(TReadFault fault, const QString& path, const QString& reason,
                         TTextFile kind) {
  const bool draws = kind == TTextFile::Draws;
  const QString name = u"\""_s + path + u"\""_s;
  const QString file = (draws                      ? TText::tr("The draws file %1")
                        : kind == TTextFile::Wheel ? TText::tr("The wheel file %1")
                                                   : TText::tr("The file %1"))
                           .arg(name);
  const QString plainText = draws ? TText::tr(" is not a plain-text draws file: ")
                                  : TText::tr(" is not a plain-text file: ");
  switch (fault) {
    case TReadFault::None:
      break;
    case TReadFault::Missing:
      if (draws) return FileNotFoundMessage(path);
      return file + TText::tr(" is not found.");
    case TReadFault::NotRegular:
      return file + plainText + TText::tr("it is a folder, a device or a pipe.");
    case TReadFault::NotText:
      return file + plainText +
             TText::tr("it holds NUL bytes (UTF-16 without a byte-order mark, or a binary file).");
    case TReadFault::Unreadable:
      return file + TText::tr(" cannot be read: ") + reason;
    case TReadFault::TooLarge:
      if (kind == TTextFile::Wheel)
        return file + TText::tr(
                          " is larger than %1 bytes (64 MB), the largest wheel file this program "
                          "reads.")
                          .arg(Grouped(kMaxWheelFileBytes));
      return file + TText::tr(
                        " is larger than %1 bytes (128 MB), the largest file this program "
                        "reads.")
                        .arg(Grouped(kMaxDrawsFileBytes));
    case TReadFault::TooManyRows:
      return file + (draws ? TText::tr(" holds more than %1 lines with numbers, the most draws "
                                       "this program reads.")
                           : TText::tr(" holds more than %1 lines with numbers, the most this "
                                       "program reads."))
                        .arg(Grouped(kMaxDrawRows));
  }
  return {};
}

TDrawRows ReadDrawRows(QStringView text) {
  TDrawRowsReader reader(std::numeric_limits<int64_t>::max());
  reader.Feed(text);
  reader.Finish();
  return std::move(reader.Rows);
}
