#pragma once

#include "game/picture/color_list.h"
#include "game/tintaro.h"
#include "platform/scene/component.h"

namespace Tintaro {

/// Loops one of the painting tunes, picked at random.
void PlayGameMusic();

namespace SoundsUtil {
void PlayChangeColorSound();
}

/// While it is active, the booster screen has its own music and no other sound.
class BillingCanvasAudio final : public Component {
 private:
  void OnActive() override;
  void OnInactive() override;

  // The player's own choices, to go back to.
  bool effects_were_muted_ = false;
  bool voice_was_muted_ = false;
};

/// Adds a sparkle a moment after a colour is finished.
class CottonSound final : public Component {
 public:
  /// In seconds.
  float m_Delay = 1;

 private:
  void OnActive() override;
  void OnInactive() override;

  void CompleteColor(const ColorList&);
};

/// Turns the music down to its usual level.
class InitMainMenuVolume final : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace Tintaro
