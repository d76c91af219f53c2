#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/widgets.h"
#include "platform/graphics/particle_system.h"

namespace content {

/// How a pop looks: what flies, how many, how fast and how big.
struct PopLook {
  std::string_view sprite;
  std::vector<Color> colors;
  int count = 0;
  ParticleSystem::Range speed = 1;
  ParticleSystem::Range size = 1;
  ParticleSystem::Range lifetime{0.5f, 0.9f};
  float drag = 3;
  /// Degrees a second, either way.
  float spin = 300;
  float end_scale = 1;
};

/// Sprites that fly out from the middle of `parent` all at once when it is played, and slow to a stop: a
/// moment's reward.
ParticleSystem& Pop(Part parent, std::string name, const PopLook& look);

}  // namespace content
