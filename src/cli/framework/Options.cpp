#include "cli/framework/Options.h"

using namespace Qt::StringLiterals;

bool ReadStrict(const QCommandLineParser& parser, const QString& command, const QString& name,
                TSpinBounds bounds, int& value) {
  value = bounds.Default;
  if (!parser.isSet(name)) return true;
  bool number = false;
  const QString given = parser.value(name).trimmed();
  const qlonglong read = given.toLongLong(&number);
  if (!number) {
    Err() << TCli::tr("lotrix-cli: --%1 needs a whole number, not \"%2\"").arg(name, given) << '\n'
          << Qt::flush;
    return false;
  }
  if (read < bounds.Min || read > bounds.Max) {
    Err() << TCli::tr("lotrix-cli %1: --%2 %3 is outside %4..%5")
                 .arg(command, name, given)
                 .arg(bounds.Min)
                 .arg(bounds.Max)
          << '\n'
          << Qt::flush;
    return false;
  }
  value = static_cast<int>(read);
  return true;
}

QString SpotsHelp() {
  return TCli::tr(
      "k: keno tickets of k balls, 1..min(20, K), judged against the K balls of each "
      "draw (hits 0 … k) beside the counts chance alone gives (default: tickets as "
      "before).");
}
