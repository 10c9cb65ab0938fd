#include "engine/import/ImportPart.h"

#include <QCoreApplication>

#include "engine/import/ImportDates.h"
#include "engine/import/ResultTable.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

// A line (up to 7 digits: a file of two million rows has fewer) or a date.
bool ReadEnd(QStringView text, bool dayFirst, int& line, QDate& date) {
  if (text.isEmpty()) return true;
  if (IsWholeNumber(text, 7)) {
    line = text.toInt();
    return line >= 1;
  }
  date = QDate::fromString(text.toString(), Qt::ISODate);
  if (!date.isValid()) date = ReadPublishedDate(text, dayFirst);
  return date.isValid();
}

}  // namespace

bool ReadImportPart(const QString& text, bool dayFirst, TImportPart& part, QString& fault) {
  part = {};
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return true;
  const qsizetype dots = trimmed.indexOf(u".."_s);
  if (dots < 0) {
    fault = TText::tr(
                "The part of the file \"%1\" has no \"..\": write it as \"778..\", \"..777\", "
                "\"10..500\" or \"2025-04-08..\".")
                .arg(trimmed);
    return false;
  }
  const QStringView from = QStringView(trimmed).left(dots).trimmed();
  const QStringView to = QStringView(trimmed).sliced(dots + 2).trimmed();
  if (!ReadEnd(from, dayFirst, part.FromLine, part.FromDate)) {
    fault = TText::tr("The part's start \"%1\" is neither a line number nor a date.").arg(from);
    return false;
  }
  if (!ReadEnd(to, dayFirst, part.ToLine, part.ToDate)) {
    fault = TText::tr("The part's end \"%1\" is neither a line number nor a date.").arg(to);
    return false;
  }
  return true;
}

QString ImportPartText(const TImportPart& part, bool byDates) {
  const auto end = [&](int line, QDate date) {
    if (byDates) return date.isValid() ? date.toString(Qt::ISODate) : QString();
    return line > 0 ? QString::number(line) : QString();
  };
  return end(part.FromLine, part.FromDate) + u".."_s + end(part.ToLine, part.ToDate);
}
