/*
 * Runs one fade of the screen overlay at a time, by alpha or by fill amount. A request first cuts
 * short whatever runs, then prepares the overlay and either launches a routine or, without a
 * duration, finishes at once. Both ways end in Arrive, which hides a cleared overlay, tells the
 * receivers and calls back. Meanwhile the callback waits in the job slot, and whoever empties the
 * slot, the routine or Interrupt, is the one to call it.
 */
#include "framework/ui/service_fade.h"

#include "framework/log/klemo_debug.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/utils.h"
#include "platform/core/time.h"

namespace Klemo {
namespace {

// Compared with the target, not with the present alpha: a fade to 0.95 counts as covering from its
// start, one to 0.5 does not.
constexpr float kCoveredAbove = 0.9f;
constexpr float kUncoveredBelow = 0.01f;
// The same two marks for a fade that is skipped.
constexpr float kSkipCoveredAbove = 0.99f;
constexpr float kSkipUncoveredBelow = 0.1f;

/// Keeps a slow frame from swallowing the sweep.
constexpr float kMaxFillPerFrame = 0.02f;

struct Audience {
  std::vector<ServiceFade::Receiver> receivers;
};

void CallBack(const Action<>& callback) { CatchedException::Guard("Service Fade Callback", callback); }

}  // namespace

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action<> callback,
                                      Color background_color) {
  if (CheckUIAgent(kTemplate, true))
    return Instance()->StartAlpha(target_alpha, duration, std::move(callback), background_color);
  SkipFade(target_alpha, callback);
  return {};
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Action<> callback,
                                                bool visible_loading_ui) {
  if (CheckUIAgent(kTemplate, true))
    return Instance()->StartFill(target, duration, std::move(callback), visible_loading_ui);
  SkipFade(target, callback);
  return {};
}

RoutineHandle ServiceFade::SceneTransition(bool open, Action<> callback, float fade_time) {
  return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!Instance()) return;
  FinishJob();
  Instance()->fade_group_->alpha = target_alpha;
}

void ServiceFade::FinishJob() {
  // A loop, because the callback may start another fade.
  while (Instance() && Instance()->alpha_job_) Interrupt(Instance()->alpha_job_);
}

void ServiceFade::AddReceiver(Receiver receiver) {
  std::erase_if(receivers(), [](const Receiver& known) { return !known; });
  if (receiver && std::ranges::count(receivers(), receiver) == 0) receivers().push_back(receiver);
}

void ServiceFade::RemoveReceiver(Receiver receiver) { std::erase(receivers(), receiver); }

