#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace platform {

/// A control that raises an event when it is tapped.
class Button final : public Selectable, public PointerClickReceiver {
 public:
  Event<> on_click;

  void OnPointerClick(const PointerEventData&) override {
    if (IsInteractable()) on_click();
  }
};

}  // namespace platform
