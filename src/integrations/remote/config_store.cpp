/*
 * Keeps the remote switches as texts in one static list that all callers share, and mirrors
 * changes into the preferences. SetDefaultConfig has to run first, because the refreshes and
 * SetValue only change entries that exist. RefreshRemoteConfig copies fetched values in under the
 * rules of CopyInto, while RefreshOrganicConfig goes through SetValue, which has no such rules.
 * GetValue, GetValueString and HasEvent read the outcome.
 */
#include "integrations/remote/config_store.h"

#include <algorithm>

#include "integrations/analytics/product_reporter.h"
#include "platform/core/json.h"
#include "platform/ports/preferences.h"

namespace Game::Scripts::FirebaseRemote {
namespace {

constexpr std::string_view kTestMark = "AB";
constexpr std::string_view kOrganicMark = "_org";

struct Store {
  std::vector<ConfigData> _configDataList;
  std::vector<std::string> _eventList;
};

Store& store() { return Static<Store>::Get(); }

// Null for a key that was never seeded. The pointer leads into the vector, so do not keep it
// across SetDefaultConfig, which may move the entries.
const ConfigData* FindEntry(ConfigKey key) {
  const auto found = std::ranges::find(store()._configDataList, key, &ConfigData::Key);
  return found == store()._configDataList.end() ? nullptr : &*found;
}

void CopyInto(ConfigData& entry, const std::string& remote_key, const std::string& remote_value) {
  const std::string name = NameOf(entry.Key);
  // A match needs only the name somewhere in the remote key, so "AB_No_coins_org" also reaches the
  // entry AB_No_coins. RefreshOrganicConfig settles which of the two values holds.
  if (!Contains(remote_key, name)) return;
  if (!entry.InitEveryLoad && Preferences::HasKey(remote_key)) return;
  if (!Contains(remote_key, kTestMark) || AppMetrica::AnalyticsManager::IsFirstInit()) {
    entry.Value = remote_value;
    Log::Info("SET KEY {} {}", name, remote_value);
  } else {
    Log::Info("Isn't new user");
  }
  // Runs in both cases. When an A/B value is refused, the value in force is stored instead, and
  // later runs start from it even if the default changes.
  Preferences::SetString(name, entry.Value);
}

std::vector<std::string> ParseEventNames(const std::string& text) {
  // Broken JSON becomes a null value, which fails the array test below. One element that is no
  // text costs the whole list: ["a", 1] gives no names.
  const Json names = ParseJson(text).value_or(Json());
  if (!names.is_array() || !std::all_of(names.begin(), names.end(), std::mem_fn(&Json::is_string))) {
    Log::Warning("FBRemoteConfig: AppMetOptions is not a JSON array of texts");
    return {};
  }
  return names.get<std::vector<std::string>>();
}

}  // namespace

EnumNames<ConfigKey> NamesOf(ConfigKey) {
  using enum ConfigKey;
  // Changing a text here cuts the entry off from its remote key and from what earlier runs stored.
  static constexpr EnumName<ConfigKey> kNames[] = {
      {AppMetEnabled, "AppMetEnabled"},      {AppMetOptions, "AppMetOptions"},
      {AB_More_inter, "AB_More_inter"},      {AB_Remove_type, "AB_Remove_type"},
      {AB_Force_play, "AB_Force_play"},      {AB_Only_custom, "AB_Only_custom"},
      {AB_No_coins, "AB_No_coins"},          {AB_Cake_consistent, "AB_Cake_consistent"},
      {AB_Inter_timeout, "AB_Inter_timeout"}};
  return kNames;
}

void FBRemoteConfig::SetDefaultConfig() {
  // Each entry is a copy, so the component's own defaults stay as they were set. The function
  // appends, so call it once per run.
  for (ConfigData entry : _defaultConfigData) {
    entry.Value = Preferences::GetString(NameOf(entry.Key), entry.Value);
    store()._configDataList.push_back(std::move(entry));
  }
}

const std::vector<ConfigData>& FBRemoteConfig::ConfigDataList() { return store()._configDataList; }

int FBRemoteConfig::GetValue(ConfigKey key) {
  const ConfigData* entry = FindEntry(key);
  if (!entry) return kMissing;
  // "2" gives 2, while "on" gives a warning and kMissing. An entry that holds "-1" cannot be told
  // from a missing one.
  const std::optional<int> value = ParseNumber<int>(entry->Value);
  if (!value) Log::Warning("FBRemoteConfig: {} is not an integer: \"{}\"", NameOf(key), entry->Value);
  return value.value_or(kMissing);
}

std::string FBRemoteConfig::GetValueString(ConfigKey key) {
  const ConfigData* entry = FindEntry(key);
  return entry ? entry->Value : "";
}

void FBRemoteConfig::SetValue(std::string_view key, const std::string& value) {
  for (ConfigData& entry : store()._configDataList) {
    // Here the name must be equal, and a key without an entry changes nothing, not even the
    // preferences.
    if (NameOf(entry.Key) != key) continue;
    Log::Info("FBRemoteConfig Set vale {} from {} to {}", key, entry.Value, value);
    entry.Value = value;
    Preferences::SetString(std::string(key), value);
  }
}

void FBRemoteConfig::RefreshRemoteConfig(const RemoteValues& values) {
  for (const auto& [key, value] : values) {
    for (ConfigData& entry : store()._configDataList) CopyInto(entry, key, value);
  }
}

void FBRemoteConfig::RefreshOrganicConfig(bool isOrganic) {
  Log::Info("Is Organic user = {}", isOrganic ? "True" : "False");
  const RemoteValues values = GetPort<RemoteValuesPort>().AllValues();
  for (const auto& [key, value] : values) {
    if (!Contains(key, kOrganicMark)) continue;
    Log::Info("Only organic AB Test {} {}", key, value);
    // With "AB_No_coins_org" at 2 and "AB_No_coins" at 1, an organic install gets 2 and another
    // gets 1. If the plain key was not fetched, the other install keeps what it has.
    const std::string plain_key = ReplaceAll(key, kOrganicMark, "");
    if (isOrganic) {
      SetValue(plain_key, value);
    } else if (const auto plain = values.find(plain_key); plain != values.end()) {
      SetValue(plain_key, plain->second);
    }
  }
}

bool FBRemoteConfig::HasEvent(std::string_view name) {
  std::vector<std::string>& allowed = store()._eventList;
  // The first list with a name in it is kept while the game runs, so a later change of
  // AppMetOptions has no effect on it. An empty result is parsed again at the next call.
  if (allowed.empty()) {
    const std::string text = GetValueString(ConfigKey::AppMetOptions);
    if (text.empty()) return false;
    allowed = ParseEventNames(text);
    for (const std::string& event : allowed) Log::Info("{}", event);
  }
  const bool has = std::ranges::find(allowed, name) != allowed.end();
  Log::Info("AppMetOptions {} key: {}", has ? "has" : "hasn't", name);
  return has;
}

void FBRemoteConfig::DebugLogShow() {
  for (const ConfigData& entry : store()._configDataList) {
    Log::Info("Set Config: nameKey={}, currentParamValue={}", NameOf(entry.Key), entry.Value);
  }
}

}  // namespace Game::Scripts::FirebaseRemote
