/*
 * Turns presses on the dialogue's controls into shared events, and resets the controls each time
 * they become active. A star press updates the row and enables the rate button, and the rate and
 * close events lead on to `RateMeModule`.
 */
#include "integrations/rate_me/panel_scripts.h"

#include "framework/runtime/do_smooth_instruction.h"
#include "framework/scenes/scene_loader.h"
#include "platform/ui/text.h"

namespace RateMePlugin {
namespace {

constexpr float kDimmingSeconds = 1;

// One set serves all instances, so a component that subscribes in `OnActive` has to unsubscribe in
// `OnInactive`.
struct ControlEvents {
  Event<bool, float> star_clicked;
  Event<> rate_clicked;
  Event<> close;
};

ControlEvents& events() { return Static<ControlEvents>::Get(); }

}  // namespace

void PanelScript::OnActive() {
  // The buttons that open the dialogue stop game time.
  StartRoutine(DoSmoothInstruction(0, target_alpha, kDimmingSeconds, {this, &PanelScript::SetAlpha})
                   .SetUnscaleTime(true));
  OrderedViewsManager::AddView(this, order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnInactive() {
  RateMeModule::PlaySound(false);
  OrderedViewsManager::RemoveView(this);
}

void TextScript::OnActive() { node().Get<Text>()->text = RateMeModule::GetLocalisedText(localizationKey); }

Event<bool, float>& StarScript::OnStarClicked() { return events().star_clicked; }

void StarScript::OnActive() {
  SetLit(false);
  OnStarClicked() += {this, &StarScript::Follow};
}

Event<>& RateButtonScript::OnRateClicked() { return events().rate_clicked; }

void RateButtonScript::OnPointerClick(const PointerEventData&) {
  // Must come before the event, whose handler reads `positive()` to choose between the review and
  // a negative count.
  if (ignoreStars) RateMeModule::SetPositive(true);
  if (btn_->interactable) OnRateClicked()();
}

void RateButtonScript::OnActive() {
  if (ignoreStars) return;
  // Undoes the last showing, so the button waits for a new star.
  SetReady(false);
  StarScript::OnStarClicked() += {this, &RateButtonScript::StarChosen};
}

void RateButtonScript::SetReady(bool ready) {
  btn_->interactable = ready;
  if (animator) animator->SetEnabled(ready);
}

Event<>& CloseButton::OnClose() { return events().close; }

void CloseButton::OnPointerClick(const PointerEventData&) {
  // `RateMeModule` subscribes when its state is created, which `PlaySound` in
  // `PanelScript::OnActive` brings about.
  if (OnClose().empty()) {
    SceneManagement::SceneLoaderBase::SwithToFirstScene();
  } else {
    OnClose()();
  }
}

}  // namespace RateMePlugin
