#pragma once

#include "framework/localization/languages.h"

namespace Klemo {

/// One of the framework's own texts, which must be readable before any text table has arrived.
inline const char* FixedText(const char* english, const char* russian) {
  return Languages::GetLanguage() == Language::Russian ? russian : english;
}

}  // namespace Klemo
