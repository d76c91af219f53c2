/*
 * Measures what nodes ask for and runs the active controllers, which enter and leave a shared
 * roster as they become active and inactive. `Layout::Update` fits the canvases, sorts the
 * controllers afresh, and then runs them all for widths before it runs them for heights. A
 * controller may call `Layout::Measure` in its turn, which combines a node's contents and then
 * applies its `LayoutElement`.
 */
#include "platform/ui/layout.h"

#include <tuple>

#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/core/static.h"
#include "platform/ui/canvas_walk.h"

namespace platform {
namespace {

// Sorts parents before children, and within one depth those that size their node before those that
// share it out, as false sorts before true. `joined` settles ties, because `std::sort` does not
// keep the order of equals.
struct Turn {
  int depth;
  bool arranges_children;  // a node has its size before it shares it out
  std::size_t joined;
  LayoutController* controller;

  bool operator<(const Turn& other) const {
    return std::tie(depth, arranges_children, joined) <
           std::tie(other.depth, other.arranges_children, other.joined);
  }
};

struct Controllers {
  Roster<LayoutController> active;
  std::vector<Turn> turns;
};

int DepthOf(const Node& node) { return node.parent() ? DepthOf(*node.parent()) + 1 : 0; }

void SetLength(RectTransform& rect, Axis axis, float length) {
  const Ref<Node> parent = rect.node().parent();
  const float parent_length = parent && parent->find_rect() ? parent->rect().size()[axis] : 0;
  Vec2 delta = rect.size_delta();
  // A size delta is what is added to the span of the anchors. Anchors from 0 to 1 in a parent 300
  // wide need a delta of -200 for a length of 100.
  delta[axis] = length - (rect.anchor_max() - rect.anchor_min())[axis] * parent_length;
  rect.SetSizeDelta(delta);
}

// A field that is not set leaves the measured value as it is.
void Override(LayoutSize& size, const LayoutElement& element, Axis axis) {
  const bool width = axis == kHorizontal;
  size.min = (width ? element.min_width : element.min_height).value_or(size.min);
  size.preferred = (width ? element.preferred_width : element.preferred_height).value_or(size.preferred);
  size.flexible = (width ? element.flexible_width : element.flexible_height).value_or(size.flexible);
}

}  // namespace

void LayoutController::OnActive() { Static<Controllers>::Get().active.Add(*this); }
void LayoutController::OnInactive() { Static<Controllers>::Get().active.Remove(*this); }

void ContentSizeFitter::Arrange(Axis axis) {
  const Fit fit = axis == kHorizontal ? horizontal : vertical;
  if (fit == Fit::Unconstrained) return;
  SetLength(node().rect(), axis, Layout::Measure(node(), axis).preferred);
}

LayoutSize Layout::Measure(const Node& node, Axis axis) {
  LayoutSize size;
  node.ForEach<Component>([&](Component& component) {
    auto* content = component.enabled() ? As<LayoutContent>(component) : nullptr;
    if (!content) return;
    const LayoutSize asked = content->Measure(axis);
    size = {std::max(size.min, asked.min), std::max(size.preferred, asked.preferred),
            std::max(size.flexible, asked.flexible)};
  });
  const auto* element = node.Implementing<LayoutElement>();
  if (element && element->enabled()) Override(size, *element, axis);
  // Comes after the override, which may set one without the other: a minimum of 50 with a
  // preferred size of 30 gives 50 for both.
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void Layout::Update() {
  FitCanvases();

  auto& [active, turns] = Static<Controllers>::Get();
  turns.clear();
  active.ForEach([&turns = turns](LayoutController& controller) {
    turns.push_back({DepthOf(controller.node()), controller.arranges_children(), turns.size(), &controller});
  });
  std::sort(turns.begin(), turns.end());
  // The passes are not merged, because a height can depend on a settled width, as with wrapped
  // text.
  for (const Axis axis : {kHorizontal, kVertical}) {
    for (const Turn& turn : turns) Guarded("the layout", [&] { turn.controller->Arrange(axis); });
  }
}

}  // namespace platform
