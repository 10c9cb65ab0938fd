#include "engine/lottery/DrawDates.h"

#include <QFile>
#include <QSaveFile>
#include <iterator>

#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

QString DrawDatesPath(const QString& history) { return history + u".dates.csv"_s; }

TDrawDates ReadDrawDates(const QString& history) {
  TDrawDates dates;
  QFile file(DrawDatesPath(history));
  if (!file.open(QIODevice::ReadOnly)) return dates;
  // A line is at most "999999999,yyyy-MM-dd"; as many lines as a history holds draws.
  while (!file.atEnd() && std::ssize(dates) < kMaxDrawRows) {
    const QByteArray line = file.readLine(64).trimmed();
    const qsizetype comma = line.indexOf(',');
    bool number = false;
    const int draw = line.left(comma).toInt(&number);
    const QDate date = QDate::fromString(QString::fromLatin1(line.mid(comma + 1)), Qt::ISODate);
    if (comma > 0 && number && draw > 0 && date.isValid()) dates.emplace(draw, date);
  }
  return dates;
}

bool AddDrawDates(const QString& history, const TDrawDates& dates) {
  TDrawDates all = ReadDrawDates(history);
  const size_t known = all.size();
  all.insert(dates.begin(), dates.end());  // a draw's known date is kept
  if (all.size() == known) return true;
  QSaveFile file(DrawDatesPath(history));
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray text = "draw,date\n";
  for (const auto& [draw, date] : all)
    text += QByteArray::number(draw) + ',' + date.toString(Qt::ISODate).toLatin1() + '\n';
  file.write(text);
  return file.commit();
}
