#pragma once
// Where a report's own text ends and its comparison with chance (AgainstChance.h) begins.

#include <QString>

#include "engine/document/ReportPane.h"

// The lines of the report's own text: up to the empty line before "Against chance" (in Russian
// "Против случая (Against chance)"), or every line when the pane has no such block.
inline int OwnLineCount(const TReportPane& pane) {
  for (int i = 1; i < pane.LineCount(); ++i)
    if ((pane.Line(i) == QStringLiteral(u"Against chance") ||
         pane.Line(i) == QStringLiteral(u"Против случая (Against chance)")) &&
        pane.Line(i - 1).isEmpty())
      return i - 1;
  return pane.LineCount();
}
