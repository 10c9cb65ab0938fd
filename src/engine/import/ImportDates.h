#pragma once
// The dates of published result files, in the forms lotteries and sites write them:
// 2024-06-01, 2024.06.01, 01.06.2024, 01.06.24, 06/01/2024, 6/1/24, 01-Jun-24, 1 June 2024,
// June 1, 2024, Sat, Jun 01, 2024, Nov 04 2023, 1 июня 2024 г., 1. Juni 2024, 20240601, epoch
// seconds or milliseconds, with or without a weekday or a time after them. Read by hand: a
// published file names months in English, Russian or German whatever the system's locale,
// and a column is tried on both readings of 03/04/2024 without re-reading it per format.

#include <QDate>
#include <QString>
#include <QStringView>
#include <vector>

// Two-digit years: 69 … 99 are 1969 … 1999, 00 … 68 are 2000 … 2068 (as POSIX reads them).
inline constexpr int kTwoDigitYearPivot = 69;

// How a column's dates read.
struct TDateReading {
  bool DayFirst = true;  // 03/04/2024 is the 3rd of April (else March the 4th)
  QString Shape;         // the column's first date as a pattern ("yyyy-MM-dd", "ddd, MMM dd, yyyy",
                         // "epoch seconds"); empty when no date reads
  bool TwoDigitYears = false;
  bool Undecided = false;  // no cell told the day from the month: the convention of its marks
  bool Reads() const { return !Shape.isEmpty(); }
};

// A date, or an invalid one when the text is no date.
QDate ReadPublishedDate(QStringView text, bool dayFirst);

// How the cells read as dates: the reading under which most of them read (03/04 ties: month
// first when the column writes "/", else day first) or the one given, and how many read
// under it.
TDateReading SurveyDates(const std::vector<QStringView>& cells, int& read,
                         const bool* dayFirst = nullptr);
