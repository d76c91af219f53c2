#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/localization/languages.h"
#include "framework/runtime/safe_event.h"
#include "platform/ports/audio_clip.h"

namespace Klemo::Localization {

/// Holds the clips of the loaded language and those that need no language, by name, ignoring case.
/// It also completes each change of language.
class LocalizationStorage : public Object {
 public:
  using Clip = std::shared_ptr<const AudioClip>;
  using Sounds = std::map<std::string, Clip, std::less<>>;

  static SafeEvent<Language>& OnLanguageLoaded();
  /// A second clip of the same name is refused.
  static void AddSound(Clip clip, Sounds& list);

  /// Detects a language and loads it.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
  virtual bool TryGetSoundLang(std::string_view name, Clip& clip) const;
  /// While there are no such clips at all, every name counts as found, without a clip.
  virtual bool TryGetSoundNonLang(std::string_view name, Clip& clip) const;

  /// Starts loading the language's texts, saves the choice if asked to, and announces the language.
  void SetReadyLanguage(Language lang, bool save);

  Sounds language_sounds;
  Sounds nonlanguage_sounds;

 protected:
  Language loaded_lang = Language::None;
};

/// The storage whose clips ship among the resources.
class LocalizationResources final : public LocalizationStorage {
 public:
  static constexpr char multilanguage_path[] = "Sounds/MultiLanguage/";
  static constexpr char nonlanguage_path[] = "Sounds/NonLanguage/";

  LocalizationResources();

  void InitLanguage() override;
  void InitLanguage(Language required_lang) override;

 private:
  void InitLanguageSounds(Language required_lang);
};

namespace InitLocalization {
/// The start-up hook that installs `LocalizationResources`, unless the clips are to come from bundles.
void Init();
}  // namespace InitLocalization

}  // namespace Klemo::Localization
