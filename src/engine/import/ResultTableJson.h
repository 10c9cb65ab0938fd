#pragma once
// The JSON part of ReadResultTable: the records of the list that holds the draws, read by a
// streaming parser so that the keys keep the file's order (a list's columns, and which of
// several lists comes first).

#include <QString>
#include <QStringView>

#include "engine/import/ResultTable.h"

// Separates a record's cells in the table's store (a cell holding one is read as a blank).
inline constexpr char16_t kJsonCellSeparator = u'\x1F';

// Reads the records into table (rows, header, ListKey, OtherLists, or Fault) and returns the
// store its rows point into.
QString ReadJsonTable(QStringView text, TResultTable& table);
