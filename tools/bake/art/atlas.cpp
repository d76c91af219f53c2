/*
 * Packs sprites into as few trimmed pages as a simple shelf scheme allows and writes the pages as
 * PNG together with a JSON index. MakeAtlas first sorts the sprites, then asks Shelves for a place
 * for each, and only then creates the pages, because their sizes are known once everything is
 * placed. Sprites and places run in parallel, so the order of the sprites must not change after
 * the sort. Places lead to the art itself; the padding lies around them.
 */
#include "bake/art/atlas.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <png.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "bake/error.h"

namespace bake {
namespace {

struct Place {
  size_t page = 0;
  glm::ivec2 corner{0};
};

/// Hands out room in rows. Asked for the tallest sprites first, it wastes little.
class Shelves {
 public:
  // Uses the first shelf that is high enough and has width left, which may be on an earlier page,
  // and otherwise opens one. No side may exceed kLargestPageSide, padding included; PixelSizeOf in
  // sprite.cpp keeps sprites to that.
  Place Take(glm::ivec2 size) {
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) {
      return size.y <= s.height && s.free.corner.x + size.x <= kLargestPageSide;
    });
    if (shelf == shelves_.end()) shelf = shelves_.insert(shelves_.end(), OpenShelf(size.y));
    const Place place = shelf->free;
    shelf->free.corner.x += size.x;
    // Pages are only as wide as their fullest shelf.
    page_sizes_[place.page].x = std::max(page_sizes_[place.page].x, shelf->free.corner.x);
    return place;
  }

  /// What is taken from now on goes on another page.
  void EndPage() {
    // Forgetting the shelves keeps later sprites out of gaps on the finished pages. Before
    // anything is taken this changes nothing, so no empty page comes of it.
    if (!page_sizes_.empty()) shelves_.clear();
    full_ = true;
  }

  const std::vector<glm::ivec2>& page_sizes() const { return page_sizes_; }

 private:
  struct Shelf {
    Place free;
    int height = 0;
  };

  Shelf OpenShelf(int height) {
    // The flag is true at the start and is tested first, so back() is not called while there are
    // no pages. With 2000 rows used, a shelf of 60 would end at 2060, past 2048, and goes on a new
    // page.
    if (std::exchange(full_, false) || page_sizes_.back().y + height > kLargestPageSide) {
      page_sizes_.emplace_back(0);
    }
    const Shelf shelf{{page_sizes_.size() - 1, {0, page_sizes_.back().y}}, height};
    page_sizes_.back().y += height;
    return shelf;
  }

  std::vector<Shelf> shelves_;
  std::vector<glm::ivec2> page_sizes_;
  bool full_ = true;
};

// The corner is that of the art, so the page needs kSpritePadding pixels free on all sides of it.
// Clamping repeats the edge: (-3, 5) takes its pixel from (0, 5).
void DrawPadded(const Image& sprite, glm::ivec2 corner, Image& page) {
  for (int y = -kSpritePadding; y < sprite.size.y + kSpritePadding; ++y) {
    for (int x = -kSpritePadding; x < sprite.size.x + kSpritePadding; ++x) {
      const glm::ivec2 at(x, y);
      page[corner + at] = sprite[glm::clamp(at, glm::ivec2(0), sprite.size - 1)];
    }
  }
}

/// Cairo's own writer would drop the colours of clear pixels.
std::string EncodePng(const Image& image) {
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(image.size.x),
                   .height = static_cast<png_uint_32>(image.size.y),
                   .format = PNG_FORMAT_RGBA};
  // An upper bound for the buffer; the call replaces it with the number of bytes written, to which
  // the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&header, png.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    throw Error("an atlas page cannot be encoded: {}", header.message);
  }
  png.resize(size);
  return png;
}

nlohmann::json Describe(const Sprite& sprite, const Place& place) {
  return {{"page", place.page},
          {"rect", {place.corner.x, place.corner.y, sprite.image.size.x, sprite.image.size.y}},
          {"pivot", {sprite.pivot.x, sprite.pivot.y}},
          {"slice", sprite.slice}};
}

}  // namespace

Files MakeAtlas(std::vector<Sprite> sprites, const std::set<std::string>& first) {
  for (const std::string& name : first) {
    if (std::ranges::none_of(sprites, [&](const Sprite& sprite) { return sprite.name == name; }))
      throw Error("\"{}\" is to go on the first page, and is no sprite", name);
  }
  const auto later = [&first](const Sprite& sprite) { return !first.contains(sprite.name); };
  // The first page's, then the rest, each tallest first.
  std::ranges::stable_sort(sprites, [&](const Sprite& a, const Sprite& b) {
    // False sorts before true, so the sprites for the first page lead, and negated heights put the
    // tallest first. Being stable, the sort keeps equal heights in the order given.
    return std::pair(later(a), -a.image.size.y) < std::pair(later(b), -b.image.size.y);
  });
  Shelves shelves;
  std::vector<Place> places;
  for (const Sprite& sprite : sprites) {
    // True once, at the first sprite that is not for the first page. The last place taken belongs
    // to the sprite before this one.
    if (later(sprite) && (places.empty() || !later(sprites[places.size() - 1]))) shelves.EndPage();
    // A sprite of 100 by 50 takes 108 by 58; if it gets (0, 0), its art starts at (4, 4).
    places.push_back(shelves.Take(sprite.image.size + 2 * kSpritePadding));
    places.back().corner += kSpritePadding;
  }

  std::vector<Image> pages;
  for (const glm::ivec2 size : shelves.page_sizes()) pages.emplace_back(size);
  nlohmann::json index{{"pixels_per_unit", kPixelsPerUnit},
                       {"pages", nlohmann::json::array()},
                       {"sprites", nlohmann::json::object()}};
  for (size_t i = 0; i < sprites.size(); ++i) {
    DrawPadded(sprites[i].image, places[i].corner, pages[places[i].page]);
    index["sprites"][sprites[i].name] = Describe(sprites[i], places[i]);
  }

  Files files;
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string name = fmt::format("atlas/page{}.png", i);
    files[name] = EncodePng(pages[i]);
    index["pages"].push_back(name);
  }
  files["atlas.json"] = index.dump() + '\n';
  return files;
}

}  // namespace bake
