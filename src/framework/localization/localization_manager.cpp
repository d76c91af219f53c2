/*
 * Holds the texts and the sound storage of the current language in one static `Manager`.
 * `SetLanguage` passes a choice to the storage, which comes back to `InitLanguageText` once its
 * sounds are in. That starts a `LoadableLangText`, whose result ends in `ResultLoadTextHandler`,
 * where the table is replaced and `OnTextLoaded` raised. Before `Initialize`, `SetLanguage` does
 * nothing, and `GetSound` and `AddSound` log an error.
 */
#include "framework/localization/localization_manager.h"

#include "framework/localization/loadable_lang_text.h"
#include "framework/log/klemo_debug.h"
#include "framework/settings/klemo_settings.h"

namespace Klemo::LocalizationManager {
namespace {

struct Manager {
  std::shared_ptr<LocalizationStorage> storage;
  std::optional<LocalizationText> localization_text;
  /// The language whose table was asked for last.
  Language wanted_text_lang = Language::None;
  SafeEvent<Language> text_loaded;
};

Manager& TheManager() { return Static<Manager>::Get(); }

void LogTooEarly(std::string_view attempt, std::string_view name) {
  KlemoDebug::Localization.Error(
      "You try to {} [{}] early. Resources are still being analyzed. Everything should be ready during the "
      "transition from the initialization scene.",
      attempt, name);
}

/// A slow download must not replace the table of a language that was chosen after it began.
void AcceptIfStillWanted(std::optional<LocalizationText> result, bool successfully, Language lang) {
  // Late failures are dropped too, so an abandoned language does not set off the fallback to the
  // main one.
  if (lang == TheManager().wanted_text_lang) ResultLoadTextHandler(std::move(result), successfully, lang);
}

}  // namespace

void Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target) {
  // Installed before the language is loaded, because listeners that hear the announcement may call
  // `GetLanguage`, which reads the storage.
  storage() = std::move(storage_handler);
  if (target == Language::None) {
    storage()->InitLanguage();
  } else {
    storage()->InitLanguage(target);
  }
}

std::shared_ptr<LocalizationStorage>& storage() { return TheManager().storage; }

Language GetLanguage() { return storage() ? storage()->GetLoadedLang() : Languages::DetectLanguage(false); }

void SetLanguage(Language lang) {
  if (storage()) storage()->InitLanguage(lang);
}

SafeEvent<Language>& OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }
SafeEvent<Language>& OnTextLoaded() { return TheManager().text_loaded; }

std::string GetString(std::string_view key, std::string_view defValue) {
  if (localization_text()) return localization_text()->Get(key, defValue);
  // With the format `none` no table is ever requested, so the default is the normal answer and not
  // an error.
  if (KlemoSettings::settings().locale_text_format != TextFormat::none) LogTooEarly("get the string", key);
  return std::string(defValue);
}

std::optional<LocalizationText>& localization_text() { return TheManager().localization_text; }
Language loaded_text_lang() {
  return localization_text() ? localization_text()->loaded_lang : Language::None;
}

void InitLanguageText(Language lang) {
  const KlemoSettingsData& settings = KlemoSettings::settings();
  // Recorded even if the next line returns. Say Russian is loaded and Turkish is on its way: going
  // back to Russian loads nothing, but the Turkish table is now unwanted and will be dropped on
  // arrival.
  TheManager().wanted_text_lang = lang;
  if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
  std::make_shared<Localization::LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                   &AcceptIfStillWanted, lang)
      ->LoadOnZeroScene();
}

void ResultLoadTextHandler(std::optional<LocalizationText> result, bool successfully, Language lang) {
  if (successfully && result) {
    result->loaded_lang = lang;
    // The table must be in place before the event, because listeners such as `LocalizedText` call
    // `GetString` from it.
    localization_text() = std::move(result);
    OnTextLoaded().Invoke(lang);
    return;
  }
  // Falls back to the main language, which also becomes the wanted one, so its table will be
  // accepted. If the main language itself fails, the chain ends here instead of retrying for ever.
  // The old table stays in use meanwhile.
  if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
  KlemoDebug::Localization.Warning("Text file for {} not found !", NameOf(lang));
}

std::string FileExtension(TextFormat format) {
  if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
  if (format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot) return ".xml";
  return {};
}

LocalizationStorage::Clip GetSound(std::string_view name) {
  LocalizationStorage::Clip clip;
  if (!storage()) {
    LogTooEarly("get the AudioClip", name);
  } else if (!storage()->TryGetSoundLang(name, clip) && !storage()->TryGetSoundNonLang(name, clip)) {
    KlemoDebug::Localization.Error("Sound [{}] not found!", name);
  }
  return clip;
}

void AddSound(LocalizationStorage::Clip clip, bool multilanguage) {
  // Must come before the storage check, which reads the clip's name for its message.
  if (!clip) return KlemoDebug::Localization.Error("You try to add the NULL AudioClip");
  if (!storage()) return LogTooEarly("add the AudioClip", clip->name);
  LocalizationStorage::AddSound(std::move(clip),
                                multilanguage ? storage()->language_sounds : storage()->nonlanguage_sounds);
}

}  // namespace Klemo::LocalizationManager
