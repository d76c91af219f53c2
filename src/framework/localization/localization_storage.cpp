/*
 * Stores clips under lower-case names and carries a change of language through. In
 * `LocalizationResources`, `InitLanguage` checks the language, `InitLanguageSounds` swaps the
 * clips, and `SetReadyLanguage` then requests the texts, saves the choice and raises the event.
 * The event comes last, so its listeners find the new clips in place.
 */
#include "framework/localization/localization_storage.h"

#include <stdexcept>

#include "framework/localization/localization_manager.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/awake_static.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/static.h"

namespace Klemo::Localization {
namespace {

using Clip = LocalizationStorage::Clip;

struct LanguageLoaded {
  SafeEvent<Language> event;
};

bool TryGet(const LocalizationStorage::Sounds& sounds, std::string_view name, Clip& clip) {
  const auto found = sounds.find(ToLower(name));
  // Overwritten on a miss as well, so a clip from an earlier lookup does not linger.
  clip = found == sounds.end() ? nullptr : found->second;
  return clip != nullptr;
}

}  // namespace

SafeEvent<Language>& LocalizationStorage::OnLanguageLoaded() { return Static<LanguageLoaded>::Get().event; }

void LocalizationStorage::AddSound(Clip clip, Sounds& list) {
  // `try_emplace` keeps the clip that is already there: after "Click", a clip named "click" is
  // refused and logged.
  if (list.try_emplace(ToLower(clip->name), clip).second) return;
  KlemoDebug::Localization.Exception(fmt::format("Can't add sound [{}]", clip->name),
                                     std::invalid_argument("A clip of that name has been added already"));
}

Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Clip& clip) const {
  return TryGet(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Clip& clip) const {
  return TryGet(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  loaded_lang = lang;
  // Happens when a language is refused before any has been loaded; there is nothing to announce.
  if (lang == Language::None) return;
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded().Invoke(lang);
}

LocalizationResources::LocalizationResources() {
  for (const Clip& clip : AudioClip::LoadAll(nonlanguage_path)) AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() { InitLanguage(Languages::DetectLanguage(true)); }

void LocalizationResources::InitLanguage(Language required_lang) {
  // Choosing the loaded language again reloads nothing and raises no event.
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
  KlemoDebug::Localization.Error("Language are not available for project {}", NameOf(required_lang));
  // Announces the old language again, so that listeners return to it, and leaves the saved choice
  // alone.
  SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
  const std::string name = NameOf(required_lang);
  KlemoDebug::Localization.Log("Initialization resources for {}", name);
  // Has to precede the loop: `AddSound` refuses a name already present, so clips that both
  // languages share by name would stay in the old one.
  language_sounds.clear();
  for (const Clip& clip : AudioClip::LoadAll(multilanguage_path + name + "/"))
    AddSound(clip, language_sounds);
  SetReadyLanguage(required_lang, true);
}

void InitLocalization::Init() {
  AwakeStatic::Done();
  if (KlemoSettings::settings().asset_bundle_storage_enabled) return;
  LocalizationManager::Initialize(std::make_shared<LocalizationResources>());
}

}  // namespace Klemo::Localization
