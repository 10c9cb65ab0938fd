#include "engine/forecast/FilterSyntax.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

iArray ReadNumberListEdit(QString& field, bool* rangeCut) {
  return ParseNumberList(field, rangeCut, kMaxRangeValue, &field);
}

iArray2D ReadFirstLastEdit(QString& field, bool* rangeCut) {
  iArray2D rows;
  QStringList texts;
  qsizetype start = 0;
  while (true) {
    const qsizetype slash = field.indexOf(u'/', start);
    const qsizetype end = slash < 0 ? field.size() : slash + 1;
    texts.append(QString());
    rows.push_back(ParseNumberList(QStringView(field).mid(start, end - start), rangeCut,
                                   kMaxRangeValue, &texts.back()));
    if (slash < 0) break;
    start = end;
  }
  field = texts.join(u" /"_s);  // each list starts with its space: " 1 .. 10 / 25 .. 36"
  return rows;
}

iArray ParseWinCode(QStringView token) {
  iArray code(3, -1);
  for (qsizetype i = 0; i < 3 && i < token.size(); ++i) {
    const char16_t c = token[i].unicode();
    if (c >= u'0' && c <= u'9') At(code, i) = c - u'0';
  }
  return code;
}

iArray2D ReadWinCodeEdit(QString& field) {
  iArray2D codes;
  QString normal;
  for (QStringView token : QStringView(field).split(u' ', Qt::SkipEmptyParts)) {
    codes.push_back(ParseWinCode(token));
    if (!normal.isEmpty()) normal += u"  "_s;
    for (int32_t digit : codes.back()) normal += digit < 0 ? u"X"_s : QString::number(digit);
  }
  field = normal;
  return codes;
}

QString FewAvailableBallsMessage(const iArray& available, int ballsInDraw) {
  QStringList balls;
  for (const int32_t ball : available) balls << QString::number(ball);
  return QCoreApplication::translate("Forecast",
                                     "%1 available balls (%2): fewer than the %3 of a draw — list "
                                     "every ball; this field reads no ranges")
      .arg(QString::number(available.size()), balls.join(u", "_s), QString::number(ballsInDraw));
}

QString RangeCutMessage() {
  return QCoreApplication::translate(
      "Forecast",
      "Ranges in the filter fields are cut at 99999:\rlarger values never occur in a forecast.");
}
