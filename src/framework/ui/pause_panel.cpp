/*
 * Ties the panel to the global pause: the blocker, the key and switching the panel off change the
 * pause, and the pause event in turn shows or hides the panel.
 */
#include "framework/ui/pause_panel.h"

#include "framework/runtime/key_listener.h"
#include "framework/services/ads_interop.h"
#include "platform/ports/device.h"

namespace Klemo {

void PausePanel::ShowPannel(bool show, bool use_tween) {
  DialoguePanel::ShowPannel(show, use_tween);
  // Read before the first change below; later it could be the panel's own setting.
  if (!default_sleep_timeout_) default_sleep_timeout_ = Device::sleep_timeout();
  if (default_sleep_timeout_ == Device::kNeverSleep) return;
  Device::SetSleepTimeout(show ? Device::kNeverSleep : *default_sleep_timeout_);
}

void PausePanel::OnActive() {
  DialoguePanel::OnActive();
  ShowPannel(PauseManager::IsPaused(), false);
  PauseManager::OnPause() += {this, &PausePanel::FollowPause};
  if (show_on_esc) KeyListener::OnKeyPressed() += {this, &PausePanel::OnKey};
}

void PausePanel::OnInactive() {
  DialoguePanel::OnInactive();
  // Unsubscribed before resuming, so that `FollowPause` does not run on a panel that is going
  // away. That is why the sleep timeout is restored by hand.
  PauseManager::OnPause() -= {this, &PausePanel::FollowPause};
  KeyListener::OnKeyPressed() -= {this, &PausePanel::OnKey};
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  if (isVisible() && default_sleep_timeout_) Device::SetSleepTimeout(*default_sleep_timeout_);
}

void PausePanel::OnApplicationPause(bool paused) {
  if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::FollowPause(bool paused) {
  // A pause or resume during a full-screen advert leaves the panel as it is.
  if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(paused);
}

void PausePanel::OnKey(KeyCode key) {
  if (key == KeyCode::Escape) PauseManager::TogglePause();
}

}  // namespace Klemo
