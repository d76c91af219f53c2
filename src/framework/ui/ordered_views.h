#pragma once

#include <vector>

#include "framework/runtime/interface_ref.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Klemo {

/// An overlay that takes turns on the screen with the others.
class IOrderedView {
 public:
  virtual ~IOrderedView() = default;
  virtual void OnVisibilityChanged(bool visible) = 0;
  /// The back key, while the view is shown. Returns whether the view took it, closing itself; one that does
  /// not take it lets the key go to the scene below.
  virtual bool TakeBackKey() { return false; }
};

/// Stacks the overlays by order, and shows only those of the highest order, and none during a full-screen
/// advert. It keeps no view alive, and drops one that throws.
namespace OrderedViewsManager {

using View = InterfaceRef<IOrderedView>;

/// As an order: one above the current top.
inline constexpr int kOnTop = 0;

/// An entry of the stack. A pointer to one holds until a view is added or removed.
struct ViewNode {
  /// Its neighbours; null at either end.
  const ViewNode* up() const;
  const ViewNode* down() const;
  const ViewNode* Next() const { return up(); }
  const ViewNode* Previous() const { return down(); }

  View value;
  int order = 0;
  /// What the view was told last.
  bool visible = false;
};

/// Also moves a view that is there already.
void AddView(View view, int order = kOnTop);
void RemoveView(View view);
void Refresh();

void SetVisibility(bool visible);
bool IsVisibilityAny();
int GetNextOrder();

/// From the top down. Among equals, the one that was added later stands higher.
const std::vector<ViewNode>& nodes();
/// Null while there is no view.
const ViewNode* topNode();
const ViewNode* lowestNode();
/// Offers the back key to the views on the screen, from the top down. Returns whether one took it.
bool OfferBackKey();
inline const ViewNode* last() { return topNode(); }
inline const ViewNode* first() { return lowestNode(); }

}  // namespace OrderedViewsManager

/// Makes its node an ordered view: switching the node on puts it on top, and switching it off withdraws it.
class OrderedGameObject final : public Component, public IOrderedView {
 public:
  void OnVisibilityChanged(bool visible) override;

  int order = OrderedViewsManager::kOnTop;
  Event<> OnShown;
  Event<> OnHide;

 private:
  void OnActive() override;
  void OnInactive() override;
  void OnDestroyed() override;

  /// False while the manager is the one that switches the node.
  bool natural_change_ = true;
};

}  // namespace Klemo
