#include "framework/scenes/transition_handler.h"

#include "framework/log/klemo_debug.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/ads_interop.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/service_fade.h"
#include "platform/core/time.h"

namespace Klemo::SceneManagement {
namespace {

float OrDefault(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

/// The loader lets go of a transition as it completes, which is in the middle of its load routine.
Routine KeepingAlive([[maybe_unused]] std::shared_ptr<TransitionHandler> transition, Routine work) {
  co_yield work;
}

}  // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration, FadeType fade_type)
    : target_scene(std::move(scene)),
      fade_out_duration_(OrDefault(duration)),
      fade_in_duration_(OrDefault(duration)),
      fade_type_(fade_type) {}

void TransitionHandler::Stop() {
  if (!SceneLoaderBase::IsLoadingLevel()) return;
  const auto running = SceneLoaderBase::GetTransitionHandler()->shared_from_this();
  KlemoDebug::SceneLoader.Log("Stop transition action");
  running->load_action_.Stop();
  running->fade_out_duration_ = 0;
  running->Complete();
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
  fade_in_duration_ = OrDefault(in_fade);
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
  fade_out_duration_ = OrDefault(out_fade);
  return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible_loading_ui) {
  visible_loading_ui_ = visible_loading_ui;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
  handle_loadables_ = handle_all_resources;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color fade_color) {
  fade_color_ = fade_color;
  return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
  animation_duration_ = duration;
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  KlemoDebug::SceneLoader.Log("Set Wait of allowance to complete transition");
  allow_screen_obscured_event_ = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  KlemoDebug::SceneLoader.Log("Allow scene activation state changed to {}", allow ? "True" : "False");
  allow_done_transition_ = allow;
  return *this;
}

bool TransitionHandler::IsValid() {
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    KlemoDebug::SceneLoader.Error("Switch to Null scene is impossible!");
    return false;
  }
  if (load_action_ || over_) {
    KlemoDebug::SceneLoader.Error("The current transition is considered completed and cannot be reused.");
    return false;
  }
  load_state_ = LoadState::loadStateWaitOfPrepare;
  NextFrameCall::Add(WhileRunning({this, &TransitionHandler::NextFrameInit}));
  return true;
}

void TransitionHandler::NextFrameInit() {
  if (load_state_ != LoadState::loadStateWaitOfPrepare) {
    KlemoDebug::SceneLoader.Log(
        "The call init the scene transition, was ignored since init already started.");
    return;
  }
  load_state_ = LoadState::loadStatePrepare;
  PrepareTransition();
}

Action<> TransitionHandler::WhileRunning(Action<> step) {
  return {this, [this, step] {
            const auto self = shared_from_this();  // the step may end the transition
            if (!over_) step();
          }};
}

void TransitionHandler::Fade(float target, float duration, Action<> callback) const {
  if (fade_type_ == FadeType::Standard) {
    ServiceFade::FadeScreen(target, duration, std::move(callback), fade_color_);
  } else {
    ServiceFade::FadeScreenFillAmount(target, duration, std::move(callback), visible_loading_ui_);
  }
}

void TransitionHandler::Cover(Action<> covered) {
  Fade(1, fade_in_duration_, WhileRunning(std::move(covered)));
}
void TransitionHandler::Uncover() { Fade(0, fade_out_duration_, nullptr); }

void TransitionHandler::ScreenObscured() const {
  if (allow_screen_obscured_event_) SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::ShowLoading() const {
  if (visible_loading_ui_) ServiceFade::ShowLoadingUI();
}

void TransitionHandler::HideLoading() const {
  if (visible_loading_ui_) ServiceFade::HideLoadingUI();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  if (reply == OfferReply::ShowWithAds) {
    ContinueAfterAdvert();
  } else {
    ContinueLoad();
  }
  return reply;
}

void TransitionHandler::ContinueAfterAdvert() {
  AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  if (adsVisible) return;
  AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
  KlemoDebug::SceneLoader.Log("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (over_) return;
  if (load_action_) {
    KlemoDebug::SceneLoader.Log(
        "The call to continue loading the scene, after processing the Scene Offers, was ignored since the "
        "load already started.");
    return;
  }
  KlemoDebug::SceneLoader.Log("Start the load routine of the transition");
  StartLoading(LoadAction());
}

void TransitionHandler::StartLoading(Routine work) {
  const auto self = shared_from_this();  // the first step may be the last
  load_action_ = CoroutineHandler::Start(KeepingAlive(self, std::move(work)));
}

Routine TransitionHandler::FinishAnimation(float since) const {
  const float left = animation_duration_ - (Time::unscaled_now() - since);
  if (left > 0) co_yield WaitRealSeconds(left);
}

void TransitionHandler::Complete() {
  // First, because uncovering calls back whoever still waits for the screen to be covered.
  if (std::exchange(over_, true)) return;
  CanvasConstructor::CreateEventSystemIfNotExist();
  HideLoading();
  Uncover();
  SceneLoaderBase::CompleteTransition();
}

}  // namespace Klemo::SceneManagement
