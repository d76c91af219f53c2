#pragma once

#include <optional>

#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"

namespace platform {

/// It is also the index into a `Vec2`.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// How much room something asks for along one axis.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  /// Its share of the room that is left once everything has its preferred size.
  float flexible = 0;
};

/// A component with a natural size, such as a text, an image or a row of them.
class LayoutContent {
 public:
  virtual ~LayoutContent() = default;
  /// The width is settled before the height is asked for.
  virtual LayoutSize Measure(Axis axis) = 0;
};

/// Overrides the size that its node asks of a layout group or a fitter.
class LayoutElement final : public Component {
 public:
  /// The group above leaves this node alone.
  bool ignore_layout = false;
  std::optional<float> min_width, preferred_width, flexible_width;
  std::optional<float> min_height, preferred_height, flexible_height;

 private:
  void OnWake() override { node().rect(); }
};

/// A component that moves or sizes rectangles. Controllers run in every frame before it is drawn, the
/// outermost first, all widths before any height.
class LayoutController : public Component {
 public:
  virtual void Arrange(Axis axis) = 0;
  /// True if it places the node's children, false if it sizes the node itself.
  virtual bool arranges_children() const { return false; }

 private:
  void OnWake() final { node().rect(); }
  void OnActive() final;
  void OnInactive() final;
};

/// Sizes its node to fit what is on it: a text, an image or a layout group.
class ContentSizeFitter final : public LayoutController {
 public:
  enum class Fit { Unconstrained, PreferredSize };

  Fit horizontal = Fit::Unconstrained;
  Fit vertical = Fit::Unconstrained;

  void Arrange(Axis axis) override;
};

namespace Layout {

/// What a node asks for: the most that any of its contents does, unless a `LayoutElement` says otherwise.
LayoutSize Measure(const Node& node, Axis axis);

/// Fits every canvas and runs every controller. Call it to read sizes before the frame loop has done so.
void Update();

}  // namespace Layout

}  // namespace platform
