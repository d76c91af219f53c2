#pragma once

#include <optional>

#include "ads/ads_manager.h"
#include "framework/scenes/scene_loader.h"
#include "game/core/scenes.h"

namespace Klemo {

/// The framework's scene loader, in terms of the game's `Scenes`.
class SceneLoader : public SceneManagement::SceneLoaderBase {
 public:
  /// With the old and the new active scene.
  static Event<Scenes, Scenes>& OnSceneLoaded();

  /// `None` in a scene that the game has no name for.
  static Scenes GetCurrentScene();

  using SceneLoaderBase::SwitchToScene;
  static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                  LoadSceneMode mode = LoadSceneMode::Single);
  static Transition SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
                                  float fade_duration = -1, LoadSceneMode mode = LoadSceneMode::Single);

  /// Covers and uncovers the screen; with `show_ads`, an interstitial that is ready runs in between.
  static Transition SimulateTransition(Action<> on_screen_obscured, bool show_ads,
                                       float override_duration = -1);

  /// For the rest of this scene.
  static void OverrideBannerSettings(std::optional<bool> visible, ADS::BannerPosition position);
};

}  // namespace Klemo
