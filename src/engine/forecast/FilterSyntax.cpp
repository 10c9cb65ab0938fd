/*
 * Parses the filter fields' texts and puts them in normal form: number lists through
 * ParseNumberList with ranges capped at kMaxRangeValue, a first/last field split at slashes into
 * one list per part, and three-character win codes. The Read…Edit functions overwrite the field
 * with its normal form. NumberFieldFault explains a refused text using BadNumberListPiece; two
 * further functions return translated messages in the Forecast context.
 */
#include "engine/forecast/FilterSyntax.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

iArray ReadNumberListEdit(QString& field, bool* rangeCut) {
  // The same string is passed as the text to read and as the place for its normal form.
  return ParseNumberList(field, rangeCut, kMaxRangeValue, &field);
}

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Forecast)
};

}  // namespace

QString NumberFieldFault(QStringView text, bool slashes) {
  const QList<QStringView> parts = slashes ? text.split(u'/') : QList<QStringView>{text};
  QString bad;
  bool number = false;
  // Only the first bad piece across all parts is kept, while `number` records whether any part
  // holds a digit at all.
  for (const QStringView part : parts) {
    if (bad.isEmpty()) bad = BadNumberListPiece(part);
    number = number || std::ranges::any_of(part, [](QChar c) { return c >= u'0' && c <= u'9'; });
  }
  // The size check makes an empty `bad` report no digit.
  const auto digit = [&](qsizetype i) {
    return bad.size() > i && bad[i] >= u'0' && bad[i] <= u'9';
  };
  // Example: "-3" gets the second message, "banana" the third, and a text of spaces only the
  // fourth.
  if (digit(0)) return TText::tr("%1 is too large a number (at most 2147483647).").arg(bad);
  if (bad.startsWith(u'-') && digit(1))
    return TText::tr("\"%1\": the numbers here are 0 or more.").arg(bad);
  if (!bad.isEmpty())
    return TText::tr("\"%1\" is no number: write numbers and ranges such as \"2 5 .. 9\".")
        .arg(bad);
  if (!number)
    return TText::tr("it holds no number: write numbers and ranges such as \"2 5 .. 9\".");
  return {};
}

iArray2D ReadFirstLastEdit(QString& field, bool* rangeCut) {
  iArray2D rows;
  QStringList texts;
  qsizetype start = 0;
  while (true) {
    const qsizetype slash = field.indexOf(u'/', start);
    // Each slice keeps its slash. An empty field still gives one row, and "5 /" gives a second row
    // parsed from empty text.
    const qsizetype end = slash < 0 ? field.size() : slash + 1;
    texts.append(QString());
    rows.push_back(ParseNumberList(QStringView(field).mid(start, end - start), rangeCut,
                                   kMaxRangeValue, &texts.back()));
    if (slash < 0) break;
    start = end;
  }
  // The parts' normal forms are joined with " / ", e.g. rows from "1 .. 3/30".
  field = texts.join(u" / "_s);
  return rows;
}

iArray ParseWinCode(QStringView token) {
  // Only the first three characters count. "2X1" gives {2, -1, 1}, "21" gives {2, 1, -1}, and
  // longer tokens are cut.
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
    // -1 is written back as X, so "212 0xx" becomes "212  0XX  ", with two spaces after every code
    // including the last.
    for (int32_t digit : codes.back()) normal += digit < 0 ? u"X"_s : QString::number(digit);
    normal += u"  "_s;
  }
  field = normal;
  return codes;
}

QString FewAvailableBallsMessage(const iArray& available, int ballsInDraw) {
  QStringList balls;
  for (const int32_t ball : available) balls << QString::number(ball);
  // Lists every available ball by number, alongside their count and the size of a draw.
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
