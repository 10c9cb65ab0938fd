/*
 * Finds ready-made wheels in the library folders and parses the chosen-numbers field into a wheel
 * request. A library file is found by its name "v-k-t-m.txt", but its wheel is taken only when the
 * shape read from it matches the one asked and VerifyWheel proves it. WheelRequest runs three
 * checks in turn: the numbers' syntax, then the balls above the lottery's largest, then the shape.
 * It keeps the first fault found.
 */
#include "engine/wheels/WheelLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/base/NumberList.h"
#include "engine/wheels/WheelVerify.h"

using namespace Qt::StringLiterals;

// The folders in the order LibraryWheel searches them: beside the executable, then under the
// installation prefix, then the build-time source folder when that macro is defined.
QStringList WheelLibraryFolders() {
  const QDir app(QCoreApplication::applicationDirPath());
  QStringList folders = {app.filePath(u"wheels"_s), app.filePath(u"../share/lotrix/wheels"_s)};
#ifdef LOTRIX_SOURCE_WHEELS_DIR
  folders.append(QString::fromUtf8(LOTRIX_SOURCE_WHEELS_DIR));
#endif
  return folders;
}

// The first folder whose file reads, matches and verifies gives the wheel; a bad file in one
// folder only moves the search on to the next.
std::optional<TWheel> LibraryWheel(int v, int k, int t, int m) {
  const QString name = u"%1-%2-%3-%4.txt"_s.arg(v).arg(k).arg(t).arg(m);
  for (const QString& folder : WheelLibraryFolders()) {
    QFile file(QDir(folder).filePath(name));
    // Skips a missing entry, a file over 16 MiB or one that will not open, so that a huge or
    // unreadable file never reaches ReadWheel.
    if (!QFileInfo(file).isFile() || file.size() > (16 << 20) || !file.open(QIODevice::ReadOnly))
      continue;
    const TWheelRead read = ReadWheel(QString::fromUtf8(file.readAll()));
    // The file name alone is not trusted: the wheel's own V, K, T, M must match those asked, and
    // the full verification must hold.
    if (read.Wheel && read.Wheel->V == v && read.Wheel->K == k && read.Wheel->T == t &&
        read.Wheel->M == m && VerifyWheel(*read.Wheel).Holds)
      return read.Wheel;
  }
  return std::nullopt;
}

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Wheels)
};

}  // namespace

TWheelNumbers ParseWheelNumbers(QStringView text) {
  TWheelNumbers parsed;
  // On a bad piece the fault names it, and Numbers stays empty, so no partial list is ever
  // returned.
  if (const QString bad = BadBallListPiece(text, kMaxWheelBall); !bad.isEmpty()) {
    parsed.Fault = TText::tr(
                       "The chosen numbers hold \"%1\": give whole numbers 1 … %2 parted by blanks "
                       "or commas, and ranges as \"1 .. 10\".")
                       .arg(bad)
                       .arg(kMaxWheelBall);
    return parsed;
  }
  bool cut = false;
  parsed.Numbers = ParseNumberList(text, &cut, kMaxWheelBall);
  return parsed;
}

iArray WheelNumbers(QStringView text) { return ParseWheelNumbers(text).Numbers; }

QString WheelNumbersAboveFault(const iArray& numbers, int maxBall) {
  if (maxBall <= 0) return {};
  QStringList above;
  for (const int32_t n : numbers)
    if (n > maxBall) above << QString::number(n);
  if (above.isEmpty()) return {};
  return TText::tr("The chosen numbers %1 are above %2, the lottery's largest ball.", nullptr,
                   static_cast<int>(above.size()))
      .arg(above.join(u' '))
      .arg(maxBall);
}

TWheelRequest WheelRequest(QStringView numbers, int k, int t, int m, int maxBall) {
  TWheelNumbers parsed = ParseWheelNumbers(numbers);
  // m ≤ 0 means "t if t": for t = 3 and m = 0, M becomes 3.
  TWheelRequest request{std::move(parsed.Numbers), k, t, m > 0 ? m : t, std::move(parsed.Fault)};
  // Each later check runs only when the earlier ones found nothing, so the fault shown is the
  // first one met.
  if (request.Fault.isEmpty()) request.Fault = WheelNumbersAboveFault(request.Numbers, maxBall);
  if (request.Fault.isEmpty()) request.Fault = WheelShapeFault(request.V(), k, t, request.M);
  return request;
}
