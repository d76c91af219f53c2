#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace platform {

class Toggle;

/// Keeps at most one of its toggles on. A tap cannot switch off the one that is on.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> toggles_;
};

/// A control that a tap switches on and off.
class Toggle final : public Selectable, public PointerClickReceiver {
 public:
  /// Shown only while the toggle is on.
  Ref<Graphic> graphic;
  /// Shown only while it is off.
  Ref<Graphic> off_graphic;
  Event<bool> on_value_changed;

  bool is_on() const { return is_on_; }
  /// Raises `on_value_changed` if that is a change.
  void SetIsOn(bool on);

  Ref<ToggleGroup> group() const { return group_; }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEventData& event) override;

 private:
  void OnFirstFrame() override { ShowState(); }

  void SwitchOthersOff();
  void ShowState();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace platform
