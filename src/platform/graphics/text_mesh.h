#pragma once

#include <string>

#include "platform/graphics/renderer.h"
#include "platform/graphics/text_layout.h"

namespace platform {

/// A text in the world, which stays sharp at any zoom.
class TextMesh final : public Renderer {
 public:
  std::string text;
  /// An em is `font_size * character_size` units of the node's space high.
  int font_size = 1;
  float character_size = 1;
  /// The point of the text that lies on the node: (0, 0) is its lower left corner.
  Vec2 anchor{0.5f};
  Color outline_color = kClear;
  /// In ems.
  float outline_width = 0;

 private:
  Rect LocalBounds() override;
  void Draw(DrawList& list) override;

  float em() const { return font_size * character_size; }

  TextLayout layout_;
};

}  // namespace platform
