#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/renderer.h"

namespace platform {

/// Shows a sprite in the world, with its pivot at the node.
class SpriteRenderer final : public Renderer {
 public:
  std::shared_ptr<const Sprite> sprite;
  MaskInteraction mask_interaction = MaskInteraction::None;
  /// Repeats the sprite over a rectangle of this size, centred on the node.
  std::optional<Vec2> tiled_size;

 private:
  Rect LocalBounds() override;
  void Draw(DrawList& list) override;

  DrawList::KeptMesh kept_;
};

/// While it is active, adds its sprite's shape to the area that masked sprites show inside of.
class SpriteMask final : public Component, private Drawable {
 public:
  std::shared_ptr<const Sprite> sprite;

 private:
  void OnActive() override { Drawing::Enrol(*this); }
  void OnInactive() override { Drawing::Withdraw(*this); }

  std::optional<DrawOrder> PlaceIn(const Camera& camera, const Rect& view) override;
  void Draw(DrawList& list) override;
};

}  // namespace platform
