/*
 * Reports sessions, scene changes, play time and advert revenue to product analytics. OnWake loads
 * the stored counts, the scene events drive SendLoadAnalytics, and the end of remote loading
 * starts the session report and the heartbeat. Every named event passes MayReport, so those raised
 * before the remote values allow them are dropped, not queued. Pausing or quitting writes the play
 * time and the scene list back to the preferences.
 */
#include "integrations/analytics/product_reporter.h"

#include <algorithm>
#include <cmath>

#include "integrations/remote/fetch_controller.h"
#include "platform/core/json.h"
#include "platform/core/saturating.h"
#include "platform/core/time.h"
#include "platform/ports/attribution.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"

namespace Game::Scripts::AppMetrica {
namespace {

using FirebaseRemote::ConfigKey;
using FirebaseRemote::FBRController;
using FirebaseRemote::FBRemoteConfig;

constexpr char kSessionCountKey[] = "session_count";
constexpr char kLifetimeKey[] = "lifetime";
constexpr char kSceneListKey[] = "scene_list";
constexpr char kReferrerKey[] = "InstallReferrerInited";

constexpr float kHeartbeatSeconds = 10;
constexpr int kImpressionsPerCpm = 1000;

struct Session {
  int count = 0;
};

/// A list as it is stored: {"list": [...]}.
template <class T>
struct JsonListWrapper {
  /// Empty for a text that is anything else.
  static JsonListWrapper Parse(std::string_view text) {
    // Text that does not parse, lacks "list" or holds another element type throws inside, and the
    // caller simply starts with an empty list.
    try {
      return {ParseJson(text).value().at("list").template get<std::vector<T>>()};
    } catch (const std::exception&) {
      return {};
    }
  }
  std::string ToJson() const { return WriteJson({{"list", list}}); }

