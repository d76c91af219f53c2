#pragma once

#include <string_view>

/// The levels of drawing quality, from 0 up. They choose the multisampling; the game starts at the highest.
namespace platform::Quality {

int level_count();
/// Keeps only the lowest `count` levels, at least one, as a device that can do no better would.
void Limit(int count);
/// Both take the nearest level that there is.
std::string_view NameOf(int level);
void SetLevel(int level);
int level();

/// Samples to a pixel at the present level.
int samples();

}  // namespace platform::Quality
