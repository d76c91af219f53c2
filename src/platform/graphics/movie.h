#pragma once

#include <string_view>

#include "platform/core/color.h"

namespace platform {
class DrawList;
}

/// A movie that has the whole screen to itself: the game and its clock wait until it is over.
namespace platform::Movie {

/// Plays an animated GIF of the streaming folder once, scaled to fill the screen. One that cannot be read is
/// logged and skipped.
void PlayFullScreen(std::string_view file, Color background = kWhite);
bool playing();

// For the frame loop.
void Advance(float elapsed_seconds);
void Draw(DrawList& list);

}  // namespace platform::Movie
