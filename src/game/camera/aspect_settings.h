#pragma once

#include <array>
#include <vector>

#include "game/tintaro.h"

namespace Tintaro {

enum class AspectRatio { _16x9, _16x10, _4x3, _18x9, _20x9, _37x18, _39x18 };

/// Height over width, for each `AspectRatio`.
inline constexpr std::array floatAspectRatio = {16.0f / 9, 16.0f / 10, 4.0f / 3,  18.0f / 9,
                                                20.0f / 9, 37.0f / 18, 39.0f / 18};

struct AspectSettings {
  AspectRatio aspectRatio;
  /// The orthographic size at which the whole picture shows.
  float ortho;
};

struct AspectSettingsController {
  std::vector<AspectSettings> aspectSettings;
};

}  // namespace Tintaro
