#pragma once

#include "content/widgets.h"
#include "platform/graphics/particle_system.h"

// What makes the start screen and the menu lively.
namespace content {

/// A label that follows the language. `english` is what it shows if the table lacks the key.
Text& Caption(Part parent, std::string name, std::string key, std::string english, float font_size,
              Color color = theme::kInk);
/// The game's name, each letter in a colour of its own.
Text& Wordmark(Part parent, float font_size);
/// It sways from side to side.
Image& Cloud(Part parent, Vec2 point, Vec2 offset, float width);
/// They turn slowly.
Image& Rays(Part parent, float size, Color color);
/// Dorla, who waves and then idles. The node is between her feet.
Node& WavingDorla(Part parent, float scale);
/// One burst, `delay` seconds after it is played.
ParticleSystem& AddBurst(Node& node, std::string_view sprite, int count, float delay = 0);
/// The same on a node of its own.
ParticleSystem& Burst(Part parent, std::string name, std::string_view sprite, int count, float delay = 0);

}  // namespace content
