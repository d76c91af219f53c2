/*
 * Opens and closes a panel: `ShowPannel` records the wanted state, stops a scaling under way, then
 * tweens or jumps to the end. Both ways go through `Appear` and `Disappear`, which switch the
 * objects and join or leave the ordered views.
 */
#include "framework/ui/dialogue_panel.h"

#include "framework/runtime/do_smooth_instruction.h"
#include "platform/core/time.h"

namespace Klemo {

void DialoguePanel::ShowPannel(bool show, bool use_tween) {
  pannel_visible_ = show;
  // With 0.2 s of animation and a frame of 0.02 s, taps count only after 0.22 s.
  time_allow_blocker_ = Time::precise_unscaled_now() + anim_duration + Time::unscaled_delta();
  StopScaling();
  if (use_tween && node().active_in_hierarchy()) return TweenAnimation(show);
  NoTweenAction(show);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // Here `pannel_visible_` and the place in the stack stay as they are, so the panel can return.
  if (!disable_on_overlap_view) return ActivatePanelObjects(visible);
  if (!visible) ShowPannel(false);
}

bool DialoguePanel::TakeBackKey() {
  if (!isVisible()) return false;
  OnBlockerClick();
  return true;
}

void DialoguePanel::OnWake() {
  if (blocker) blocker_click_ = blocker->GetOrAdd<PointerClickHandler>();
}

void DialoguePanel::OnFirstFrame() {
  if (!isVisible()) ShowPannel(false, false);
}

void DialoguePanel::OnActive() {
  if (blocker_click_) blocker_click_->click += {this, &DialoguePanel::OnBlockerTapped};
  if (!show_routine_) return;
  // It was switched off half-way in or out.
  StopScaling();
  NoTweenAction(isVisible());
}

void DialoguePanel::OnInactive() {
  if (blocker_click_) blocker_click_->click -= {this, &DialoguePanel::OnBlockerTapped};
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::TweenAnimation(bool show) {
  // The objects must be active to be seen scaling, so they appear before growing and disappear
  // after shrinking.
  if (show) Appear();
  if (show != isVisible()) return;  // the ordered views have closed it again

  const Action<Vec3> set_scale = {this, [this](Vec3 scale) { pannel->node().SetLocalScale(scale); }};
  // Starts from the present scale, so a reversal half-way does not jump.
  DoSmoothInstruction scaling(pannel->node().local_scale(), Vec3(show ? 1 : 0), anim_duration, set_scale);
  scaling.SetUnscaleTime(true).OnComplete({this, [this] { show_routine_ = {}; }});
  if (!show) scaling.OnComplete({this, &DialoguePanel::Disappear});
  // A routine that ended at once has already emptied `show_routine_`; storing its handle now would
  // undo that.
  if (const RoutineHandle started = StartRoutine(scaling); started.running()) show_routine_ = started;
}

void DialoguePanel::NoTweenAction(bool show) {
  pannel->node().SetLocalScale(show ? 1 : 0);
  show ? Appear() : Disappear();
}

void DialoguePanel::ActivatePanelObjects(bool active) {
  pannel->node().SetActive(active);
  if (blocker) blocker->SetActive(active);
  OnVisibleChanged(active);
}

void DialoguePanel::OnBlockerTapped(const PointerEventData&) {
  if (Time::precise_unscaled_now() > time_allow_blocker_) OnBlockerClick();
}

// Joining comes last, so that a manager that hides the view at once has the final word.
void DialoguePanel::Appear() {
  ActivatePanelObjects(true);
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::Disappear() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
  ActivatePanelObjects(false);
}

}  // namespace Klemo
