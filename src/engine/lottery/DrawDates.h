#pragma once
// The dates of a history's draws, where its sources gave them, kept in a file beside its draws
// file ("NAME.dates.csv", lines "draw,yyyy-MM-dd" under a "draw,date" header), so that the draws
// file's own format stays as it is. A date is added once and kept: an import or an update adds
// the dates of the draws it read, and a history without the file simply has none.

#include <QDate>
#include <QString>
#include <cstdint>
#include <map>

using TDrawDates = std::map<int32_t, QDate>;

QString DrawDatesPath(const QString& history);
// The dates, or none when there is no file; a line that does not read is passed over.
TDrawDates ReadDrawDates(const QString& history);
// The dates added to those the file holds (a draw's known date kept), written atomically;
// false when the file could not be written. Nothing is written when nothing is new.
bool AddDrawDates(const QString& history, const TDrawDates& dates);