void ServiceFade::CallEventBeganToGetDark() { TellReceivers(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }

void ServiceFade::CallEventBecameFullyVisible() {
  TellReceivers(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

std::vector<ServiceFade::Receiver>& ServiceFade::receivers() { return Static<Audience>::Get().receivers; }

void ServiceFade::TellReceivers(void (IFadeCallbackReceiver::*tell)()) {
  // Walks over a copy, because a receiver may add or remove receivers while it is told. One that
  // is removed during the round is still told in it.
  for (const Receiver& receiver : std::vector(receivers())) {
    if (receiver) CatchedException::Guard("ServiceFade", [&] { (receiver.get()->*tell)(); });
  }
}

void ServiceFade::SetLoadingUI(bool shown) {
  if (!Instance()) return;
  for (Node& child : Instance()->node().children()) child.SetActive(shown);
}

void ServiceFade::SkipFade(float target, const Action<>& callback) {
  // A skipped fade to 0.95 tells the receivers nothing, where a real one announces the dark; one
  // to 0.05 announces full visibility, where a real one does not.
  if (target > kSkipCoveredAbove) CallEventBeganToGetDark();
  if (target < kSkipUncoveredBelow) CallEventBecameFullyVisible();
  CallBack(callback);
}

RoutineHandle ServiceFade::Launch(std::optional<Job>& job, Routine routine, Action<> callback) {
  // The callback goes in before the start, since the routine may end in its first step and take it
  // from the slot.
  job = {.callback = std::move(callback)};
  const RoutineHandle handle = CoroutineHandler::Start(std::move(routine));
  // By now the slot may be empty, or hold another fade that the callback launched, so the handle
  // of an ended routine must not be written to it.
  if (!handle.running()) return {};
  job->routine = handle;
  return handle;
}

void ServiceFade::Interrupt(std::optional<Job>& job) {
  KlemoDebug::SceneLoader.Warning(
      "ServieFade ► The current dimming operation is interrupted to start a new one.");
  // The slot must hold a job. It is emptied before the callback runs, so that a fade started from
  // there does not interrupt the same job again.
  const Job interrupted = *std::exchange(job, std::nullopt);
  interrupted.routine.Stop();
  CallBack(interrupted.callback);
}

Routine ServiceFade::RunAlpha(Ref<ServiceFade> fade, float target, float duration) {
  const Ref<CanvasGroup> group = fade->fade_group_;
  const float speed = Utils::CalcMultiplier(group->alpha, target, duration);
  while (speed > 0 && group->alpha != target) {
    group->alpha = MoveTowards(group->alpha, target, speed * Time::unscaled_delta());
    co_yield NextFrame();
  }
  // Emptied before Arrive calls back, or a callback that starts the next fade would interrupt the
  // one that has just ended.
  fade->Arrive(target, std::exchange(fade->alpha_job_, std::nullopt)->callback);
}

Routine ServiceFade::RunFill(Ref<ServiceFade> fade, float target, float duration, bool loading_ui) {
  const Ref<Image> image = fade->fill_image_;
  const float half = duration / 2;
  const float speed = image ? Utils::CalcMultiplier(image->fill_amount, target, half) : 0;
  while (speed > 0 && image->fill_amount != target) {
    // At 0.02 a frame, a full sweep takes about 50 frames or more, however short its duration.
    const float step = std::min(speed * Time::unscaled_delta(), kMaxFillPerFrame);
    image->fill_amount = MoveTowards(image->fill_amount, target, step);
    co_yield NextFrame();
  }
  if (loading_ui && target > 0.5f) ShowLoadingUI();
  // With a duration of 2, a covering sweep is given 1 second and then holds for 1 more; a clearing
  // one, with target 0, ends without the wait.
  if (target > 0) co_yield WaitRealSeconds(half);
  fade->Arrive(target, std::exchange(fade->fill_job_, std::nullopt)->callback);
}

void ServiceFade::OnAgentWake() {
  fade_group_ = node().GetOrAdd<CanvasGroup>();
  background_ = node().Get<Graphic>();
  default_color_ = background_->color;
  if (node().child_count() > 0) fill_image_ = node().child(0).Get<Image>();
  node().SetActive(false);
}

void ServiceFade::MakeWayForNewFade() {
  // Left running, a sweep that clears the screen would lift the overlay in the middle of the new fade.
  while (alpha_job_ || fill_job_) Interrupt(alpha_job_ ? alpha_job_ : fill_job_);
}

RoutineHandle ServiceFade::StartAlpha(float target, float duration, Action<> callback, Color color) {
  MakeWayForNewFade();
  fade_group_->SetEnabled(true);
  background_->SetEnabled(true);
  background_->color = color == kClear ? default_color_ : color;
  if (fill_image_) {
    // Left full, so that a later clearing sweep has something to take away.
    fill_image_->fill_amount = 1;
    fill_image_->node().SetActive(false);
  }
  if (target > kCoveredAbove) {
    CallEventBeganToGetDark();
    node().SetActive(true);
  }

  if (duration > 0) return Launch(alpha_job_, RunAlpha(this, Clamp01(target), duration), std::move(callback));
  fade_group_->alpha = target;
  Arrive(target, callback);
  return {};
}

RoutineHandle ServiceFade::StartFill(float target, float duration, Action<> callback, bool loading_ui) {
  MakeWayForNewFade();
  node().SetActive(true);
  fade_group_->SetEnabled(false);
  background_->SetEnabled(false);
  if (target > kCoveredAbove) CallEventBeganToGetDark();
  if (fill_image_) {
    fill_image_->node().SetActive(true);
    // A covering sweep starts from the opposite end, 0 for a target of 1. A clearing one goes on
    // from the present amount.
    if (target > kCoveredAbove) fill_image_->fill_amount = 1 - target;
  }

  // An alpha fade that follows starts from what this one leaves.
  fade_group_->alpha = Clamp01(target);
  if (duration > 0)
    return Launch(fill_job_, RunFill(this, Clamp01(target), duration, loading_ui), std::move(callback));
  if (fill_image_) fill_image_->fill_amount = Clamp01(target);
  Arrive(target, callback);
  return {};
}

void ServiceFade::Arrive(float target, const Action<>& callback) {
  // Hiding comes before the callback, which may start a fade that switches the overlay on again;
  // hiding afterwards would undo that.
  if (target < kUncoveredBelow) {
    node().SetActive(false);
    CallEventBecameFullyVisible();
  }
  CallBack(callback);
}

}  // namespace Klemo
