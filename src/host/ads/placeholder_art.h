#pragma once

#include <memory>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

/// What the placeholder adverts are drawn with. It is all made of one disc, so that they need no files.
/// Each function adds a node whose centre lies `offset` from the centre of `parent`.
namespace host::placeholder {

inline constexpr platform::Color kInk = platform::Color::Hex(0x2F3A5F);
inline constexpr platform::Color kSky = platform::Color::Hex(0xCDEBFF);
inline constexpr platform::Color kSun = platform::Color::Hex(0xFFD45C);

/// The words of the adverts, in the device's language.
struct Words {
  const char* mark;
  const char* headline;
  const char* break_title;
  const char* break_hint;
  const char* break_over;
  const char* reward_title;
  const char* reward_hint;
  const char* reward_earned;
};

const Words& words();

/// A persistent overlay above all that the game draws.
platform::Node& AddOverlay(std::string name, int level);

platform::Node& AddBox(platform::Node& parent, std::string name, platform::Vec2 offset, platform::Vec2 size);
platform::Image& AddDisc(platform::Node& parent, platform::Vec2 offset, float diameter,
                         platform::Color color);
platform::Image& AddPlate(platform::Node& parent, platform::Vec2 offset, platform::Vec2 size,
                          float corner_radius, platform::Color color);
/// As large as fits, up to `font_size`.
platform::Text& AddLabel(platform::Node& parent, std::string text, platform::Vec2 offset, platform::Vec2 size,
                         float font_size, platform::Color color = kInk);
/// The yellow tag that says that this is no real advert.
platform::Node& AddMark(platform::Node& parent, platform::Vec2 offset, platform::Vec2 size);
/// A rainbow between two clouds, on a ground of `kSky`. It is half as high as it is wide.
platform::Node& AddRainbow(platform::Node& parent, platform::Vec2 offset, float width);

}  // namespace host::placeholder
