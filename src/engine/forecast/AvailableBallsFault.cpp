/*
 * Splits the text at runs of whitespace, commas or semicolons and checks the pieces in order,
 * returning the first fault as a translated message. The range test comes before the digit test,
 * so "1-40" gets the range message rather than "not a ball number". Repeated balls collapse in a
 * set, so "3 3 3" counts as one ball against ballsInDraw.
 */
#include "engine/forecast/AvailableBallsFault.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <set>

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(AvailableBalls)
};

}  // namespace

std::optional<QString> AvailableBallsFault(const QString& text, int maxBall, int ballsInDraw) {
  static const QRegularExpression separators(u"[\\s,;]+"_s);
  // Optional digits, then two or more dots or one dash or ellipsis, then optional digits: "1..40",
  // "5-" and "-5" all match.
  static const QRegularExpression range(u"^\\d*(\\.\\.+|[-–—…])\\d*$"_s);
  const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
  if (pieces.isEmpty()) return std::nullopt;  // every ball
  std::set<int> balls;
  for (const QString& piece : pieces) {
    if (range.match(piece).hasMatch())
      return TText::tr("\"%1\": list the balls one by one (\"1 2 3\"), not as a range").arg(piece);
    bool number = false;
    const int ball = piece.toInt(&number);
    // toInt alone would take a leading plus sign; this test refuses it, and an all-digit piece too
    // long for int fails toInt and gets the out-of-game message.
    const bool digits = std::ranges::all_of(piece, [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits) return TText::tr("\"%1\" is not a ball number").arg(piece);
    if (!number || ball < 1 || ball > maxBall)
      return TText::tr("%1 is not a ball of this game (1 … %2)").arg(piece).arg(maxBall);
    balls.insert(ball);
  }
  if (static_cast<int>(balls.size()) < ballsInDraw)
    return TText::tr("%n balls listed, fewer than the %1 of a combination", nullptr,
                     static_cast<int>(balls.size()))
        .arg(ballsInDraw);
  return std::nullopt;
}
