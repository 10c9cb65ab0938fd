#include <QCoreApplication>

#include "engine/base/Language.h"
#include "engine/import/ImportResults.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

QString DrawLine(const iArray& draw, int mainBalls) {
  QString line;
  AppendDraws(line, {draw}, 0, 1, TBallOrder::AsDrawn, {}, mainBalls);
  return line;
}

QString DatesLine(const TImport& import) {
  const TImportColumns& columns = import.Columns;
  if (columns.Date < 0) return TText::tr("Dates: none.");
  const QString name = ColumnName(import.Table, columns.Date);
  if (columns.Dates.TwoDigitYears)
    return TText::tr(
               "Dates: %1 (read as %2; two-digit years 69 … 99 are 1969 … 1999, 00 … 68 "
               "are 2000 … 2068).")
        .arg(name, columns.Dates.Shape);
  return TText::tr("Dates: %1 (read as %2).")
      .arg(name, columns.Dates.Reads() ? columns.Dates.Shape : u"?"_s);
}

QStringList ColumnsReport(const TImport& import) {
  const TResultTable& table = import.Table;
  const TImportColumns& columns = import.Columns;
  QStringList lines;
  lines << (columns.Draw >= 0
                ? TText::tr("Draw numbers: %1.").arg(ColumnName(table, columns.Draw))
                : TText::tr("Draw numbers: none in the file; the draws are numbered from %1.")
                      .arg(import.Draws.empty() ? 1 : import.Draws.front().front()));
  lines << DatesLine(import);
  QStringList names;
  for (const int c : columns.Balls) names.push_back(ColumnName(table, c));
  lines << (columns.BallList() ? TText::tr("Balls: the first numbers of %1.").arg(names.front())
                               : TText::tr("Balls: %1.").arg(names.join(u", "_s)));
  names.clear();
  for (const int c : columns.Second) names.push_back(ColumnName(table, c));
  if (columns.SecondInList())
    lines << TText::tr("Second pool: the numbers of %1 past the first %2.")
                 .arg(names.front())
                 .arg(import.MainBalls);
  else if (!names.isEmpty() && !columns.SecondNotTaken.empty()) {
    QStringList others;
    for (const int c : columns.SecondNotTaken) others.push_back(ColumnName(table, c));
    lines << TText::tr(
                 "Second pool: %1, the first of the columns named as one; %2 could hold it too "
                 "and is not read (name the second pool's columns to read another).")
                 .arg(names.join(u", "_s), others.join(u", "_s));
  } else if (!names.isEmpty())
    lines << TText::tr("Second pool: %1.").arg(names.join(u", "_s));
  names.clear();
  for (const int c : columns.Ignored) names.push_back(ColumnName(table, c));
  if (!names.isEmpty()) lines << TText::tr("Not read: %1.").arg(names.join(u", "_s));
  return lines;
}

QString OrderLine(const TImport& import) {
  if (!import.OrderKnown)
    return TText::tr(
        "Order: not known: the file has no draw numbers and no dates that tell "
        "which draw came first, so nothing is written until the order is given.");
  if (import.OrderGiven)
    return import.NewestFirst
               ? TText::tr("Order: the newest draw first, as given; written oldest first.")
               : TText::tr("Order: the oldest draw first, as given.");
  return import.NewestFirst ? TText::tr("Order: the newest draw first; written oldest first.")
                            : TText::tr("Order: the oldest draw first, as written.");
}

QString ListLine(const TResultTable& table) {
  QStringList others;
  for (const QString& key : table.OtherLists) others.push_back(QuotedCell(key));
  return others.isEmpty() ? TText::tr("The list read: %1.").arg(QuotedCell(table.ListKey))
                          : TText::tr("The list read: %1 (the file holds others too: %2).")
                                .arg(QuotedCell(table.ListKey), others.join(u", "_s));
}

}  // namespace

QStringList ImportReport(const TImport& import) {
  QStringList lines;
  if (!import.Fault.isEmpty() && import.Rows == 0) return {import.Fault};
  const TResultTable& table = import.Table;
  lines << TText::tr("Read: %1, %2 rows%3.")
               .arg(TableFormatName(table.Format), CountText(import.Rows),
                    table.Header.isEmpty() || table.Format == TTableFormat::Json
                        ? QString()
                        : TText::tr(", the first line names the columns"));
  if (!table.ListKey.isEmpty() || !table.OtherLists.isEmpty()) lines << ListLine(table);
  lines << ColumnsReport(import);
  lines << OrderLine(import);
  if (!import.Draws.empty()) {
    lines << TText::tr("Draws read: %1 (%2 … %3).")
                 .arg(CountText(static_cast<int64_t>(import.Draws.size())))
                 .arg(import.Draws.front().front())
                 .arg(import.Draws.back().front());
    lines << TText::tr("First: %1").arg(DrawLine(import.Draws.front(), import.MainBalls));
    lines << TText::tr("Last:  %1").arg(DrawLine(import.Draws.back(), import.MainBalls));
  }
  if (!import.Fault.isEmpty()) lines << import.Fault;
  for (const TImportProblem& problem : import.Problems)
    lines << u"  "_s + (problem.Kind == TImportProblem::Warning
                            ? TText::tr("warning: %1").arg(problem.Text)
                            : problem.Text);
  if (import.UnlistedProblems > 0)
    lines << u"  "_s + TText::tr("… and %1 more.").arg(CountText(import.UnlistedProblems));
  if (import.BadRows > 0)
    lines << TText::tr("Rows not imported: %1.").arg(CountText(import.BadRows));
  return lines;
}
