#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/localization/localization_storage.h"
#include "framework/localization/localization_text.h"

/// The texts and sounds of the current language.
namespace Klemo::LocalizationManager {

using Localization::LocalizationStorage;
using Localization::LocalizationText;

/// Installs the storage, and has it load `target`, or detect a language if that is `None`.
void Initialize(std::shared_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
/// Null before `Initialize`.
std::shared_ptr<LocalizationStorage>& storage();

Language GetLanguage();
void SetLanguage(Language lang);
/// Raised when the language's sounds are ready. Its texts may still be on their way.
SafeEvent<Language>& OnLanguageLoaded();
/// Raised when a text table has arrived.
SafeEvent<Language>& OnTextLoaded();

/// A missing key gives `defValue`; see `LocalizationText::Get` for an empty one.
std::string GetString(std::string_view key, std::string_view defValue = LocalizationText::empty);
/// The table in use. It stays until another has arrived.
std::optional<LocalizationText>& localization_text();
Language loaded_text_lang();
void InitLanguageText(Language lang);
void ResultLoadTextHandler(std::optional<LocalizationText> result, bool successfully, Language lang);
std::string FileExtension(TextFormat format);

/// The current language's clip of that name, or else the one that needs no language. Null if neither exists.
LocalizationStorage::Clip GetSound(std::string_view name);
void AddSound(LocalizationStorage::Clip clip, bool multilanguage);

}  // namespace Klemo::LocalizationManager

namespace Klemo::Audio::LanguageAudio {

inline auto GetSoundByName(std::string_view name, bool /*multilanguage*/) {
  return LocalizationManager::GetSound(name);
}

}  // namespace Klemo::Audio::LanguageAudio
