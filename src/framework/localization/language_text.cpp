/*
 * The components here put a localized string on their node's text. While one is active, it redraws
 * whenever a language is announced or a table arrives, and the redraw reads through
 * `LocalizationManager::GetString`.
 */
#include "framework/localization/language_text.h"

#include "framework/localization/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace Klemo::Localization {

void LocalizedText::OnActive() {
  // Changes made while the component was inactive went unheard, so it catches up at once.
  Refresh();
  LocalizationManager::OnLanguageLoaded() += {this, &LocalizedText::Refresh};
  // A table that has to be downloaded arrives after its language was announced.
  LocalizationManager::OnTextLoaded() += {this, &LocalizedText::Refresh};
}

void LocalizedText::OnInactive() {
  LocalizationManager::OnLanguageLoaded() -= {this, &LocalizedText::Refresh};
  LocalizationManager::OnTextLoaded() -= {this, &LocalizedText::Refresh};
}

void LanguageTextKey::Refresh(Language) {
  std::string& shown = node().Get<Text>()->text;
  // Taken before the first overwrite. Otherwise a later refresh could mistake an earlier
  // translation for the fallback.
  if (defaultValue.empty()) defaultValue = shown;
  shown = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Refresh(Language) {
  node().Get<Text>()->text = LocalizationManager::GetString(NameOf(alias));
}

EnumNames<LanguageText::AliasNames> NamesOf(LanguageText::AliasNames) {
  static constexpr EnumName<LanguageText::AliasNames> kNames[] = {
      {LanguageText::AliasNames::play_btn, "play_btn"}};
  return kNames;
}

}  // namespace Klemo::Localization
