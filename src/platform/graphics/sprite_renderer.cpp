/*
 * Hands sprites and mask shapes to the draw list, first setting the mask state that each needs.
 */
#include "platform/graphics/sprite_renderer.h"

#include <limits>

#include "platform/graphics/camera.h"
#include "platform/scene/node.h"

namespace platform {

Rect SpriteRenderer::LocalBounds() {
  if (tiled_size) return Rect::Around({}, *tiled_size);
  return sprite ? sprite->bounds : Rect{};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  list.SetMasking(mask_interaction);
  if (tiled_size) {
    list.AddTiles(node().matrix(), LocalBounds(), *sprite, sprite->size(), color);
  } else {
    list.AddSprite(node().matrix(), *sprite, color, kept_);
  }
}

std::optional<DrawOrder> SpriteMask::PlaceIn(const Camera& camera, const Rect&) {
  // `Draw` uses the sprite without a check of its own and relies on this one.
  if (!sprite || !camera.ShowsLayer(node().layer)) return std::nullopt;
  return DrawOrder{.sorting_layer = std::numeric_limits<int>::min()};  // before all that it may mask
}

void SpriteMask::Draw(DrawList& list) {
  list.SetWritingMask(true);
  list.AddSprite(node().matrix(), *sprite, kWhite);
  // Mask writing is a state of the list, and left on it would also apply to what is drawn next.
  list.SetWritingMask(false);
}

}  // namespace platform
