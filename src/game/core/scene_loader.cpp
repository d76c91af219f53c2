/*
 * Lets the rest of the game name scenes by enum value while the framework works with their text
 * names. Calls to switch scenes turn the value into a name and go on to the base class; news of a
 * changed scene comes back as two names and is turned into values.
 */
#include "game/core/scene_loader.h"

#include "framework/runtime/utils.h"
#include "platform/core/static.h"
#include "platform/scene/scene_manager.h"

namespace Klemo {
namespace {

struct SceneChanges : Object {
  // The relay attaches here, so changes of scene reach on_scene_loaded only once this object
  // exists.
  SceneChanges() { SceneManager::OnActiveSceneChanged() += {this, &SceneChanges::Relay}; }

  void Relay(const std::string& from, const std::string& to) {
    on_scene_loaded(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
  }

  Event<Scenes, Scenes> on_scene_loaded;
};

}  // namespace

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() { return Static<SceneChanges>::Get().on_scene_loaded; }

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum<Scenes>(GetCurrentSceneName()); }

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                   LoadSceneMode mode) {
  return SwitchToScene(NameOf(target_scene), fade_duration, mode);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene,
                                                   SceneManagement::TransitionMethod transition_type,
                                                   float fade_duration, LoadSceneMode mode) {
  return SwitchToScene(NameOf(target_scene), transition_type, fade_duration, mode);
}

SceneLoader::Transition SceneLoader::SimulateTransition(Action<> on_screen_obscured, bool show_ads,
                                                        float override_duration) {
  Action<> advert;
  // With no advert ready, the action stays empty and the transition runs without one.
  if (show_ads && AdsManager::IsAdReady(ADS::AdKind::Interstitial))
    advert = [] { AdsManager::ShowInterstitial(); };
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), advert, override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, ADS::BannerPosition position) {
  AdsManager::SetBannerPosition(position);
  // With no value, only the position changes and the banner stays shown or hidden as it was.
  if (visible) *visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

}  // namespace Klemo
