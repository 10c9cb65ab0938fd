#include "engine/document/PaneTable.h"

using namespace Qt::StringLiterals;

QStringList BallHeads(int mainBalls, int secondBalls) {
  QStringList heads;
  for (int i = 1; i <= mainBalls; ++i) heads.append(QString::number(i));
  if (secondBalls == 1) heads.append(u"+"_s);
  for (int i = 1; secondBalls > 1 && i <= secondBalls; ++i) heads.append(u'+' + QString::number(i));
  return heads;
}

TPaneTable TableOfRows(const iArray2D& rows) {
  TPaneTable table;
  table.Rows.reserve(rows.size());
  for (const iArray& row : rows) table.Rows.emplace_back(row.begin(), row.end());
  return table;
}
