#pragma once

#include <optional>
#include <string>
#include <vector>

#include "integrations/integrations.h"
#include "platform/core/json_fwd.h"
#include "platform/ports/mediation.h"
#include "platform/ports/product_analytics.h"
#include "platform/scene/scene_manager.h"

namespace Game::Scripts::AppMetrica {

/// Tells product analytics about the session and the player's way from scene to scene. Nothing is sent unless
/// the remote configuration switches product analytics on and allows the event's name.
class AnalyticsManager final : public Component {
 public:
  /// The number of this session, from 1.
  static int SessionCount();
  static bool IsFirstInit() { return SessionCount() == 1; }

  static void ReportEvent(const std::string& name);
  static void ReportEvent(const std::string& name, const Json& parameters);
  /// Needs only the switch, and with `ignoreConfig` not even that.
  static void ReportAdRevenue(const AdImpression& impression, AdRevenue::AdType type, bool ignoreConfig);

  /// Parameters in their usual shape: `Nested({"a", "b"}, "c")` is {"a": {"b": "c"}}.
  static Json Nested(const std::vector<std::string>& path, const std::string& leaf = {});

 private:
  void OnWake() override;
  void OnActive() override;
  void OnInactive() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveData(); }

  void FBRemote_Inited();
  void Init();
  void ReferrerAnswered(std::optional<std::string> referrer);
  void RestartHeartbeat();
  Routine Heartbeat();

  void SceneLoaded(Scene& scene, LoadSceneMode) { SendLoadAnalytics(scene.name()); }
  void SceneUnloaded(const std::string& name);
  void SendLoadAnalytics(const std::string& name);
  void SaveData() const;

  /// Every scene that this installation has seen, in order.
  std::vector<std::string> _sceneList;
  std::string _currentScene;
  float _roomEnterTime = 0;
  /// How many scenes this session has entered.
  int _sceneNumber = 0;
  /// Seconds of play in earlier sessions.
  int _lifeTime = 0;
  RoutineHandle heartbeat_;
};

}  // namespace Game::Scripts::AppMetrica
