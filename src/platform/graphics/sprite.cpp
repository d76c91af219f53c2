/*
 * Makes sprites from textures, meshes and the shipped atlas. `LoadSprite` asks one shared library,
 * which reads the whole atlas on the first request, then looks the name up and turns to a single
 * PNG resource only if the name is unknown. What it finds goes into one map, so later requests for
 * a name share the same sprite.
 */
#include "platform/graphics/sprite.h"

#include <array>
#include <map>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/ports/device.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

/// The atlas measures in pixels from the top left.
Sprite CutFromPage(std::shared_ptr<const Texture> page, const Json& entry, float pixels_per_unit) {
  const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
  // Both fields are optional: without them the pivot is the middle of the rectangle and nothing is
  // sliced.
  std::array<float, 2> pivot{width / 2, height / 2};
  std::array<float, 4> slice{};
  ReadField(entry, "pivot", pivot);
  ReadField(entry, "slice", slice);
  for (float& edge : slice) edge /= pixels_per_unit;
  const auto [left, top, right, bottom] = slice;

  const Vec2 page_size = page->size();
  const Vec2 size(width, height);
  // Flips y to count from the bottom: on a page 256 high, a rectangle at y 10 with height 20
  // starts at 226.
  const Vec2 on_page(x, page_size.y - y - height);
  // The pivot also counts from the top: 5 down in a height of 20 puts the lower edge at -15 and
  // the upper one at 5.
  const Vec2 from_pivot(-pivot[0], pivot[1] - height);
  return {.texture = std::move(page),
          .uv = {on_page / page_size, (on_page + size) / page_size},
          .bounds = {from_pivot / pixels_per_unit, (from_pivot + size) / pixels_per_unit},
          .border = {left, bottom, right, top}};
}

std::optional<std::string> ReadShipped(std::string_view file) {
  const auto path = Files::Inside(Device::facts().shipped_folder, file);
  return path ? Files::Read(*path) : std::nullopt;
}

/// The sprites that ship with the game, by name.
class SpriteLibrary {
 public:
  std::shared_ptr<const Sprite> Find(std::string_view name) {
    // The flag is set before the read, so an atlas that fails is not read again at each request.
    if (!std::exchange(atlas_read_, true)) Guarded("the sprite atlas", [this] { ReadAtlas(); });
    if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;

    auto png = Resources::LoadBytes(std::string(name) + ".png");
    const auto sprite = png ? Sprite::FromTexture(Texture::FromArt(std::move(*png))) : nullptr;
    // A miss is not remembered, so the same name is looked for again next time.
    return sprite ? Keep(std::string(name), *sprite) : nullptr;
  }

 private:
  std::shared_ptr<const Sprite> Keep(const std::string& name, Sprite sprite) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    sprite.name = name.substr(name.rfind('/') + 1);
    return sprites_[name] = std::make_shared<Sprite>(std::move(sprite));
  }

  void ReadAtlas() {
    const auto text = ReadShipped("atlas.json");
    if (!text) return;
    const Json atlas = ParseJson(*text).value_or(nullptr);

    std::vector<std::shared_ptr<const Texture>> pages;
    for (const Json& entry : atlas.at("pages")) {
      const auto file = entry.get<std::string>();
      pages.push_back(Texture::FromArt(ReadShipped(file).value_or("")));
      // All pages are loaded before the first sprite is cut, so one bad page leaves the atlas
      // without any sprites.
      if (!pages.back()) throw std::runtime_error("Cannot read " + file);
    }
    const auto pixels_per_unit = atlas.at("pixels_per_unit").get<float>();
    for (const auto& [name, entry] : atlas.at("sprites").items()) {
      const auto& page = pages.at(entry.at("page").get<std::size_t>());
      Keep(name, CutFromPage(page, entry, pixels_per_unit));
    }
  }

  bool atlas_read_ = false;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, Vec2 pivot,
                                                  float pixels_per_unit) {
  if (!texture) return nullptr;
  const Vec2 size = Vec2(texture->size()) / pixels_per_unit;
  return std::make_shared<Sprite>(
      Sprite{.texture = std::move(texture), .bounds = {-pivot * size, (1.0f - pivot) * size}});
}

std::shared_ptr<const Sprite> Sprite::FromMesh(std::shared_ptr<const Mesh> mesh) {
  return mesh ? std::make_shared<Sprite>(Sprite{.mesh = mesh, .bounds = mesh->bounds}) : nullptr;
}

std::shared_ptr<const Sprite> LoadSprite(std::string_view name) {
  return Static<SpriteLibrary>::Get().Find(name);
}

}  // namespace platform
