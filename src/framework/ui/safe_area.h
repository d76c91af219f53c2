#pragma once

#include "framework/klemo.h"
#include "platform/scene/rect_transform.h"

namespace platform {
class Camera;
}

namespace Klemo::Utility {

/// Keeps the anchors of its node's rectangle on the part of the screen that no notch or system bar covers.
/// Its parent should cover the screen.
class SafeAreaContainer final : public Component {
 public:
  /// In pixels.
  static Rect SafeArea();

  // In the world.
  static Vec3 MinSafeAreaWorld();
  static Vec3 MaxSafeAreaWorld();
  static Vec3 CenterSafeAreaWorld();
  static float left() { return MinSafeAreaWorld().x; }
  static float right() { return MaxSafeAreaWorld().x; }
  static float bottom() { return MinSafeAreaWorld().y; }
  static float top() { return MaxSafeAreaWorld().y; }

  /// Fits any rectangle, as soon as the screen has a size.
  static void Refresh(Ref<RectTransform> rect, bool IgnoreX, bool IgnoreY);
  /// Fits its own if the safe area has changed.
  void Refresh();

  /// Spans the whole screen along that axis.
  bool ignoreX = false;
  bool ignoreY = false;

 private:
  void OnWake() override;
  void OnFrame() override { Refresh(); }

  Ref<RectTransform> container_;
  Rect last_safe_area_;
};

/// Moves its node, once, to an edge, a corner or the centre of the safe area or of the camera's whole view.
class SafeAreaAlignment final : public Component {
 public:
  enum class vAlignment { none, top, center, bottom };
  enum class hAlignment { none, left, center, right };

  static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
  /// The offsets that lead to `position` within the camera's whole view.
  static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                         vAlignment vertical);

  void SetAlignment();

  /// Otherwise it aligns in its first frame.
  bool awakeApply = true;
  bool relativeSafeArea = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  /// World units.
  float xOffset = 0;
  float yOffset = 0;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
};

}  // namespace Klemo::Utility
