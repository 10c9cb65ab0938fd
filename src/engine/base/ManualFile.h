#pragma once
// The user guide's file name in a language, as the build names it (src/CMakeLists.txt): the
// Russian guide for Russian, the English one for any other language.

#include <QString>

#include "engine/base/Language.h"

inline QString ManualFileName(TLanguage language) {
  return QString::fromUtf16(language == TLanguage::Russian ? u"Lotrix. Описание.pdf"
                                                           : u"Lotrix. Manual.pdf");
}
