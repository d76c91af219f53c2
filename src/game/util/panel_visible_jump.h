#pragma once

#include "game/tintaro.h"
#include "platform/motion/tween_handle.h"
#include "platform/scene/node.h"

namespace Tintaro {

enum class PanelHideDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, Center = 5 };

/// Slides its node away from where the scene put it, and back. A node without a rectangle starts hidden.
class PanelVisibleJump final : public Component {
 public:
  PanelHideDirection _hidePanelHideDirection = PanelHideDirection::None;
  bool quickHideOnStart = false;
  /// How much further than its own size it goes.
  Vec2 size{};
  // In seconds.
  float showDuration = 0.8f;
  float hideDuration = 0.5f;
  Ease showEase = Ease::OutBack;
  Ease hideEase = Ease::InBack;
  /// Whether `customCurve` takes the place of both eases.
  bool useCustomCurve = false;
  AnimationCurve customCurve;
  /// Comes and goes by itself, for tuning.
  bool testMode = false;

  bool IsVisible() const { return visible_; }

  // Each takes over from a slide that is under way, whose callback is then dropped.
  tween::Tween Show(Action<> callback = nullptr);
  /// With `quick` it jumps, calls back at once and returns no tween.
  tween::Tween Hide(Action<> callback = nullptr, bool quick = false);
  void ChangeVisible() { visible_ ? Hide() : Show(); }

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  Vec3 HiddenPosition(Vec2 distance) const;
  void JumpTo(Vec3 position);
  tween::Tween SlideTo(Vec3 position, float seconds, Ease ease, Action<> callback);
  Routine Demonstrate();

  bool visible_ = false;
  bool _isRect = false;
  Vec3 _defLocalPosition{};
  Vec3 _defLocalPositionHide{};
  tween::Tween slide_;
};

}  // namespace Tintaro
