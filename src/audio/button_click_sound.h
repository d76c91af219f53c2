#pragma once

#include "framework/klemo.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Klemo {

/// Gives whatever can be tapped the common click and a short buzz, even while the game is paused.
class ButtonClickSound final : public Component, public PointerClickReceiver {
 public:
  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace Klemo
