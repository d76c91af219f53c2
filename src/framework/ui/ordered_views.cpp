/*
 * Keeps the views in one vector, highest order first, with what each was last told. Adding,
 * removing and adverts lead to `Refresh`, which corrects one view at a time until all agree with
 * the front order and the global flag. A view may change the stack while it is being told, so
 * nothing here may hold on to an entry across such a call.
 */
#include "framework/ui/ordered_views.h"

#include <algorithm>

#include "framework/services/ads_interop.h"
#include "platform/core/static.h"
#include "platform/scene/node.h"

namespace Klemo {

namespace OrderedViewsManager {
namespace {

void FollowAdvert(bool advert_visible) { SetVisibility(!advert_visible); }

struct Stack {
  Stack() { AdsInterop::OnFullscreenAdVisibilityChanged() += &FollowAdvert; }

  std::vector<ViewNode> nodes;
  // Asked here because an advert may be up already when the stack is made.
  bool global_visible = !AdsInterop::isFullscreenAdVisible();
};

Stack& stack() { return Static<Stack>::Get(); }

void Erase(const View& view) {
  std::erase_if(stack().nodes, [&view](const ViewNode& node) { return node.value == view; });
}

void DropLostViews() {
  // Walks a copy, since `Erase` changes the stack.
  for (const ViewNode& node : std::vector(nodes())) {
    if (node.value) continue;
    Erase(node.value);
    Log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was "
        "called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        node.order);
  }
}

/// Takes a copy of the view: its answer may change the stack.
void Tell(View view, bool visible) {
  const auto tell = [&] { view.get()->OnVisibilityChanged(visible); };
  if (view && !CatchedException::Guard("Ordered View", tell)) Erase(view);
}

// Needs at least one entry. With orders 3, 3 and 1, both threes belong on the screen.
bool BelongsOnScreen(int order) { return stack().global_visible && order == nodes().front().order; }

/// Tells the highest view whose state is out of date. False if there is none.
bool UpdateOneView() {
  DropLostViews();
  for (ViewNode& node : stack().nodes) {
    if (node.visible == BelongsOnScreen(node.order)) continue;
    // Flipped before the call: the view may lead back into `Refresh`, which would otherwise tell
    // it again. Afterwards `node` may be gone, hence the return at once.
    node.visible = !node.visible;
    Tell(node.value, node.visible);
    return true;
  }
  return false;
}

void HideLateComer(const View& view, int order) {
  const ViewNode& top = nodes().front();
  // Keeps a failure to describe the top view from preventing the hiding below.
  CatchedException::Guard("", [&] {
    Log::Info(
        "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of "
        "{}",
        order, top.order, DottedTypeName(typeid(*top.value.get())));
  });
  // A new entry counts as not visible, so `Refresh` would see nothing to correct and leave a view
  // that is already showing on the screen.
  Tell(view, false);
}

}  // namespace

void AddView(View view, int order) {
  if (!view) return Log::Error("Ordered Views: You trying add is NULL");
  DropLostViews();
  std::vector<ViewNode>& all = stack().nodes;

  const auto known = std::ranges::find(all, view, &ViewNode::value);
  if (known != all.end()) {
    // With orders 5 and 3, adding the 5 again on top changes nothing; adding the 3 again removes
    // it and returns it as 6.
    if (known->order == (order == kOnTop ? all.front().order : order)) return Refresh();
    RemoveView(view);
    return AddView(view, order);
  }

  if (order == kOnTop) order = GetNextOrder();
  // Keeps the vector in descending order: a new 3 among 5, 3 and 1 goes in at index 1.
  const auto below = std::ranges::find_if(all, [order](const ViewNode& node) { return node.order <= order; });
  // Worked out before the insertion, which invalidates `below`.
  const bool on_top = below == all.begin();
  all.insert(below, {view, order});
  if (!on_top) {
    HideLateComer(view, order);
  } else if (!stack().global_visible) {
    Tell(view, false);  // it may be on the screen already, over the advert
  }
  Refresh();
}

void RemoveView(View view) {
  if (view.empty()) return Log::Error("Ordered Views: You trying remove is NULL view");
  Erase(view);
  Refresh();
}

void Refresh() {
  while (UpdateOneView()) {
  }
}

void SetVisibility(bool visible) {
  if (std::exchange(stack().global_visible, visible) != visible) Refresh();
}

bool IsVisibilityAny() { return stack().global_visible && !nodes().empty(); }

// Starts at 1, because 0 is `kOnTop`.
int GetNextOrder() { return nodes().empty() ? 1 : nodes().front().order + 1; }

const std::vector<ViewNode>& nodes() { return stack().nodes; }

const ViewNode* topNode() { return nodes().empty() ? nullptr : &nodes().front(); }
const ViewNode* lowestNode() { return nodes().empty() ? nullptr : &nodes().back(); }

bool OfferBackKey() {
  DropLostViews();
  // A copy: a view that closes leaves the stack.
  for (const ViewNode& node : std::vector(nodes())) {
    if (node.visible && node.value && node.value.get()->TakeBackKey()) return true;
  }
  return false;
}

// Pointer arithmetic within the stack's vector, so it holds for an entry of `nodes()` and not for
// a copy of one.
const ViewNode* ViewNode::up() const { return this == topNode() ? nullptr : this - 1; }
const ViewNode* ViewNode::down() const { return this == lowestNode() ? nullptr : this + 1; }

}  // namespace OrderedViewsManager

void OrderedGameObject::OnVisibilityChanged(bool visible) {
  // Without this, `OnInactive` would withdraw a view that the manager merely hides, and it would
  // lose its place.
  natural_change_ = false;
  node().SetActive(visible);
  natural_change_ = true;
  visible ? OnShown() : OnHide();
}

void OrderedGameObject::OnActive() {
  if (natural_change_) OrderedViewsManager::AddView(this, order);
}

void OrderedGameObject::OnInactive() {
  if (natural_change_) OrderedViewsManager::RemoveView(this);
}

// A view that the manager has hidden is still in the stack, although its node is off.
void OrderedGameObject::OnDestroyed() { OrderedViewsManager::RemoveView(this); }

}  // namespace Klemo
