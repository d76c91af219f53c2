#pragma once

#include "content/widgets.h"
#include "menu/main_menu_loader.h"

// Both fill the challenge's fields of the loader.
namespace content {

/// Three pictures, and how near their reward is. It is as wide as the column that it stands in.
Node& AddChallengeCard(Node& page, Tintaro::MainMenuLoader& loader);
/// Covers the screen for a moment when the reward is taken.
void AddChallengeReward(Node& canvas, Tintaro::MainMenuLoader& loader);

}  // namespace content
