#include "Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString GoldenPath(const QString& name) {
  return QString::fromUtf8(LOTRIX_TEST_DATA_DIR) + u"/golden/" + name + u".txt";
}

bool ReadText(const QString& path, QString& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  text = QString::fromUtf8(file.readAll());
  return true;
}

bool WriteText(const QString& path, const QString& text) {
  QSaveFile file(path);
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(text.toUtf8()) == text.toUtf8().size() && file.commit();
}

// A line as printed in the diff: quoted, or "(no line)" past the end of its text.
std::string Shown(const QStringList& lines, qsizetype index) {
  if (index >= lines.size()) return "(no line)";
  return '"' + lines[index].toStdString() + '"';
}

// The first line where the two texts part, both versions of it (quoted, so that trailing
// spaces show), or the last line end that only one of them has.
std::string Difference(const QString& expected, const QString& actual) {
  if (expected + u'\n' == actual) return "the golden file lacks the last line end\n";
  if (actual + u'\n' == expected) return "the actual text lacks the last line end\n";
  const QStringList want = expected.split(u'\n');
  const QStringList got = actual.split(u'\n');
  qsizetype line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  return "first difference at line " + std::to_string(line + 1) +
         ":\n  expected: " + Shown(want, line) + "\n  actual:   " + Shown(got, line) + '\n';
}

}  // namespace

testing::AssertionResult MatchesGolden(const QString& name, const QString& actual) {
  const QString path = GoldenPath(name);
  QString expected;
  const bool found = ReadText(path, expected);
  if (found && expected == actual) return testing::AssertionSuccess();

  testing::AssertionResult failure = testing::AssertionFailure();
  if (found)
    failure << Difference(expected, actual);
  else
    failure << "no golden file\n";
  failure << "golden file: " << path.toStdString() << '\n';
  if (qEnvironmentVariable("LOTRIX_UPDATE_GOLDEN") != u"1") {
    failure << "LOTRIX_UPDATE_GOLDEN=1 rewrites it with the actual text";
  } else if (WriteText(path, actual)) {
    failure << "rewritten with the actual text: review the change (git diff) and run again";
  } else {
    failure << "could not be rewritten";
  }
  return failure;
}

testing::AssertionResult MatchesGolden(const QString& name, const QStringList& actualLines) {
  QString text;
  for (const QString& line : actualLines) text += line + u'\n';
  return MatchesGolden(name, text);
}

std::string GoldenTestName(const QString& caseName) {
  QString name;
  for (const QString& word : caseName.split(u'-', Qt::SkipEmptyParts))
    name += word.left(1).toUpper() + word.mid(1);
  return name.toStdString();
}
