#pragma once
// What every lotrix-cli command takes beside its own options: --lang, --format and --quiet.
//
// One run speaks one language: the one --lang names, else the system's (LanguageOfEnvironment:
// English unless the locale is Russian or German). It governs every text that has two forms alike
// (the engine's messages and reports, lotrix-cli's own texts, Qt's words) and is installed before
// anything is read or said, so that a --lang given after other options governs their messages too.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "engine/base/Language.h"

// The language a run's arguments ask for: the last "--lang L" or "--lang=L" with a known L
// (before a "--"), else the system's. Read before the command's parser is even made (its
// texts are in the language), it takes "--lang" for the option wherever it stands.
TLanguage LanguageOfRun(const QStringList& arguments);
// Every catalog in that language: the engine's, lotrix-cli's own and Qt's.
void SpeakLanguage(TLanguage language);
// The help of --lang.
QString LanguageHelp();

// Whether the run was given --quiet: no progress bar, announcement or notice of success on
// stderr. Its help:
bool QuietRun();
QString QuietHelp();

// The common options the command has not declared (`declared`: the names of its own), added
// to its parser: their usage, to follow the command's own ("" when it declares all three), and
// whether the --format is this one, of text only (a command's own --format has its formats).
struct TCommonOptions {
  QString Usage;
  bool TextOnly = false;
};
TCommonOptions AddCommonOptions(QCommandLineParser& parser, const QStringList& declared);
// After parsing: the values checked (a bad one said, false) and --quiet noted.
bool CheckCommonOptions(const QCommandLineParser& parser, const TCommonOptions& added);
