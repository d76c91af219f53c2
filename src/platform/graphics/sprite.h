#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"

namespace platform {

/// Something to show: a rectangle of a texture, or a white mesh. Its pivot is the origin of its own space.
struct Sprite {
  /// How much at each edge keeps its size when the sprite is sliced, in the sprite's units.
  struct Border {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
  };

  std::shared_ptr<const Texture> texture;
  /// Its place on the texture, whose lower left corner is (0, 0) and upper right one (1, 1).
  Rect uv{{0, 0}, {1, 1}};
  std::shared_ptr<const Mesh> mesh;
  /// Around the pivot. Interface art is measured in canvas units.
  Rect bounds;
  Border border;
  /// The last piece of the name that `LoadSprite` was given.
  std::string name;

  Vec2 size() const { return bounds.size(); }

  /// The pivot is a fraction of the size. Both give null for null.
  static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture,
                                                   Vec2 pivot = Vec2(0.5f), float pixels_per_unit = 1);
  static std::shared_ptr<const Sprite> FromMesh(std::shared_ptr<const Mesh> mesh);
};

/// The atlas's sprite of this name, such as "icons/back", or else the resource `name` + ".png". Null if there
/// is neither.
std::shared_ptr<const Sprite> LoadSprite(std::string_view name);

}  // namespace platform
