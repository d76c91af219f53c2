#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/enum_names.h"
#include "integrations/integrations.h"
#include "platform/ports/remote_values.h"
#include "platform/scene/node.h"

namespace Game::Scripts::FirebaseRemote {

/// A value's name is its remote key and its key in the preferences.
enum class ConfigKey {
  /// 2 switches product analytics on.
  AppMetEnabled,
  /// A JSON array of the names of the events that may be sent.
  AppMetOptions,
  AB_More_inter,
  AB_Remove_type,
  AB_Force_play,
  AB_Only_custom,
  AB_No_coins,
  AB_Cake_consistent,
  /// 2 shortens the time between interstitials.
  AB_Inter_timeout,
};

EnumNames<ConfigKey> NamesOf(ConfigKey);

struct ConfigData {
  ConfigKey Key;
  std::string Value;
  /// Without it, the value that an earlier run cached is kept.
  bool InitEveryLoad;
};

/// The game's remote switches, cached in the preferences. The store is empty until it is seeded with this
/// component's defaults.
class FBRemoteConfig final : public Component {
 public:
  static constexpr int kMissing = -1;

  /// Adds an entry for each default, with its cached value if it has one.
  void SetDefaultConfig();

  static const std::vector<ConfigData>& ConfigDataList();
  /// `kMissing` also for a text that is no integer.
  static int GetValue(ConfigKey key);
  static std::string GetValueString(ConfigKey key);
  static void SetValue(std::string_view key, const std::string& value);

  /// Copies fetched values in. An A/B value is taken only in the first session, so that a player stays in one
  /// group.
  static void RefreshRemoteConfig(const RemoteValues& values);
  /// A remote key with "_org" in it holds the value for organic installs only.
  static void RefreshOrganicConfig(bool isOrganic);

  /// Whether an event of that name may be sent.
  static bool HasEvent(std::string_view name);
  static void DebugLogShow();

  std::vector<ConfigData> _defaultConfigData;
};

}  // namespace Game::Scripts::FirebaseRemote
