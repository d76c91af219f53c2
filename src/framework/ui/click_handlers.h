#pragma once

#include "framework/klemo.h"
#include "platform/core/event.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

// The bases of controls. A subclass that overrides `OnWake` calls its base's first.
namespace Klemo {

/// Hears the taps on its node, unless the node has a control that is not interactable.
class PointerClickBase : public Component, public PointerClickReceiver {
 public:
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void OnWake() override { selectable_ = node().Get<Selectable>(); }
  virtual void Click(const PointerEventData& event) = 0;

 private:
  Ref<Selectable> selectable_;
};

/// Turns the taps on its node into an event.
class PointerClickHandler final : public PointerClickBase {
 public:
  PointerClickHandler& OnClick(Action<const PointerEventData&> handler) {
    click += std::move(handler);
    return *this;
  }

  Event<const PointerEventData&> click;

 private:
  void Click(const PointerEventData& event) override { click(event); }
};

/// Acts for the `Button` on its node. The node's animator keeps running while the game is paused.
class ButtonClickHandler : public Component {
 public:
  /// So that the button grows and shrinks about its middle.
  bool center_pivot = true;

 protected:
  void OnWake() override;
  virtual void OnButtonClick() = 0;

  Button& button() const { return *button_; }

 private:
  Ref<Button> button_;
};

/// The same for the `Toggle` on its node.
class ToggleButton : public Component {
 public:
  /// Leads to `OnValueChanged` if that is a change.
  void SetToggle(bool value) { toggle().SetIsOn(value); }

  bool center_pivot = true;

 protected:
  void OnWake() override;
  virtual void OnValueChanged(bool value) = 0;

  Toggle& toggle() const { return *toggle_; }

 private:
  Ref<Toggle> toggle_;
};

/// Covers the screen, and reports when it comes, goes and is tapped.
class CanvasBlocker final : public Component, public PointerClickReceiver {
 public:
  static Event<bool>& OnCanvasLocked();
  static Event<>& OnClick();

  void OnPointerClick(const PointerEventData&) override { OnClick()(); }

 private:
  void OnActive() override { OnCanvasLocked()(true); }
  void OnInactive() override { OnCanvasLocked()(false); }
};

}  // namespace Klemo

namespace Klemo::Linker {
using PointerClickHandler = Klemo::PointerClickHandler;
using CanvasBlocker = Klemo::CanvasBlocker;
}  // namespace Klemo::Linker
