/*
 * Keeps one paused flag, and on a real change sets the clock and the sound before it tells the
 * handlers. Code reaches it through SetPause and the application through FollowApplication, which
 * a pause made by code locks out. The tweens hang on the same event as any other handler.
 */
#include "framework/runtime/pause_manager.h"

#include "framework/log/klemo_debug.h"
#include "framework/runtime/application_event_agent.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/services/ads_interop.h"
#include "platform/core/time.h"
#include "platform/motion/tween.h"
#include "platform/ports/audio_source.h"

namespace Klemo {
namespace {

struct PauseState {
  SafeEvent<bool> on_pause;
  bool paused = false;
  bool allow_app_pause = true;
  std::vector<tween::Handle> paused_tweens;
};

PauseState& state() { return Static<PauseState>::Get(); }

/// Fixed steps come only while time runs, so this wakes only if something has restarted the clock.
Routine KeepTimeStopped() {
  while (state().paused) {
    Time::SetScale(0);
    co_yield WaitFixedStep();
  }
}

void Apply(bool paused) {
  // A repeated value ends here, so handlers hear only of changes. The flag is stored first because
  // KeepTimeStopped loops on it and handlers may ask IsPaused.
  if (std::exchange(state().paused, paused) == paused) return;
  Time::SetScale(paused ? 0 : 1);
  AudioListener::SetPaused(paused);
  if (paused) CoroutineHandler::Start(KeepTimeStopped());
  state().on_pause.Invoke(paused);
}

void FollowApplication(bool paused) {
  if (!state().allow_app_pause || AdsInterop::isFullscreenAdVisible()) return;
  KlemoDebug::SceneLoader.Log("App pause changed to {} by Zemblo event", paused ? "True" : "False");
  Apply(paused);
}

}  // namespace

SafeEvent<bool>& PauseManager::OnPause() { return state().on_pause; }

void PauseManager::SetPause(bool pause) {
  // The two flags are opposites after every call. SetPause(true) with the lock open finds true ==
  // true and stores false; SetPause(false) then finds false == false and stores true.
  if (pause == state().allow_app_pause) {
    state().allow_app_pause = !pause;
    KlemoDebug::SceneLoader.Log("App pause {}", pause ? "locked" : "unlocked");
  }
  Apply(pause);
}

void PauseManager::TogglePause() { SetPause(!IsPaused()); }

bool PauseManager::IsPaused() { return state().paused; }

void PauseManager::StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause() += &FollowApplication;
}

void Initialize::DOTweenInit::InitDefault() {
  AwakeStatic::Done();
  PauseManager::OnPause() += &OnPause;
}

void Initialize::DOTweenInit::OnPause(bool paused) {
  if (paused) {
    state().paused_tweens = tween::PauseAll();
    return;
  }
  // The list is emptied as it is taken, so a second resume without a pause between restarts
  // nothing.
  for (tween::Handle& held : std::exchange(state().paused_tweens, {})) held.Play();
}

}  // namespace Klemo
