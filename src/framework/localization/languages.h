#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/language.h"
#include "framework/runtime/safe_event.h"

/// Which languages there are, and which one the player gets.
namespace Klemo::Languages {

inline constexpr char settings_lang_pref[] = "CurrentLanguage";

SafeEvent<Language>& OnLangChange();

const std::vector<Language>& available_languages();
bool IsAvailable(Language lang);
/// The place among the languages that ship with the game and are never downloaded, or -1.
int IndexOfLocalStorage(Language lang);
inline bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

Language GetLanguage();
std::string GetLanguageName();
void SetLanguage(Language lang);
/// Does nothing unless `lname` is exactly the name of an available language.
void SetLanguageByName(std::string_view lname);
void SaveSetting(Language lang);

/// The one to fall back to: English, or else the first that is available.
Language GetMainLanguage();
Language GetNextLanguage();
/// The saved choice, or else the device's language. With `checkAvailable`, the nearest available one.
Language DetectLanguage(bool checkAvailable);
/// The language that stands in for one that is seldom available.
Language GetOverrideLanguage(Language target);

Language GetOSLanguage();
/// `GetOSLanguage`, with a line in the log.
Language GetSystemLanguage();
bool IsMuslim();
/// Turns decimal points into commas on a device whose language writes them so.
std::string WithDecimalSeparator(std::string_view numbers);
/// Folds the name of a device language into that of a supported one.
std::string FinlterNotSupported(const std::string& target);

}  // namespace Klemo::Languages
