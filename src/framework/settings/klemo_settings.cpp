#include "framework/settings/klemo_settings.h"

#include "framework/log/catched_exception.h"
#include "framework/runtime/awake_static.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/settings_json.h"
#include "platform/core/static.h"
#include "platform/ports/device.h"
#include "platform/scene/resources.h"

namespace Klemo {

namespace Audio {

static void from_json(const Json& json, AudioGroupSettings& group) {
  ReadField(json, "isMusicLike", group.isMusicLike);
  ReadField(json, "isSoloGroup", group.isSoloGroup);
  ReadField(json, "volume_multiplier", group.volume_multiplier);
}

}  // namespace Audio

namespace {

void Read(const Json& json, KlemoSettingsData& data) {
  ReadField(json, "android_policy_url", data.android_policy_url);
  ReadField(json, "ios_policy_url", data.ios_policy_url);
  ReadField(json, "android_terms_url", data.android_terms_url);
  ReadField(json, "ios_terms_url", data.ios_terms_url);
  ReadField(json, "web_site_url", data.web_site_url);
  ReadField(json, "android_store_url", data.android_store_url);
  ReadField(json, "ios_store_url", data.ios_store_url);
  ReadField(json, "ios_lookup_url", data.ios_lookup_url);
  ReadField(json, "click_btn_sound", data.click_btn_sound);
  ReadField(json, "audio_controller_debug", data.audio_controller_debug);
  ReadField(json, "audio_groups", data.audio_groups);
  ReadField(json, "scene_loader_debug", data.scene_loader_debug);
  ReadField(json, "transition_duration", data.transition_duration);
  ReadField(json, "first_scene_name", data.first_scene_name);
  ReadField(json, "splash_video_path", data.splash_video_path);
  ReadEnum(json, "transition_method", data.transition_method);
  ReadEnum(json, "available_languages", data.available_languages);
  ReadEnum(json, "localized_local_storage", data.localized_local_storage);
  ReadEnum(json, "locale_text_format", data.locale_text_format);
  ReadField(json, "localized_text_path", data.localized_text_path);
  ReadField(json, "asset_bundle_storage_enabled", data.asset_bundle_storage_enabled);
  ReadField(json, "global_bundle_storage_path", data.global_bundle_storage_path);
  ReadField(json, "custom_global_assets_version", data.custom_global_assets_version);
  ReadField(json, "asset_bundle_request_timeout", data.asset_bundle_request_timeout);
  ReadField(json, "asssetbundle_pathes", data.asssetbundle_pathes);
  ReadField(json, "minimum_ad_types", data.minimum_ad_types);
  ReadField(json, "interstitial_ad_startup_delay", data.interstitial_ad_startup_delay);
  ReadField(json, "static_awake_initialization", data.static_awake_initialization);
  ReadField(json, "access_code", data.access_code);
}

void Read(const Json& json, EditorKlemoSettingsData& data) {
  ReadField(json, "allow_asset_bundles", data.allow_asset_bundles);
  ReadField(json, "always_local_url_in_editor", data.always_local_url_in_editor);
  ReadField(json, "path_buffer_bundles", data.path_buffer_bundles);
  ReadField(json, "preferences", data.preferences);
}

/// A field that cannot be read is logged and keeps its default, without costing the others theirs.
template <class Data>
Data Load(std::string_view asset) {
  Data data;
  const Json json = Resources::LoadSettings(asset);
  if (!json.is_object()) return data;
  for (const auto& field : json.items()) {
    CatchedException::Guard(fmt::format("{}.{}", asset, field.key()), [&] {
      Data changed = data;
      Read(Json::object({{field.key(), field.value()}}), changed);
      data = std::move(changed);
    });
  }
  return data;
}

struct Project {
  Project() { AwakeStatic::SetEnabled(container.static_awake_initialization); }

  KlemoSettingsData container = Load<KlemoSettingsData>("ProjectSettings");
  bool unlocked_progress = false;
};

struct Editor {
  EditorKlemoSettingsData container = Load<EditorKlemoSettingsData>("EditorSettings");
};

}  // namespace

std::uint32_t KlemoSettingsData::global_assets_version() const {
  if (custom_global_assets_version == kWithoutVersionFolder) return 1;
  if (custom_global_assets_version == kApplicationVersion) return ConstSettings::GetVersionNumber();
  return custom_global_assets_version;
}

std::string KlemoSettingsData::global_assets_version_folder() const {
  return custom_global_assets_version == kWithoutVersionFolder ? "" : std::to_string(global_assets_version());
}

const KlemoSettingsData& KlemoSettings::settings() { return Static<Project>::Get().container; }

void KlemoSettings::SetAvailableLanguages(std::vector<Language> languages) {
  Static<Project>::Get().container.available_languages = std::move(languages);
}

bool KlemoSettings::AllowedAssetBundles() {
  const EditorKlemoSettingsData* editor = EditorKlemoSettings::settings();
  return settings().asset_bundle_storage_enabled && (!editor || editor->allow_asset_bundles);
}

bool KlemoSettings::isUnlockedProgress() { return Static<Project>::Get().unlocked_progress; }

void KlemoSettings::SetUnlockedProgress(bool unlocked) {
  Static<Project>::Get().unlocked_progress = unlocked;
}

const EditorKlemoSettingsData* EditorKlemoSettings::settings() {
  return Device::facts().in_editor ? &Static<Editor>::Get().container : nullptr;
}

}  // namespace Klemo
