/*
 * Flips a toggle on a tap. One that turns on, or joins a group while on, switches the others off
 * through SetIsOn, so their listeners hear of it too.
 */
#include "platform/ui/toggle.h"

namespace platform {

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group_) std::erase(group_->toggles_, Ref<Toggle>(this));
  group_ = group;
  if (!group_) return;
  std::erase(group_->toggles_, Ref<Toggle>());
  group_->toggles_.emplace_back(this);
  if (is_on_) SwitchOthersOff();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  const bool must_stay_on = is_on_ && group_;
  if (IsInteractable() && !must_stay_on) SetIsOn(!is_on_);
}

void Toggle::SetIsOn(bool on) {
  if (std::exchange(is_on_, on) == on) return;
  ShowState();
  // The others go off first, so their listeners are called before this toggle's own.
  if (on && group_) SwitchOthersOff();
  on_value_changed(on);
}

void Toggle::SwitchOthersOff() {
  // Walks a copy, since a listener may change the group's list.
  for (const Ref<Toggle>& other : std::vector(group_->toggles_)) {
    if (other && other.get() != this) other->SetIsOn(false);
  }
}

void Toggle::ShowState() {
  if (graphic) graphic->SetEnabled(is_on_);
  if (off_graphic) off_graphic->SetEnabled(!is_on_);
}

}  // namespace platform
