#pragma once

#include <string>

#include "framework/localization/language.h"
#include "platform/scene/component.h"

namespace Klemo::Localization {

/// Keeps the text on its node in the current language, for as long as it is active.
class LocalizedText : public Component {
 public:
  virtual void Refresh(Language any_lang = Language::None) = 0;

 private:
  void OnActive() override;
  void OnInactive() override;
};

/// Shows the text of a key. While the table lacks the key, it shows the text that the scene gave it.
class LanguageTextKey final : public LocalizedText {
 public:
  explicit LanguageTextKey(std::string key = {}) : text_key(std::move(key)) {}

  void Refresh(Language any_lang = Language::None) override;

  std::string text_key;
  std::string defaultValue;
};

/// The older form of `LanguageTextKey`, for one of a few well-known keys.
class LanguageText final : public LocalizedText {
 public:
  enum class AliasNames { play_btn };

  void Refresh(Language any_lang = Language::None) override;

  AliasNames alias = AliasNames::play_btn;
};

EnumNames<LanguageText::AliasNames> NamesOf(LanguageText::AliasNames);

}  // namespace Klemo::Localization

namespace Klemo::Linker {
using LanguageTextKey = Localization::LanguageTextKey;
}
