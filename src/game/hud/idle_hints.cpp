/*
 * Runs a chain of timers that hint at the lamp and the rescale button while the player does
 * nothing. Painting, choosing a colour, zooming, rescaling and the tutorial's press each lead to
 * `Init`, which stops everything and starts the waits again. The lamp's wait and pulse repeat in a
 * loop, while the rescale chain runs once, from wait to pulse to a second wait to zooming out.
 * Completing the picture or deactivating the component stops both.
 */
#include "game/hud/idle_hints.h"

#include "game/core/hub.h"
#include "game/painting/puzzle_controller.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

constexpr float kSwell = 1.1f;
// There and back are two.
constexpr int kLampSwings = 6;
// An even count ends the pulse at the scale it began with. Twelve swings of 0.35 s last 4.2 s.
constexpr int kRescaleSwings = 12;

}  // namespace

void YoyoGameButtonInactive::OnActive() {
  Tintaro::OnPainted() += {this, &YoyoGameButtonInactive::PartTouched};
  Tintaro::OnChangeColouringPart() += {this, &YoyoGameButtonInactive::ChangeColor};
  Tintaro::OnTutorialPressed() += {this, &YoyoGameButtonInactive::PartTouched};
  Tintaro::OnZoom() += {this, &YoyoGameButtonInactive::Zoom};
  Tintaro::OnReScale() += {this, &YoyoGameButtonInactive::Init};
  Tintaro::OnComplete() += {this, &YoyoGameButtonInactive::Complete};
}

void YoyoGameButtonInactive::OnInactive() {
  Tintaro::OnPainted() -= {this, &YoyoGameButtonInactive::PartTouched};
  Tintaro::OnChangeColouringPart() -= {this, &YoyoGameButtonInactive::ChangeColor};
  Tintaro::OnTutorialPressed() -= {this, &YoyoGameButtonInactive::PartTouched};
  Tintaro::OnZoom() -= {this, &YoyoGameButtonInactive::Zoom};
  Tintaro::OnReScale() -= {this, &YoyoGameButtonInactive::Init};
  Tintaro::OnComplete() -= {this, &YoyoGameButtonInactive::Complete};
  YoyoDisabler();
}

void YoyoGameButtonInactive::Init() {
  YoyoDisabler();
  // The button's own active flag stands for being zoomed in; without it only the lamp is hinted
  // at.
  if (m_RescaleButton->active_self()) {
    m_DelayTweenRescale =
        tween::DelayedCall(m_WaitTimeRescale, {this, &YoyoGameButtonInactive::PulseRescale});
  }
  AwaitLampHint();
}

void YoyoGameButtonInactive::YoyoDisabler() {
  StopLampHint();
  m_DelayTweenRescale.Kill();
  m_RescaleTween.Kill();
  m_ZoomOffTween.Kill();
  // A pulse killed midway leaves the button swollen, so the resting scale is put back by hand.
  m_RescaleButton->SetLocalScale(kRescaleRestingScale);
}

void YoyoGameButtonInactive::AwaitLampHint() {
  // Checked again after every pulse. Once no lamp can be used or no colour is selected, the loop
  // ends until the next `Init`.
  if (!BoostersUtil::CanUseBooster(Boosters::Lamp) || !PuzzleController::instance()->IsСolorSelect()) return;
  m_DelayTweenLamp = tween::DelayedCall(m_WaitTimeLamp, {this, &YoyoGameButtonInactive::PulseLamp});
}

void YoyoGameButtonInactive::PulseLamp() {
  // Six swings of 0.35 s take 2.1 s, then the 3 s wait begins again.
  m_LampYoyoTween = tween::Scale(*m_LampButton, kSwell, m_Duration)
                        .SetLoops(kLampSwings, tween::LoopType::Yoyo)
                        .OnComplete({this, &YoyoGameButtonInactive::AwaitLampHint});
}

void YoyoGameButtonInactive::StopLampHint() {
  m_DelayTweenLamp.Kill();
  m_LampYoyoTween.Kill();
  m_LampButton->SetLocalScale(1);
}

void YoyoGameButtonInactive::PulseRescale() {
  // Only one button pulses at a time. By default the lamp starts at 3 s and would end at 5.1 s, so
  // this cuts it off at 5 s.
  StopLampHint();
  // The target is relative to the small resting scale: 0.1 times 1.1 is 0.11.
  m_RescaleTween = tween::Scale(*m_RescaleButton, kRescaleRestingScale * kSwell, m_Duration)
                       .SetLoops(kRescaleSwings, tween::LoopType::Yoyo)
                       .OnComplete({this, &YoyoGameButtonInactive::AwaitZoomOff});
}

void YoyoGameButtonInactive::AwaitZoomOff() {
  // With the defaults the zoom ends after 5 + 4.2 + 10 = 19.2 s without a touch.
  m_ZoomOffTween = tween::DelayedCall(m_WaitTimeFromZoom, {this, &YoyoGameButtonInactive::ZoomOff});
}

void YoyoGameButtonInactive::ZoomOff() {
  Tintaro::ReScale();
  Init();
}

}  // namespace Tintaro
