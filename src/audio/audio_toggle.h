#pragma once

#include "framework/ui/click_handlers.h"

namespace Klemo::Audio {

/// A switch for all sound, for vibration or for one group. It is on while its subject is silenced.
/// Only the first two are remembered after the run.
class AudioToggle final : public ToggleButton {
 public:
  enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

  /// Whether the player has switched the music off during this run.
  static bool PlayerSilencedMusic();

  Toggles ToggleType = Toggles::MusicDeprecated;

 private:
  void OnWake() override;
  void OnActive() override;
  void OnValueChanged(bool silenced) override;

  bool IsOffered() const;
  bool IsSilenced() const;

  /// False while it is being set to the current state, which is no choice of the player's.
  bool listening_ = false;
};

}  // namespace Klemo::Audio
