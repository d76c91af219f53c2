#pragma once

#include <cstdint>
#include <utility>

#include "game/core/audio_controller.h"
#include "game/tintaro.h"
#include "platform/core/static.h"
#include "platform/core/time.h"

namespace Tintaro {

struct LastMenuClick {
  std::int64_t frame = -1;
};

/// One tap may change several of the gallery's controls at once, such as the tab that loses the choice and
/// the one that takes it; between them they make one click.
inline void PlayMenuClick() {
  const std::int64_t frame = platform::Time::frame();
  if (std::exchange(platform::Static<LastMenuClick>::Get().frame, frame) == frame) return;
  AudioController::PlaySound("Button - Click", StreamGroup::FX);
}

}  // namespace Tintaro
