#pragma once
// The part of a result file an import reads, written "FROM..TO": each end a line of the file (a
// record in JSON) or a date, either end open ("778..", "..2025-04-04", "10..500"). A file that
// spans a change of the game's range is imported one part at a time.

#include <QDate>
#include <QString>

struct TImportPart {
  int FromLine = 0, ToLine = 0;  // 0: open
  QDate FromDate, ToDate;        // invalid: open
  bool ByDates() const { return FromDate.isValid() || ToDate.isValid(); }
  bool Whole() const { return FromLine == 0 && ToLine == 0 && !ByDates(); }
  bool HasLine(int line) const { return line >= FromLine && (ToLine == 0 || line <= ToLine); }
  bool HasDate(QDate date) const {
    return (!FromDate.isValid() || date >= FromDate) && (!ToDate.isValid() || date <= ToDate);
  }
};

// The part a text names (empty: the whole file). An end of up to 7 digits is a line, any other
// a date as the file writes its dates (dayFirst) or as yyyy-MM-dd; false, and why, when an end
// is neither or the text has no "..".
bool ReadImportPart(const QString& text, bool dayFirst, TImportPart& part, QString& fault);
// The part as ReadImportPart reads it: by its lines, or by its dates.
QString ImportPartText(const TImportPart& part, bool byDates);
