#pragma once
// Runs the real lotrix-cli (or another program) as a script would: in the C locale, so that
// decimals and system messages do not depend on the machine, but with the messages' locale the
// tests pin (TestLocale.h: Russian, the language of a run without --lang); in a working folder of
// its own, removed afterwards, so that a relative name it writes never lands beside the sources;
// with a private runtime folder, as a desktop session has one (a PDF's GUI module looks for it).
// The settings are the test process's own (tests/main.cpp) unless the environment names others.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct TCliRun {
  int Code = -1;
  QString Out, Err;
  QStringList Written;  // the files the run left in its working folder
  QStringList Lines() const { return Out.split(u'\n'); }
};

// `environment`: "NAME=value" entries set for the run, over the ones above.
inline TCliRun RunProgram(const QString& program, const QStringList& arguments,
                          const QStringList& environment = {}) {
  const QTemporaryDir work;
  const QTemporaryDir runtime;  // made owner-only, as a runtime folder must be
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.remove(QStringLiteral("LC_ALL"));
  variables.remove(QStringLiteral("LANGUAGE"));
  variables.insert(QStringLiteral("LANG"), QStringLiteral("C"));
  variables.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("ru_RU.UTF-8"));
  variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  for (const QString& entry : environment)
    variables.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
  QProcess process;
  process.setProcessEnvironment(variables);
  process.setWorkingDirectory(work.path());
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) process.kill();
  process.waitForFinished();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError()),
          QDir(work.path()).entryList(QDir::Files | QDir::Hidden)};
}

inline TCliRun RunCli(const QStringList& arguments, const QStringList& environment = {}) {
  return RunProgram(QString::fromUtf8(LOTRIX_CLI_PATH), arguments, environment);
}

// A file of a test's folder holding `bytes`: its path (empty when it could not be written).
inline QString WriteTestFile(const QTemporaryDir& dir, const QString& name,
                             const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::WriteOnly) ||
      file.write(bytes) != bytes.size())
    return {};
  return file.fileName();
}

// A bundled example by its file name.
inline QString Example(const QString& name) {
  return QString::fromUtf8(LOTRIX_EXAMPLES_DIR) + u'/' + name;
}
