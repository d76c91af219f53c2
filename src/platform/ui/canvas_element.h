#pragma once

#include <glm/mat4x4.hpp>

#include <optional>

#include "platform/core/color.h"
#include "platform/scene/node.h"
#include "platform/scene/rect_transform.h"

namespace platform {

class CanvasElement;
class DrawList;

/// What a node of a canvas inherits from the groups, masks and controls on it and above it.
struct CanvasState {
  float alpha = 1;
  /// In the world.
  std::optional<Rect> clip;
  /// A pressed control is drawn at `world * zoom + shift`.
  float zoom = 1;
  Vec2 shift{};
  /// The nearest control's tint, and the one element that it applies to.
  Color tint = kWhite;
  const CanvasElement* tinted = nullptr;
  /// In the world, where the nearest `Bounded` node above lies: nothing below it is drawn or touched beyond.
  std::optional<Rect> bounds;
  /// Nothing of the node or below it can be seen or touched, for it all lies outside the clip.
  bool clipped_away = false;

  /// From a node's space to where in the world it is drawn.
  glm::mat4 MatrixOf(const Node& node) const;
  /// What an element multiplies its colours by.
  Color TintOf(const CanvasElement& element) const;
};

/// A component that takes part in the canvas above it. The canvas visits its active elements in hierarchy
/// order, so that a later one covers an earlier one. Anything can be drawn in a canvas by deriving from this.
class CanvasElement : public Component {
 public:
  /// Changes what this node and all below it inherit.
  virtual void Affect(CanvasState&) {}
  /// The list is already clipped to `state.clip`.
  virtual void DrawInCanvas(DrawList&, const CanvasState&) {}
  /// Whether it catches a touch at this point of the world.
  virtual bool Catches(Vec2 /*world*/) const { return false; }
};

/// Fades its node and all below it, or makes their controls not interactable.
class CanvasGroup final : public CanvasElement {
 public:
  float alpha = 1;
  bool interactable = true;

  void Affect(CanvasState& state) override;
};

/// Promises that nothing on its node or below it is drawn or touched outside the node's rectangle, so that
/// the walks through the canvas pass the whole branch by while that lies outside the clip or off the screen,
/// or away from the touch: the items of a long list, most of which are scrolled away.
class Bounded final : public CanvasElement {
 public:
  void Affect(CanvasState& state) override;
};

/// Clips drawing and touches, on its node and below it, to the upright box around its rectangle.
class Mask final : public CanvasElement {
 public:
  void Affect(CanvasState& state) override;
};

}  // namespace platform
