#pragma once

#include "game/tintaro.h"
#include "integrations/remote/config_store.h"
#include "platform/ui/button.h"

namespace Tintaro {

/// Switches its node off, as it wakes, unless a remote key has one particular value.
class ABGameObject final : public Component {
 public:
  Game::Scripts::FirebaseRemote::ConfigKey _key{};
  int _value = 0;

 private:
  void OnWake() override;
};

/// Switches vibration off for this run.
class DisableVibration final : public Component {
 private:
  void OnWake() override;
};

/// Makes a button quit the game.
class CloseApp final : public Component {
 public:
  Ref<Button> _exitButton;

 private:
  void OnFirstFrame() override;
};

/// Makes its node beat like a heart for ever, paused or not.
class PulsationButton final : public Component {
 private:
  void OnActive() override;
  void OnInactive() override { scale = Vec3(1); }

  Vec3 scale{1};
};

/// The same beat after a second, or as soon as the game is paused.
class PulsePauseManager final : public Component {
 private:
  void OnActive() override;
  void OnInactive() override;

  Routine PulseAfterWait();

  Vec3 _scale{1};
};

}  // namespace Tintaro
