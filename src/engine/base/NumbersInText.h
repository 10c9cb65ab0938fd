#pragma once
// Numbers read out of text and tables written as text.

#include <QString>
#include <QStringList>
#include <QStringView>

#include "engine/base/Arrays.h"

// The unsigned decimal runs of a text ('0'..'9' only); runs above 2147483647 are dropped.
iArray ExtractNumbers(QStringView text);
// As ExtractNumbers, but a minus sign right before a run's first digit makes it negative.
iArray ExtractSignedNumbers(QStringView text);
// Splits a text into lines at CR LF, LF or CR.
QStringList SplitLines(QStringView text);
// A fixed-point number with `decimals` digits after the user's decimal separator (Qt's
// correctly rounded formatting, exact ties away from zero: 12.5 → "13").
QString DecimalText(double value, int decimals, QChar separator);
// Row i = ExtractNumbers(line i); rows without numbers are removed.
iArray2D TextToRows(const QStringList& lines);
// The same for the lines of a text, read in place; at most `limit` rows, *more (when given)
// set when the text holds further rows.
iArray2D TextToRows(QStringView text, int64_t limit, bool* more = nullptr);
// Clipboard text of a table: every number followed by one space, lines ended by CR LF.
QString RowsToText(const iArray2D& rows);