  std::vector<T> list;
};

bool IsSwitchedOn() {
  return FBRemoteConfig::GetValue(ConfigKey::AppMetEnabled) ==
         static_cast<int>(FBRController::StateFBR::Enable);
}

// An event needs both the switch and its own name in the remote configuration; revenue checks only
// the switch.
bool MayReport(const std::string& name) { return IsSwitchedOn() && FBRemoteConfig::HasEvent(name); }

// Rounds up to whole tens: 20 seconds give "2" and 23 give "3".
std::string TensOfSeconds(float seconds) { return fmt::format("{:.0f}", std::ceil(seconds / 10)); }

void ReportFunnel(const std::string& scene, const char* direction) {
  // Rounded up before the split, so 125.2 seconds become 126 and print as 2:06.
  const int seconds = static_cast<int>(std::ceil(Time::now()));
  const std::string clock = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
  AnalyticsManager::ReportEvent("funnel", AnalyticsManager::Nested({scene, direction}, clock));
}

}  // namespace

int AnalyticsManager::SessionCount() { return Static<Session>::Get().count; }

void AnalyticsManager::ReportEvent(const std::string& name) {
  if (!MayReport(name)) return;
  GetPort<ProductAnalyticsPort>().ReportEvent(name, std::nullopt);
  Log::Info("[AppMetrica] Event sent: {}", name);
}

void AnalyticsManager::ReportEvent(const std::string& name, const Json& parameters) {
  if (!MayReport(name)) return;
  const std::string text = WriteJson(parameters);
  GetPort<ProductAnalyticsPort>().ReportEvent(name, text);
  Log::Info("[AppMetrica] Event sent: {} {}", name, text);
}

void AnalyticsManager::ReportAdRevenue(const AdImpression& impression, AdRevenue::AdType type,
                                       bool ignoreConfig) {
  if (!ignoreConfig && !IsSwitchedOn()) return;
  // The cpm is the price of a thousand impressions, so 2.5 is reported as 0.0025 for this one.
  GetPort<ProductAnalyticsPort>().ReportAdRevenue({.amount = impression.cpm / kImpressionsPerCpm,
                                                   .currency = "USD",
                                                   .network = impression.network,
                                                   .unit_id = impression.unit_id,
                                                   .unit_name = impression.unit_id,
                                                   .ad_type = type,
                                                   .precision = "publisher_defined"});
  Log::Info("[AppMetrica] Event sent AdRevenue: {}", NameOf(type));
}

Json AnalyticsManager::Nested(const std::vector<std::string>& path, const std::string& leaf) {
  Json root;
  Json* place = &root;
  // Each name adds an inner object and moves into it, so the leaf lands under the last name. With
  // an empty path the leaf is the whole result.
  for (const std::string& name : path) place = &(*place)[name];
  *place = leaf;
  return root;
}

void AnalyticsManager::OnWake() {
  node().MakePersistent();
  // Saturating, so a count at the top of its range stays there instead of overflowing.
  Static<Session>::Get().count = SaturatingAdd(Preferences::GetCount(kSessionCountKey), 1);
  _lifeTime = Preferences::GetCount(kLifetimeKey);
  _sceneList = JsonListWrapper<std::string>::Parse(Preferences::GetString(kSceneListKey)).list;
  // Stored at once, so a run that ends without a pause or a quit still counts as a session.
  Preferences::SetInt(kSessionCountKey, SessionCount());
}

void AnalyticsManager::OnActive() {
  SceneManager::OnSceneLoaded() += {this, &AnalyticsManager::SceneLoaded};
  SceneManager::OnSceneUnloaded() += {this, &AnalyticsManager::SceneUnloaded};
  // It stays attached while the component is inactive, and one session is reported once.
  FBRController::OnRemoteLoadingDone() -= {this, &AnalyticsManager::FBRemote_Inited};
  FBRController::OnRemoteLoadingDone() += {this, &AnalyticsManager::FBRemote_Inited};
}

void AnalyticsManager::OnInactive() {
  SceneManager::OnSceneLoaded() -= {this, &AnalyticsManager::SceneLoaded};
  SceneManager::OnSceneUnloaded() -= {this, &AnalyticsManager::SceneUnloaded};
}

void AnalyticsManager::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void AnalyticsManager::FBRemote_Inited() {
  Init();
  // Detaching keeps a later remote load from reporting the same session again.
  FBRController::OnRemoteLoadingDone() -= {this, &AnalyticsManager::FBRemote_Inited};
}

// Runs after remote loading because ReportEvent checks the remote values.
void AnalyticsManager::Init() {
  ReportEvent("session_numb", Nested({std::to_string(SessionCount())}));
  RestartHeartbeat();
  if (!Preferences::HasKey(kReferrerKey)) {
    GetPort<InstallReferrerPort>().GetReferrer({this, &AnalyticsManager::ReferrerAnswered});
  }
}

void AnalyticsManager::ReferrerAnswered(std::optional<std::string> referrer) {
  // Set for an error too, so any answer ends the asking for this installation.
  Preferences::SetInt(kReferrerKey, 1);
  if (!referrer) {
    Log::Error("Error occurred!");
    return ReportEvent("Partner", Nested({"Error"}));
  }
  // "organic" anywhere in the referrer is enough. The result also selects the remote configuration
  // below.
  const bool organic = Contains(*referrer, "organic");
  ReportEvent("Partner", Nested({organic ? "Organic" : "Aquired"}));
  FBRemoteConfig::RefreshOrganicConfig(organic);
}

void AnalyticsManager::RestartHeartbeat() {
  // The old loop must stop first, or two would report side by side.
  StopRoutine(heartbeat_);
  heartbeat_ = StartRoutine(Heartbeat());
}

Routine AnalyticsManager::Heartbeat() {
  while (true) {
    co_yield WaitSeconds(kHeartbeatSeconds);
    // Reads the scene at each tick, so the report names where the player is now.
    ReportEvent("10_counter", Nested({_currentScene}));
  }
}

void AnalyticsManager::SceneUnloaded(const std::string& name) { ReportFunnel(name, "Exit"); }

void AnalyticsManager::SendLoadAnalytics(const std::string& name) {
  // Restarting makes the ten seconds count from the scene's start: a stay of 9 seconds gives no
  // tick and one of 34 gives three.
  if (heartbeat_) RestartHeartbeat();  // there is none until the remote values have come
  ReportFunnel(name, "Enter");
  // Reports the scene being left, so the fields must still describe it and are updated only at the
  // end. In session 3, a first scene "Menu" left after 23 seconds gives {"3": {"1": {"Menu":
  // "3"}}}. The first scene has no predecessor and skips this.
  if (!_currentScene.empty()) {
    ReportEvent("user_flow",
                Nested({std::to_string(SessionCount()), std::to_string(_sceneNumber), _currentScene},
                       TensOfSeconds(Time::now() - _roomEnterTime)));
  }
  if (std::ranges::find(_sceneList, name) == _sceneList.end()) {
    Log::Info("{}", WriteJson(_sceneList));
    _sceneList.push_back(name);
    // Measured over all sessions: 95 stored seconds and 12 in this run make 107, sent as "11".
    ReportEvent("Discovered", Nested({name}, TensOfSeconds(Time::now() + _lifeTime)));
  }
  _currentScene = name;
  ++_sceneNumber;
  _roomEnterTime = Time::now();
}

void AnalyticsManager::SaveData() const {
  const int seconds = static_cast<int>(Time::now());
  Log::Info("Try save: {} {} {}", WriteJson(_sceneList), _lifeTime, seconds);
  // With no scene seen, the stored list and play time are left untouched.
  if (_sceneList.empty()) return;
  // _lifeTime keeps its value from OnWake, so repeated saves do not add up twice: from 100, saves
  // at 30 and 50 seconds write 130 and 150.
  Preferences::SetInt(kLifetimeKey, SaturatingAdd(_lifeTime, seconds));
  Preferences::SetString(kSceneListKey, JsonListWrapper<std::string>{_sceneList}.ToJson());
}

}  // namespace Game::Scripts::AppMetrica
