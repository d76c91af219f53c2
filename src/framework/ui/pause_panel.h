#pragma once

#include <optional>

#include "framework/runtime/pause_manager.h"
#include "framework/ui/dialogue_panel.h"
#include "platform/ports/input.h"

namespace Klemo {

/// A dialogue that is open during the global pause, and keeps the screen awake meanwhile.
class PausePanel final : public DialoguePanel {
 public:
  void ShowPannel(bool show, bool use_tween = true) override;
  void IgnoreApplicationPause(bool ignore) { ignore_application_pause = ignore; }
  /// With `show_on_esc` the key is the panel's own, whether it hears it before or after this is asked.
  bool TakeBackKey() override { return show_on_esc || DialoguePanel::TakeBackKey(); }

  /// Escape pauses and resumes.
  bool show_on_esc = true;
  /// Otherwise the game is still paused when the player returns to it.
  bool ignore_application_pause = true;

 private:
  void OnActive() override;
  void OnInactive() override;
  void OnApplicationPause(bool paused) override;
  void OnBlockerClick() override { PauseManager::SetPause(false); }

  void FollowPause(bool paused);
  void OnKey(KeyCode key);

  std::optional<int> default_sleep_timeout_;
};

class PauseButton final : public ButtonClickHandler {
 public:
  /// False makes it a button that resumes.
  bool pause = true;

 private:
  void OnButtonClick() override { PauseManager::SetPause(pause); }
};

class PauseToggleButton final : public ButtonClickHandler {
 private:
  void OnButtonClick() override { PauseManager::TogglePause(); }
};

}  // namespace Klemo

namespace Klemo::Linker {
using PausePanel = Klemo::PausePanel;
}
