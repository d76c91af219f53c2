#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/localization/language.h"
#include "framework/localization/text_format.h"
#include "framework/scenes/path_info.h"
#include "framework/scenes/transition_method.h"
#include "framework/services/ad_type_flags.h"
#include "framework/settings/audio_group_settings.h"

namespace Klemo {

/// The project-wide options: the resource "ProjectSettings", over these defaults. There, an enumeration is
/// written by name or by number.
struct KlemoSettingsData {
  static constexpr std::uint32_t kWithoutVersionFolder = 0xFFFFFFFF;
  static constexpr std::uint32_t kApplicationVersion = 0;

  std::uint32_t global_assets_version() const;
  /// Empty if the bundles lie in no version folder.
  std::string global_assets_version_folder() const;

  std::string android_policy_url = "https://www.example.com/privacy_policy_app.html";
  std::string ios_policy_url = "https://www.example.com/privacy_policy_appstore_oakmere.html";
  std::string android_terms_url = "https://www.example.com/terms_of_use_app.html";
  std::string ios_terms_url = "https://www.example.com/terms_of_use_appstore_oakmere.html";
  std::string web_site_url = "https://www.example.com/";
  // Where the stores' public pages are, each with a closing slash.
  std::string android_store_url = "https://store.example.com/";
  std::string ios_store_url = "https://apps.example.com/";
  std::string ios_lookup_url = "https://lookup.example.com/";

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  std::vector<Audio::AudioGroupSettings> audio_groups = {
      {false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

  bool scene_loader_debug = false;
  /// Seconds.
  float transition_duration = 0.5f;
  /// It follows the start-up scene, and stands in for a scene that cannot be loaded.
  std::string first_scene_name = "MainMenu";
  std::string splash_video_path;
  SceneManagement::TransitionMethod transition_method = SceneManagement::TransitionMethod::Tween;

  std::vector<Language> available_languages = {Language::English, Language::Russian};
  /// Languages whose voice clips ship with the game.
  std::vector<Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path = {std::string("LanguageText/Text"), std::string()};

  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  /// A version number, or one of the two constants.
  std::uint32_t custom_global_assets_version = kWithoutVersionFolder;
  /// Seconds.
  int asset_bundle_request_timeout = 30;
  std::vector<PathInfo> asssetbundle_pathes;

  /// The advert kinds that are never switched off.
  ADS::AdTypeFlags minimum_ad_types = ADS::AdTypeFlags::None;
  /// No interstitial is shown until one full interval after the start.
  bool interstitial_ad_startup_delay = true;

  bool static_awake_initialization = true;

  /// The four digits that open the developer menu and the tester window. None ships; never log it.
  std::string access_code;
};

namespace KlemoSettings {

/// Loaded on first use, which also sets the start-up switch.
const KlemoSettingsData& settings();
/// For the bundle manifest, which knows better than the settings which languages there are.
void SetAvailableLanguages(std::vector<Language> languages);

bool AllowedAssetBundles();

/// A switch of the developer menu. It is not stored.
bool isUnlockedProgress();
void SetUnlockedProgress(bool unlocked);

}  // namespace KlemoSettings

/// The options of a run in the editor: the resource "EditorSettings", over these defaults.
struct EditorKlemoSettingsData {
  bool allow_asset_bundles = true;
  /// Bundles are read from `path_buffer_bundles` instead of their storage.
  bool always_local_url_in_editor = false;
  std::string path_buffer_bundles;
  std::map<std::string, bool> preferences;
};

namespace EditorKlemoSettings {

/// Null outside the editor.
const EditorKlemoSettingsData* settings();

}  // namespace EditorKlemoSettings

}  // namespace Klemo

namespace Klemo::Linker {
/// The record as the settings asset stores it.
using ProjectSettingsContainer = Klemo::KlemoSettingsData;
}  // namespace Klemo::Linker
