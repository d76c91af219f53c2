#pragma once

#include <memory>

#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace platform {

/// Shows a sprite, or a plain rectangle if it has none.
class Image final : public Graphic, public LayoutContent {
 public:
  enum class Type {
    Simple,
    /// The sprite's borders keep their size, and its middle stretches.
    Sliced,
    /// The sprite is repeated at its own size, from the lower left corner.
    Tiled,
    /// Only `fill_amount` of it shows.
    Filled,
  };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<const Sprite> sprite;
  /// Shown in place of `sprite` while it is set.
  std::shared_ptr<const Sprite> override_sprite;
  Type type = Type::Simple;
  /// For simple and filled images.
  bool preserve_aspect = false;
  /// Enlarges the borders of a sliced image and the tiles of a tiled one.
  float detail_scale = 1;

  /// A fill grows from the left, from the bottom, or clockwise from the top.
  FillMethod fill_method = FillMethod::Radial360;
  /// From the right, from the top, or anticlockwise.
  bool fill_reversed = false;
  float fill_amount = 1;

  const Sprite* shown_sprite() const { return override_sprite ? override_sprite.get() : sprite.get(); }

  LayoutSize Measure(Axis axis) override;

 private:
  void Paint(DrawList& list, const glm::mat4& matrix, Color tinted_color) override;
};

}  // namespace platform
