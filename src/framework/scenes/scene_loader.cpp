#include "framework/scenes/scene_loader.h"

#include "framework/log/klemo_debug.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/transitions.h"
#include "framework/services/ads_interop.h"
#include "framework/settings/klemo_settings.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/service_fade.h"
#include "platform/core/text.h"
#include "platform/graphics/movie.h"
#include "platform/ports/device.h"

namespace Klemo::SceneManagement {
namespace {

using Transition = SceneLoaderBase::Transition;

struct Loader {
  std::shared_ptr<TransitionHandler> transition_handler;
  SafeEvent<> screen_obscured;
  Event<float> load_progress;
};

Loader& TheLoader() { return Static<Loader>::Get(); }

void LogTransition(std::string_view verb, const TransitionHandler& handler) {
  KlemoDebug::SceneLoader.Log("{} {}: {}", verb, ShortTypeName(typeid(handler)), handler.target_scene);
}

Routine LeaveZeroScene() {
  co_yield WaitEndOfFrame();
  SceneLoaderBase::SwithToFirstScene();
}

/// Choosing the fade also chooses the offer, which a switch that is about to be refused must not do.
FadeType FadeForNewTransition() {
  return SceneLoaderBase::IsLoadingLevel() ? FadeType::Standard : SceneLoaderBase::GetFadeType();
}

}  // namespace

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  if (GetCurrentSceneName() == zero_scene) {
    CoroutineHandler::Start(LeaveZeroScene());
  } else if (Device::facts().in_editor) {
    CanvasConstructor::CreateEventSystemIfNotExist();
  }
}

Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                          LoadSceneMode) {
  return ApplyTransition(
      std::make_shared<TransitionHandlerMain>(target_scene, fade_duration, FadeForNewTransition()));
}

Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                          float fade_duration, LoadSceneMode) {
  if (transition_type == TransitionMethod::Default)
    transition_type = KlemoSettings::settings().transition_method;
  return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene, -1, FadeForNewTransition()));
}

Transition SceneLoaderBase::SwithToFirstScene() { return SwitchToScene(first_scene()); }

Transition SceneLoaderBase::SimulateTransition(Action<> on_screen_obscured, Action<> show_ads,
                                               float override_duration) {
  const FadeType fade =
      show_ads && AdsInterop::isChildrenAudience() ? FadeType::FillAmount : FadeType::Standard;
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
      std::move(on_screen_obscured), std::move(show_ads), override_duration, fade));
}

Transition SceneLoaderBase::SimulateTransition(const std::string& name, Action<> on_screen_obscured,
                                               float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
      name, std::move(on_screen_obscured), override_duration, FadeForNewTransition()));
}

Transition SceneLoaderBase::ApplyTransition(std::shared_ptr<TransitionHandler> handler) {
  if (IsLoadingLevel()) {
    KlemoDebug::SceneLoader.Error(
        "There is still a transition to the scene, so the next transition is impossible!");
  } else if (handler->IsValid()) {
    LogTransition("Apply", *handler);
    TheLoader().transition_handler = std::move(handler);
  }
  return GetTransitionHandler();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
  if (const Transition running = GetTransitionHandler()) {
    running->target_scene = scene;
  } else {
    KlemoDebug::SceneLoader.Error("You can set the target scene only when switching the scene transition.");
  }
}

bool SceneLoaderBase::IsLoadingLevel() { return TheLoader().transition_handler != nullptr; }
Transition SceneLoaderBase::GetTransitionHandler() { return TheLoader().transition_handler.get(); }
std::string SceneLoaderBase::GetCurrentSceneName() { return SceneManager::active().name(); }

std::string SceneLoaderBase::GetTargetSceneName() {
  return IsLoadingLevel() ? GetTransitionHandler()->target_scene : GetCurrentSceneName();
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  const Scene& active = SceneManager::active();
  return EqualsIgnoringCase(active.name(), scene_name) ||
         (active.build_index() == 0 && EqualsIgnoringCase(scene_name, none_scene));
}

std::string SceneLoaderBase::first_scene() { return KlemoSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return KlemoSettings::settings().transition_duration; }

SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return TheLoader().screen_obscured; }
Event<float>& SceneLoaderBase::OnLoadProgressChange() { return TheLoader().load_progress; }

void SceneLoaderBase::ScreenObscured() {
  KlemoDebug::SceneLoader.Log("Call Screen Obscured event");
  OnScreenObscured().Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  try {
    OnLoadProgressChange()(percent);
  } catch (const std::exception& e) {
    KlemoDebug::SceneLoader.Exception("OnLoadProgressChange", e);
  }
}

void SceneLoaderBase::CompleteTransition() {
  if (const auto finished = std::exchange(TheLoader().transition_handler, nullptr))
    LogTransition("Complete", *finished);
}

void SplashMovie::Play() {
  const std::string& path = KlemoSettings::settings().splash_video_path;
  if (!path.empty()) Movie::PlayFullScreen(path, kWhite);
}

}  // namespace Klemo::SceneManagement
