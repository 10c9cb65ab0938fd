#pragma once
// A call in a language: the engine writes through the installed translator, so a test of both
// languages runs the same call in each, In(u"rus"_s, [&] { return Message(...); }).

#include <QString>
#include <utility>

#include "engine/base/Language.h"

template <typename F>
auto In(TLanguage language, F&& call) -> decltype(call()) {
  const TLanguageScope scope(language);
  return std::forward<F>(call)();
}
// "rus" or "eng", as the settings spell it.
template <typename F>
auto In(const QString& language, F&& call) -> decltype(call()) {
  return In(LanguageOfSetting(language), std::forward<F>(call));
}
// true: Russian.
template <typename F>
auto In(bool russian, F&& call) -> decltype(call()) {
  return In(russian ? TLanguage::Russian : TLanguage::English, std::forward<F>(call));
}

// The languages of a report's golden files: "<case>.txt" in Russian, its twins "<case>-en.txt"
// in English and "<case>-de.txt" in German, each with the decimal sign its window writes (the
// Russian reports keep the point their form fixes).
struct TGoldenLanguage {
  TLanguage Language;
  QString Suffix;
  QChar Decimal;
};
inline const TGoldenLanguage kGoldenLanguages[] = {
    {TLanguage::Russian, QString(), u'.'},
    {TLanguage::English, QStringLiteral("-en"), u'.'},
    {TLanguage::German, QStringLiteral("-de"), u','}};
