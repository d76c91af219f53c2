#pragma once

#include <string>

#include "framework/ui/ordered_views.h"
#include "integrations/rate_me/rate_me_module.h"
#include "platform/motion/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

// The parts of the rate-me canvas. The controls tell `RateMeModule`, and each other, through three events.
namespace RateMePlugin {

/// The dimmed background, which holds the rest. It takes its turn among the overlays, and starts the voice.
class PanelScript final : public Component, public IOrderedView {
 public:
  static constexpr float target_alpha = 100.0f / 255;

  void OnVisibilityChanged(bool visible) override { node().SetLocalScale(visible ? 1.0f : 0.0f); }

  int order = OrderedViewsManager::kOnTop;

 private:
  void OnWake() override { background_ = node().Get<Image>(); }
  void OnActive() override;
  void OnInactive() override;

  void SetAlpha(float alpha) { background_->color.a = alpha; }

  Ref<Image> background_;
};

/// Fills the `Text` on its node each time the dialogue opens.
class TextScript final : public Component {
 public:
  std::string localizationKey = RateMeModule::kQuestion;

 private:
  void OnActive() override;
};

/// One star of the row. A press lights it and those to its left.
class StarScript final : public Component, public PointerDownReceiver {
 public:
  static constexpr float kUnlitAlpha = 100.0f / 255;

  /// With the star's `positive` and its x in the world.
  static Event<bool, float>& OnStarClicked();

  void OnPointerDown(const PointerEventData&) override { OnStarClicked()(positive, node().position().x); }

  /// Whether choosing this star counts as liking the game.
  bool positive = false;

 private:
  void OnWake() override { star_image_ = node().Get<Image>(); }
  void OnActive() override;
  void OnInactive() override { OnStarClicked() -= {this, &StarScript::Follow}; }

  void Follow(bool, float pressed_x) { SetLit(node().position().x <= pressed_x); }
  void SetLit(bool lit) { star_image_->color.a = lit ? 1 : kUnlitAlpha; }

  Ref<Image> star_image_;
};

/// Sends the choice. Its `Button` waits until a star has been pressed.
class RateButtonScript final : public Component, public PointerClickReceiver {
 public:
  static Event<>& OnRateClicked();

  void OnPointerClick(const PointerEventData&) override;

  /// For a dialogue without stars, in which the button itself is the positive answer.
  bool ignoreStars = false;
  /// Optional; it runs once there is something to send.
  Ref<Animator> animator;

 private:
  void OnWake() override { btn_ = node().Get<Button>(); }
  void OnActive() override;
  void OnInactive() override { StarScript::OnStarClicked() -= {this, &RateButtonScript::StarChosen}; }

  void StarChosen(bool, float) { SetReady(true); }
  void SetReady(bool ready);

  Ref<Button> btn_;
};

/// Dismisses the dialogue. If nobody listens it goes to the first scene, so that the player is never stuck.
class CloseButton final : public Component, public PointerClickReceiver {
 public:
  static Event<>& OnClose();

  void OnPointerClick(const PointerEventData&) override;
};

}  // namespace RateMePlugin
