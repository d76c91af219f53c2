#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace platform {

/// The base of controls. Under a finger it darkens and shrinks a little, on unscaled time, and springs back;
/// when it is not interactable it fades. This changes only how it is drawn, never its node's transform or its
/// graphic's colour, so it cannot quarrel with a tween.
class Selectable : public CanvasElement,
                   public PointerDownReceiver,
                   public PointerUpReceiver,
                   public PointerHoverReceiver {
 public:
  bool interactable = true;
  /// The graphic that is tinted; the node's own when it is not set.
  Ref<Graphic> target_graphic;
  Color pressed_tint{0.86f, 0.86f, 0.86f, 1};
  Color disabled_tint{0.8f, 0.8f, 0.8f, 0.5f};
  /// 1 for a control that should keep its size, such as a backdrop.
  float pressed_scale = 0.94f;

  /// Also false below a `CanvasGroup` that is not interactable.
  bool IsInteractable() const;
  bool pressed() const { return fingers_down_ > 0 && fingers_over_ > 0; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 protected:
  void Affect(CanvasState& state) override;
  void OnInactive() override;

 private:
  void OnFrame() final;

  int fingers_down_ = 0;
  int fingers_over_ = 0;
  float depth_ = 0;  // 0 at rest and 1 when pressed; it swings past both
  float depth_speed_ = 0;
};

}  // namespace platform
