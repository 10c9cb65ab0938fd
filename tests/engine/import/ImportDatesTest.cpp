// The dates of published result files: the forms operators and sites write, the day-or-month
// question of 03/04/2024 settled by the column, and the texts that are no dates.
#include <gtest/gtest.h>

#include "engine/import/ImportDates.h"

using namespace Qt::StringLiterals;

TEST(ImportDates, ThePublishedFormsReadAndOthersDoNot) {
  const struct {
    QString Text;
    bool DayFirst;
    QDate Date;  // invalid: no date
  } cases[] = {
      {u"2024-06-01"_s, true, {2024, 6, 1}},
      {u"2024.06.01"_s, true, {2024, 6, 1}},
      {u"2024/6/1"_s, false, {2024, 6, 1}},
      {u"01.06.2024"_s, true, {2024, 6, 1}},
      {u"01.06.24"_s, true, {2024, 6, 1}},
      {u"06/01/2024"_s, false, {2024, 6, 1}},
      {u"6/1/24"_s, false, {2024, 6, 1}},
      {u"01/06/2024"_s, true, {2024, 6, 1}},
      {u"01-Jun-24"_s, true, {2024, 6, 1}},
      {u"1 June 2024"_s, false, {2024, 6, 1}},
      {u"June 1, 2024"_s, true, {2024, 6, 1}},
      {u"June 15th 2024"_s, true, {2024, 6, 15}},
      {u"Sat, Jun 01, 2024"_s, true, {2024, 6, 1}},
      {u"Saturday, June 1, 2024"_s, true, {2024, 6, 1}},
      {u"Nov 04 2023"_s, true, {2023, 11, 4}},
      {u"Sept 9, 2023"_s, true, {2023, 9, 9}},
      {u"1 июня 2024 г."_s, true, {2024, 6, 1}},
      {u"сб, 1 июн 2024"_s, true, {2024, 6, 1}},
      {u"1. März 2024"_s, true, {2024, 3, 1}},
      {u"Fr, 3. Mai 2024"_s, true, {2024, 5, 3}},
      {u"20240601"_s, true, {2024, 6, 1}},
      {u"1717200000"_s, true, {2024, 6, 1}},
      {u"1717200000000"_s, true, {2024, 6, 1}},
      {u"2024-06-01T20:00:00.000"_s, true, {2024, 6, 1}},
      {u"06/01/2024 8:30 PM"_s, false, {2024, 6, 1}},
      // Two-digit years: 69 … 99 the last century, 00 … 68 this one.
      {u"31.12.69"_s, true, {1969, 12, 31}},
      {u"01.01.68"_s, true, {2068, 1, 1}},
      // No dates.
      {u"1 5 9"_s, true, {}},
      {u"Draw 1234"_s, true, {}},
      {u"2024-13-01"_s, true, {}},
      {u"31/02/2024"_s, true, {}},
      {u"12"_s, true, {}},
      {u"123456789"_s, true, {}},
      {u"2024-06-01-07"_s, true, {}},
      {u"1 June"_s, true, {}},
      {u"20:00"_s, true, {}},
      {u"99999999999999999999"_s, true, {}},
      {QString(100, u'1'), true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    EXPECT_EQ(ReadPublishedDate(c.Text, c.DayFirst), c.Date);
  }
}

TEST(ImportDates, AColumnSettlesTheDayAndMonthAndShowsItsShape) {
  const struct {
    std::vector<QString> Cells;
    bool DayFirst;
    QString Shape;
    int Read;
    bool TwoDigitYears;
  } cases[] = {
      // A day past 12 settles it either way.
      {{u"02/03/2024"_s, u"02/17/2024"_s}, false, u"MM/dd/yyyy"_s, 2, false},
      {{u"03.02.2024"_s, u"17.02.2024"_s}, true, u"dd.MM.yyyy"_s, 2, false},
      // Nothing settles it: "/" is month first, anything else day first.
      {{u"02/03/24"_s, u"02/04/24"_s}, false, u"MM/dd/yy"_s, 2, true},
      {{u"02-03-2024"_s}, true, u"dd-MM-yyyy"_s, 1, false},
      {{u"Tue, 27 Aug 2024"_s, u"Sat, 24 Aug 2024"_s}, true, u"ddd, dd MMM yyyy"_s, 2, false},
      {{u"Сб, 24 августа 2024"_s}, true, u"ddd, dd MMMM yyyy"_s, 1, false},
      {{u"1717200000"_s}, true, u"epoch seconds"_s, 1, false},
      {{u"Draw"_s, u"7"_s}, true, QString(), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Cells.front().toStdString());
    int read = -1;
    const TDateReading reading =
        SurveyDates(std::vector<QStringView>(c.Cells.begin(), c.Cells.end()), read);
    EXPECT_EQ(reading.DayFirst, c.DayFirst);
    EXPECT_EQ(reading.Shape, c.Shape);
    EXPECT_EQ(read, c.Read);
    EXPECT_EQ(reading.TwoDigitYears, c.TwoDigitYears);
  }
}
