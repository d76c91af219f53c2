/*
 * Small components that each act on their node or the game at one moment of the life cycle, such
 * as waking, the first frame or being switched on. The two pulsing ones share Pulse and differ
 * only in when they start it.
 */
#include "menu/small_elements.h"

#include "audio/vibration.h"
#include "framework/runtime/pause_manager.h"
#include "platform/application.h"
#include "platform/core/time.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

// One loop swells to 1.2 and back, then to 1.1 and back, at 0.2 s a leg. The last step scales to
// the size already reached and so serves as a rest: 0.8 s of beating and 2 s of stillness.
void Pulse(Node& node, Vec3 base) {
  constexpr float kBeats[] = {1.2f, 1.1f};
  constexpr float kHalfBeatSeconds = 0.2f;
  constexpr float kRestSeconds = 2;

  const tween::Sequence pulse = tween::NewSequence(node).SetLate().SetUnscaled().SetLoops(tween::kEndless);
  for (const float beat : kBeats) {
    pulse.Append(tween::Scale(node, base * beat, kHalfBeatSeconds));
    pulse.Append(tween::Scale(node, base, kHalfBeatSeconds));
  }
  pulse.Append(tween::Scale(node, base, kRestSeconds));
}

}  // namespace

void ABGameObject::OnWake() {
  if (Game::Scripts::FirebaseRemote::FBRemoteConfig::GetValue(_key) != _value) node().SetActive(false);
}

void DisableVibration::OnWake() { Vibration::SetEnabled(false, /*save_settings=*/false); }

void CloseApp::OnFirstFrame() {
  _exitButton->on_click += [] { Application::current().RequestQuit(); };
}

void PulsationButton::OnActive() {
  scale = Vec3(1);
  Pulse(node(), scale);
}

void PulsePauseManager::OnActive() {
  _scale = Vec3(1);
  StartRoutine(PulseAfterWait());
}

void PulsePauseManager::OnInactive() {
  // Ends a wait still under way, so that a node switched off within the second does not start to
  // beat.
  StopAllRoutines();
  _scale = Vec3(1);
}

Routine PulsePauseManager::PulseAfterWait() {
  constexpr double kWaitSeconds = 1;
  const double due = Time::precise_unscaled_now() + kWaitSeconds;
  while (Time::precise_unscaled_now() < due && !PauseManager::IsPaused()) co_yield NextFrame();
  Pulse(node(), _scale);
  if (!PauseManager::IsPaused()) Log::Info("Show Tooltip now.");
}

}  // namespace Tintaro
