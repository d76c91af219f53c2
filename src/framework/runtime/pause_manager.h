#pragma once

#include "framework/runtime/safe_event.h"

/// The global pause, which stops game time, sound and tweens. It follows the application into the background
/// and back, unless code has paused the game or a full-screen advert is showing.
namespace Klemo::PauseManager {

SafeEvent<bool>& OnPause();

/// A pause made here outlasts a trip to the background; a resume hands control back to the application.
void SetPause(bool pause);
void TogglePause();
bool IsPaused();

/// The start-up hook.
void StaticAwake();

}  // namespace Klemo::PauseManager

/// Holds the running tweens still during the global pause. Those that were paused already stay so afterwards.
namespace Klemo::Initialize::DOTweenInit {

/// The start-up hook.
void InitDefault();
void OnPause(bool paused);

}  // namespace Klemo::Initialize::DOTweenInit
