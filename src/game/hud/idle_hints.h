#pragma once

#include "game/picture/puzzle.h"
#include "platform/motion/tween_handle.h"

namespace Tintaro {

/// Draws the eye of a player who has stopped: it pulses the lamp and, while the picture is zoomed in, the
/// rescale button, which in the end it presses itself.
class YoyoGameButtonInactive final : public Component {
 public:
  static constexpr float kRescaleRestingScale = 0.1f;

  // In seconds.
  float m_WaitTimeRescale = 5;
  float m_WaitTimeLamp = 3;
  float m_WaitTimeFromZoom = 10;
  /// Half a pulse.
  float m_Duration = 0.35f;

  Ref<Node> m_LampButton;
  Ref<Node> m_RescaleButton;

 private:
  void OnActive() override;
  void OnInactive() override;

  /// Starts the waiting afresh.
  void Init();
  void YoyoDisabler();
  void PartTouched(PuzzlePart&) { Init(); }
  void ChangeColor(ColouringPartMassive&) { Init(); }
  void Zoom(float) { Init(); }
  void Complete(int) { YoyoDisabler(); }

  void AwaitLampHint();
  void PulseLamp();
  void StopLampHint();
  void PulseRescale();
  void AwaitZoomOff();
  void ZoomOff();

  tween::Tween m_DelayTweenLamp;
  tween::Tween m_DelayTweenRescale;
  tween::Tween m_LampYoyoTween;
  tween::Tween m_RescaleTween;
  tween::Tween m_ZoomOffTween;
};

}  // namespace Tintaro
