#pragma once

#include <string>

#include "content/theme.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"

// Where things go. A widget is made in the middle of its parent at its natural size; each helper that moves
// it returns it, so that a builder reads from the outside in:
//
//     Button& back = Place(RoundButton(page, "Back", "icons/back"), kTopLeft, {kMargin, -kMargin});
namespace content {

// Points of a rectangle.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// A node, or a component that stands for its node.
class Part {
 public:
  Part(Node& node) : node_(&node) {}
  Part(Component& component) : node_(&component.node()) {}

  Node* operator->() const { return node_; }

 private:
  Node* node_;
};

/// The scene's main camera, which clears the screen to `background`.
Camera& MainCamera(Scene& scene, Color background = theme::kCream);
/// An overlay canvas that scales with the screen and takes touches. The scene gets an event system with its
/// first one.
Node& ScreenCanvas(Scene& scene, std::string name, int sorting_order = 0);

/// An empty rectangle that covers its parent.
Node& Group(Part parent, std::string name);
/// A group that keeps clear of notches and system bars. Its parent must cover the screen.
Node& SafeArea(Part parent);

// These cover their parent until they are placed, and centre their children, each at the size that it asks
// for.
HorizontalLayoutGroup& Row(Part parent, std::string name, float spacing = theme::kGap);
VerticalLayoutGroup& Column(Part parent, std::string name, float spacing = theme::kGap);

namespace detail {
void Resize(Part part, Vec2 size);
void Place(Part part, Vec2 point, Vec2 offset);
void Stretch(Part part, Padding margins);
void Dock(Part part, Vec2 edge, float thickness, float inset);
void Hug(Part part, bool width);
}  // namespace detail

/// Gives it a size, which it also asks of a row or a column.
template <class T>
T& Resize(T& part, Vec2 size) {
  detail::Resize(part, size);
  return part;
}

/// Pins one of its points to the same point of its parent, and moves it from there by `offset`.
template <class T>
T& Place(T& part, Vec2 point, Vec2 offset = {}) {
  detail::Place(part, point, offset);
  return part;
}

template <class T>
T& Place(T& part, Vec2 point, Vec2 offset, Vec2 size) {
  return Place(Resize(part, size), point, offset);
}

/// Covers its parent, less the margins. In a row or a column it is left out of the line, as a background is.
template <class T>
T& Stretch(T& part, Padding margins) {
  detail::Stretch(part, margins);
  return part;
}

template <class T>
T& Stretch(T& part, float margin = 0) {
  return Stretch(part, Padding::All(margin));
}

/// Makes it a strip along the parent's `kTop`, `kBottom`, `kLeft` or `kRight`, `inset` away from that edge.
template <class T>
T& Dock(T& part, Vec2 edge, float thickness, float inset = 0) {
  detail::Dock(part, edge, thickness, inset);
  return part;
}

/// Keeps a row, a column or a label as tall as what it holds.
template <class T>
T& HugHeight(T& part) {
  detail::Hug(part, false);
  return part;
}

/// The same for both its width and its height.
template <class T>
T& Hug(T& part) {
  detail::Hug(part, true);
  return part;
}

template <class T>
T& Hidden(T& part) {
  Part { part } -> SetActive(false);
  return part;
}

}  // namespace content
