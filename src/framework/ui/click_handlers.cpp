/*
 * Links controls to their handlers: on waking, a base finds or adds its control, subscribes its
 * own virtual method to the control's event and prepares the node. The blocker's two events are
 * shared by all blockers, so a listener needs no reference to one.
 */
#include "framework/ui/click_handlers.h"

#include "framework/ui/view_utils.h"
#include "platform/core/static.h"
#include "platform/motion/animator.h"

namespace Klemo {
namespace {

struct BlockerEvents {
  Event<bool> locked;
  Event<> click;
};

void PrepareControl(Node& control, bool center_pivot) {
  if (const auto animator = control.Get<Animator>()) animator->unscaled_time = true;
  if (center_pivot) RectTransformUtils::CenterPivot(control.rect());
}

}  // namespace

// The control was looked up on waking, but its state is asked at each tap, so later changes count.
void PointerClickBase::OnPointerClick(const PointerEventData& event) {
  if (!selectable_ || selectable_->IsInteractable()) Click(event);
}

void ButtonClickHandler::OnWake() {
  button_ = node().GetOrAdd<Button>();
  button_->on_click += {this, &ButtonClickHandler::OnButtonClick};
  PrepareControl(node(), center_pivot);
}

void ToggleButton::OnWake() {
  toggle_ = node().GetOrAdd<Toggle>();
  toggle_->on_value_changed += {this, &ToggleButton::OnValueChanged};
  PrepareControl(node(), center_pivot);
}

Event<bool>& CanvasBlocker::OnCanvasLocked() { return Static<BlockerEvents>::Get().locked; }

Event<>& CanvasBlocker::OnClick() { return Static<BlockerEvents>::Get().click; }

}  // namespace Klemo
