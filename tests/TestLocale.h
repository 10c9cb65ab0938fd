#pragma once
// A first start and lotrix-cli without --lang speak the environment's language
// (LanguageOfEnvironment). The tests pin it, so that none depends on the machine's own locale:
// messages in Russian (LC_MESSAGES, which the program reads; no LANGUAGE list), everything else
// in the C locale (LANG), which decimals and system messages follow. A test of other
// environments passes its own to the call or the process.

#include <QtGlobal>

inline void PinTestLocale() {
  qunsetenv("LC_ALL");
  qunsetenv("LANGUAGE");
  qunsetenv("LC_NUMERIC");
  qputenv("LANG", "C.UTF-8");
  qputenv("LC_MESSAGES", "ru_RU.UTF-8");
}
