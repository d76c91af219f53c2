/*
 * Works out the player's language from the saved preference, the device, and the project's list in
 * `KlemoSettings`; `DetectLanguage` weighs the three in that order. The language in use is kept by
 * `LocalizationManager`, to which the getters and `SetLanguage` forward. `IsMuslim` and
 * `WithDecimalSeparator` go by the device's language instead, whatever the player has chosen.
 */
#include "framework/localization/languages.h"

#include <algorithm>

#include "framework/localization/localization_manager.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/settings/klemo_settings.h"
#include "platform/ports/device.h"
#include "platform/ports/java.h"
#include "platform/ports/preferences.h"

namespace Klemo::Languages {
namespace {

/// The number of a device language that the platform cannot name. It names no language.
constexpr Language kUnknown{42};

// Asks for the language's name in US English, because `ParseEnum` compares it with English names:
// a German phone must answer "German" and not "Deutsch". A name without a match and a Java
// exception both give English.
Language AskJavaLocale() {
  try {
    const JavaRef locale = Java::Class("java/util/Locale");
    const auto name = locale->Call<JavaRef>("getDefault")
                          ->Call<std::string>("getDisplayLanguage", locale->Get<JavaRef>("US"));
    return ParseEnum<Language>(name).value_or(Language::English);
  } catch (const JavaException&) {
    return Language::English;
  }
}

}  // namespace

SafeEvent<Language>& OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }

const std::vector<Language>& available_languages() { return KlemoSettings::settings().available_languages; }
bool IsAvailable(Language lang) { return std::ranges::count(available_languages(), lang) > 0; }

int IndexOfLocalStorage(Language lang) {
  const std::vector<Language>& local = KlemoSettings::settings().localized_local_storage;
  const auto found = std::ranges::find(local, lang);
  // `None` gives -1 even if the list holds it.
  return lang == Language::None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

Language GetLanguage() { return LocalizationManager::GetLanguage(); }
std::string GetLanguageName() { return NameOf(GetLanguage()); }

void SetLanguage(Language lang) {
  KlemoDebug::Localization.Log("SetLanguage: {}", NameOf(lang));
  LocalizationManager::SetLanguage(lang);
}

void SetLanguageByName(std::string_view lname) {
  for (const Language lang : available_languages()) {
    if (NameOf(lang) == lname) return SetLanguage(lang);
  }
}

void SaveSetting(Language lang) {
  Preferences::SetInt(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

Language GetMainLanguage() {
  // The test for an empty list comes first and keeps `front()` from being called on one. A list of
  // Russian and Turkish gives Russian.
  return available_languages().empty() || IsAvailable(Language::English) ? Language::English
                                                                         : available_languages().front();
}

Language GetNextLanguage() {
  const Language current = GetLanguage();
  const std::vector<Language>& all = available_languages();
  const auto found = std::ranges::find(all, current);
  // Wraps round: with three languages, the last gives (2 + 1) % 3 = 0, the first. A current
  // language outside the list is returned unchanged. That covers the empty list too, so the
  // division is never by zero.
  return found == all.end() ? current : all[(found - all.begin() + 1) % all.size()];
}

Language DetectLanguage(bool checkAvailable) {
  const Language saved{Preferences::GetInt(settings_lang_pref)};
  // A saved language that the project no longer offers is passed over, even when `checkAvailable`
  // is false.
  if (saved != Language::None && IsAvailable(saved)) return saved;
  const Language device = GetSystemLanguage();
  // Without the check the result may be a language that the project lacks, or even `None` or
  // `kUnknown`.
  if (!checkAvailable || IsAvailable(device)) return device;
  // A Ukrainian device gets Russian if the project has it but not Ukrainian, and the main language
  // if it has neither.
  const Language stand_in = GetOverrideLanguage(device);
  return IsAvailable(stand_in) ? stand_in : GetMainLanguage();
}

Language GetOverrideLanguage(Language target) {
  using enum Language;
  return target == Belarusian || target == Latvian || target == Lithuanian || target == Ukrainian ? Russian
                                                                                                  : target;
}

Language GetOSLanguage() {
  const DeviceFacts& device = Device::facts();
  // `kUnknown` means that the platform gave no name; `None` below means that it gave one that
  // matches no `Language`.
  if (device.language == "Unknown")
    return device.platform == RuntimePlatform::Android ? AskJavaLocale() : kUnknown;
  return ParseEnum<Language>(FinlterNotSupported(device.language)).value_or(Language::None);
}

Language GetSystemLanguage() {
  const Language lang = GetOSLanguage();
  KlemoDebug::Localization.Log("Device language is {}", NameOf(lang));
  return lang;
}

bool IsMuslim() {
  using enum Language;
  const Language lang = GetOSLanguage();
  return lang == Arabic || lang == Indonesian || lang == Turkish || lang == Kazakh;
}

std::string WithDecimalSeparator(std::string_view numbers) {
  using enum Language;
  // These keep the point, as does a device whose language was not recognized. Any other gets
  // commas, so "3.14" becomes "3,14" on a Russian device. Every point in the text is replaced, not
  // just those between digits.
  constexpr Language kWithPoint[] = {None,   kUnknown, Arabic,   Chinese, English,   Filipino,
                                     Hebrew, Hindi,    Japanese, Korean,  Taiwanese, Thai};
  return std::ranges::count(kWithPoint, GetOSLanguage()) > 0 ? std::string(numbers)
                                                             : ReplaceAll(numbers, ".", ",");
}

std::string FinlterNotSupported(const std::string& target) {
  if (target == "Catalan") return "Spanish";
  if (target == "ChineseSimplified" || target == "ChineseTraditional") return "Chinese";
  return target;
}

}  // namespace Klemo::Languages
