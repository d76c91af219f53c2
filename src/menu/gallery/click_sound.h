#pragma once

#include "game/core/audio_controller.h"
#include "game/tintaro.h"

namespace Tintaro {

inline void PlayMenuClick() { AudioController::PlaySound("Button - Click", StreamGroup::FX); }

}  // namespace Tintaro
