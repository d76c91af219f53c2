#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// Quillo, who hops across now and then with a booster to catch, and the button that offers a booster that
/// has run out for an advert.
void AddBonus(const PaintingScene& stage);

}  // namespace content
