#include "framework/scenes/scene_offer.h"

#include "framework/log/klemo_debug.h"
#include "framework/scenes/scene_loader.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"

namespace Klemo::SceneManagement {

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (const auto running = SceneLoaderBase::GetTransitionHandler()) return running->CompleteOffer(offer);
  const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
  KlemoDebug::SceneLoader.Log("Complete Offer and continue load: {}", suspended);
  SceneLoaderBase::SwitchToScene(suspended);
}

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& name) const {
  return name.empty() || name == SceneLoaderBase::none_scene || !SceneExistInBuild(name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& name) const {
  if (SceneManager::CanLoad(name)) return true;
  if (Device::facts().in_editor) {
    KlemoDebug::SceneLoader.Error("{}: scene {} in build not found and offer logic is disabled.",
                                  ShortTypeName(typeid(*this)), name);
  }
  return false;
}

bool SceneOfferBase::IsEmpty() {
  return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene());
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  const std::string own_scene = OfferScene();
  if (target_scene == own_scene) {
    KlemoDebug::SceneLoader.Error(
        "You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
        own_scene);
    return OfferReply::Skipped;
  }
  if (current_scene == own_scene || (!allowOnSameScene && current_scene == target_scene))
    return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene)) return OfferReply::Skipped;

  const OfferReply reply = OnShow(current_scene);
  if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(own_scene);
  return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene, const std::string&) {
  return CanBeShown(current_scene);
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  return Device::online() && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
  return Time::now() > last_show_time + Interval(current_scene);
}

void SceneOfferBase::OnComplete() {
  last_show_time = Time::now();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
  constexpr int kSleepAfterSeconds = 60;
  Device::SetSleepTimeout(neverSleep ? Device::kNeverSleep : kSleepAfterSeconds);
}

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (!IsNeverSleepScreen()) return ScenesList().empty();
  SetNeverSleep(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  SetNeverSleep(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
  if (current_scene != target_scene) SetNeverSleep(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) const {
  return ScenesList().contains(target_scene);
}

}  // namespace Klemo::SceneManagement
