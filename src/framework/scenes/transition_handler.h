#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/scenes/scene_offer.h"
#include "platform/core/action.h"
#include "platform/core/color.h"
#include "platform/core/routine.h"

namespace Klemo {
enum class FadeType;
}

namespace Klemo::SceneManagement {

/// One scene change, or one fade without a change, carried out behind the full-screen fade. It starts in
/// the frame after it was applied, so that its caller can tune it first. It is used once.
class TransitionHandler : public Object, public std::enable_shared_from_this<TransitionHandler> {
 public:
  /// A negative duration, here and in the setters, means that of the settings.
  TransitionHandler(std::string scene, float duration, FadeType fade_type);

  /// Ends the running transition, if there is one, and uncovers the screen at once.
  static void Stop();

  /// The fade that covers the screen.
  TransitionHandler& FadeInDuration(float in_fade);
  /// The fade that uncovers it.
  TransitionHandler& FadeOutDuration(float out_fade);
  TransitionHandler& VisibleLoading(bool visible_loading_ui);
  TransitionHandler& HandleILoadable(bool handle_all_resources);
  /// All zero means the fade's own colour.
  TransitionHandler& FadeColor(Color fade_color);
  /// The least real time from the start of loading to the end of the transition.
  TransitionHandler& AnimationDuration(float duration);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  /// While this is false the screen stays covered, and the target does not become active.
  virtual TransitionHandler& AllowSceneActivation(bool allow = true);
  bool IsSceneActivationAllowed() const { return allow_done_transition_; }

  /// For the loader: checks the target, and schedules the start.
  bool IsValid();
  virtual void CompleteOffer(ISceneOffer&) {}

  std::string target_scene;

 protected:
  virtual void PrepareTransition() = 0;
  virtual Routine LoadAction() = 0;
  virtual void Complete();

  /// Calls `covered` once the screen is, unless the transition was stopped before.
  void Cover(Action<> covered);
  void Uncover();
  void ScreenObscured() const;
  void ShowLoading() const;
  void HideLoading() const;
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueAfterAdvert();
  void ContinueLoad();
  /// Runs `work` as the load routine, which `Stop` ends.
  void StartLoading(Routine work);
  void ForgetLoading() { load_action_ = {}; }
  /// Waits for what is left of the animation's duration, counted from the unscaled time `since`.
  Routine FinishAnimation(float since) const;

  FadeType fade_type() const { return fade_type_; }
  bool handle_loadables() const { return handle_loadables_; }

 private:
  enum class LoadState : std::uint8_t { loadStateAwake, loadStateWaitOfPrepare, loadStatePrepare };

  /// Wraps a later step, so that it does nothing if the transition is stopped before.
  Action<> WhileRunning(Action<> step);
  void NextFrameInit();
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);
  void Fade(float target, float duration, Action<> callback) const;

  float fade_out_duration_;
  float fade_in_duration_;
  float animation_duration_ = 0;
  bool visible_loading_ui_ = true;
  bool handle_loadables_ = true;
  bool allow_screen_obscured_event_ = true;
  bool allow_done_transition_ = true;
  bool over_ = false;
  Color fade_color_ = kClear;
  LoadState load_state_ = LoadState::loadStateAwake;
  RoutineHandle load_action_;
  FadeType fade_type_;
};

}  // namespace Klemo::SceneManagement
