#include "framework/scenes/transitions.h"

#include <algorithm>

#include "framework/log/klemo_debug.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/ads_interop.h"
#include "framework/services/analytics_manager.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/warning_panel.h"
#include "platform/core/time.h"
#include "platform/ports/audio_source.h"

namespace Klemo::SceneManagement {
namespace {

/// Reported as loading begins, so that the loading widgets show something at once.
constexpr float kFirstProgress = 0.01f;

Routine WaitFor(std::shared_ptr<SceneOperation> operation) {
  while (operation && !operation->done) co_yield NextFrame();
}

void DisableFirstListener(const Scene& scene) {
  for (const Node& root : scene.roots()) {
    if (const Ref<AudioListener> listener = root.Get<AudioListener>()) return listener->SetEnabled(false);
  }
}

}  // namespace

TransitionHandler& SceneTransition::AllowSceneActivation(bool allow) {
  if (operation_) operation_->allow_activation = allow;
  return TransitionHandler::AllowSceneActivation(allow);
}

Routine SceneTransition::LoadTarget(float scale, float offset) {
  const float began = Time::unscaled_now();
  if (handle_loadables()) co_yield SceneLoaderBase::LoadResourcesAction();
  if (!StartSceneLoad()) {
    KlemoDebug::SceneLoader.Error("First scene {} are not found.", target_scene);
    WarningPanel::ShowNoConnection(true, true);
    co_return;
  }
  co_yield FinishAnimation(began);
  while (!operation_->done) {
    SceneLoaderBase::ChangeLoadProgress(std::min(operation_->progress * scale + offset, 1.0f));
    co_yield NextFrame();
  }
  SceneLoaderBase::ChangeLoadProgress(1);
  while (!IsSceneActivationAllowed() || !SceneLoaderBase::IsSceneActive(target_scene)) co_yield NextFrame();
  Complete();
}

bool SceneTransition::StartSceneLoad() {
  KlemoDebug::SceneLoader.Log("Load target scene: {}", target_scene);
  operation_ = SceneManager::LoadAsync(target_scene);
  if (!operation_ && target_scene != SceneLoaderBase::first_scene()) {
    target_scene = SceneLoaderBase::first_scene();
    operation_ = SceneManager::LoadAsync(target_scene);
  }
  if (operation_) operation_->allow_activation = IsSceneActivationAllowed();
  return operation_ != nullptr;
}

void SceneTransition::Complete() {
  // A stopped transition may leave a load that is held back, and every later load would queue behind it.
  if (operation_) operation_->allow_activation = true;
  TransitionHandler::Complete();
}

void TransitionHandlerMain::PrepareTransition() {
  KlemoDebug::SceneLoader.Log("Prepare default transition {}", NameOf(fade_type()));
  Cover({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
  constexpr float kHeadStart = 0.05f;
  ShowLoading();
  SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
  co_yield LoadTarget(1, kHeadStart);
}

void TransitionViaEmpty::PrepareTransition() {
  KlemoDebug::SceneLoader.Log("Prepare transition via empty");
  Cover({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  ShowLoading();
  SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
  CoroutineHandler::Start(LoadEmptyScene(this, SceneLoaderBase::GetCurrentSceneName()));
}

Routine TransitionViaEmpty::LoadEmptyScene(Ref<TransitionViaEmpty> self, std::string current_scene) {
  KlemoDebug::SceneLoader.Log("Load empty scene");
  SceneManager::Create(SceneLoaderBase::none_scene);
  const std::shared_ptr<SceneOperation> unload = SceneManager::UnloadAsync(current_scene);
  while (unload && !unload->done) {
    SceneLoaderBase::ChangeLoadProgress(unload->progress / 2);
    co_yield NextFrame();
  }
  if (SceneLoaderBase::GetTransitionHandler().get() != self.get() || !self) co_return;  // it was stopped
  // The advert runs over the empty scene.
  if (self->CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
  constexpr float kLoadShare = 0.5f;
  constexpr float kUnloadedProgress = 0.6f;
  ServiceFade::SetAlpha(1);
  co_yield LoadTarget(kLoadShare, kUnloadedProgress);
}

SimulatedTransition::SimulatedTransition(std::string target, Action<> screen_changed, float duration,
                                         FadeType fade_type)
    : TransitionHandler(std::move(target), duration, fade_type), screen_changed_(std::move(screen_changed)) {
  VisibleLoading(false).FadeColor(kBlack);
}

void SimulatedTransition::PrepareTransition() {
  KlemoDebug::SceneLoader.Log("Prepare simulation transition without change scene");
  Cover({this, &SimulatedTransition::ScreenGotObscured});
}

Routine SimulatedTransition::HoldCovered(float since) {
  if (handle_loadables() && SceneLoaderBase::IsResourcesAreWaiting()) {
    ShowLoading();
    co_yield SceneLoaderBase::LoadResourcesAction();
  }
  co_yield FinishAnimation(since);
  while (!IsSceneActivationAllowed()) co_yield NextFrame();
}

void SimulatedTransition::CompleteAndNotify() {
  Complete();
  KlemoDebug::SceneLoader.Log("Simulation call Screen Changed event");
  try {
    screen_changed_();
  } catch (const std::exception& e) {
    KlemoDebug::SceneLoader.Exception("On Screen Changed", e);
  }
}

SimulationTransitionHandler::SimulationTransitionHandler(Action<> screen_changed, Action<> show_ads,
                                                         float duration, FadeType fade_type)
    : SimulatedTransition(SceneLoaderBase::transition_simulation, std::move(screen_changed), duration,
                          fade_type),
      show_ads_(std::move(show_ads)) {}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  if (!show_ads_ || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
  ContinueAfterAdvert();
  show_ads_();
}

Routine SimulationTransitionHandler::LoadAction() {
  co_yield HoldCovered(Time::unscaled_now());
  CompleteAndNotify();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(const std::string& name,
                                                                     Action<> screen_changed, float duration,
                                                                     FadeType fade_type)
    : SimulatedTransition(name, std::move(screen_changed), duration, fade_type), transition_name_(name) {}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  ScreenObscured();
  switch (SceneLoaderBase::CheckAllOffers(transition_name_, SceneLoaderBase::transition_simulation)) {
    case OfferReply::Skipped:
      return ContinueLoad();
    case OfferReply::ShowWithAds:
      return ContinueAfterAdvert();
    case OfferReply::ShownNoAds:
      return OpenOfferScene();
  }
}

void SimulationTransitionOffersHandler::OpenOfferScene() {
  ShowLoading();
  KlemoDebug::SceneLoader.Log("Load Offer scene: {}", target_scene);
  const std::shared_ptr<SceneOperation> load = SceneManager::LoadAsync(target_scene, LoadSceneMode::Additive);
  StartLoading(load ? ShowOfferScene(load) : LoadAction());
}

Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<SceneOperation> load) {
  co_yield FinishAnimation(Time::unscaled_now());
  co_yield WaitFor(load);
  const Ref<Scene> scene = SceneManager::Find(target_scene);
  DisableFirstListener(*scene);
  SceneManager::SetActive(*scene);
  ServiceFade::HideLoadingUI();
  ForgetLoading();
  Uncover();
  CanvasConstructor::CreateEventSystemIfNotExist();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  KlemoDebug::SceneLoader.Log("Complete offer");
  Cover({this, [this] { ContinueLoad(); }});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
  const float began = Time::unscaled_now();
  if (target_scene != transition_name_) {
    co_yield WaitFor(SceneManager::UnloadAsync(target_scene));
    target_scene = transition_name_;
  }
  co_yield HoldCovered(began);
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name_);
  CompleteAndNotify();
}

}  // namespace Klemo::SceneManagement
