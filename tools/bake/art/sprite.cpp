/*
 * Turns an SVG document into a sprite with straight alpha, ready for an atlas. RenderSprite reads
 * the size from the root element, has the document rendered at that size, undoes the premultiplied
 * alpha and then spreads colour into the clear pixels. Bleeding has to come after the division,
 * since it copies finished colours. Measures in the document are canvas units, and those in the
 * result are pixels.
 */
#include "bake/art/sprite.h"

#include <glm/common.hpp>
#include <pugixml.hpp>

#include <algorithm>

#include "bake/bitmap.h"
#include "bake/error.h"
#include "bake/picture/svg_shapes.h"
#include "bake/picture/svg_syntax.h"

namespace bake {
namespace {

Image Unpremultiplied(const Bitmap& bitmap) {
  Image image({bitmap.width(), bitmap.height()});
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      const uint32_t pixel = bitmap.Pixel(x, y);
      const uint32_t alpha = pixel >> 24;
      // Nothing can be divided by an alpha of 0; such a pixel stays black until BleedColours
      // reaches it.
      if (alpha == 0) continue;
      const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest value: 64 at alpha 128 gives (16320 + 64)
        // / 128 = 128. The cap holds a channel that exceeds its alpha within a byte.
        return static_cast<uint8_t>(std::min(255u, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha));
      };
      image[{x, y}] = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    }
  }
  return image;
}

/// Gives each clear pixel the colour of the nearest one that shows. Left black, it would darken filtered
/// edges.
void BleedColours(Image& image) {
  std::vector<uint8_t> coloured(image.pixels.size());
  std::vector<int> queue;
  const int width = image.size.x;
  const int count = static_cast<int>(image.pixels.size());
  for (int i = 0; i < count; ++i) {
    coloured[i] = image.pixels[i].alpha > 0;
    if (coloured[i]) queue.push_back(i);
  }
  // A breadth-first walk that starts from all visible pixels at once, so the first colour to
  // arrive comes from the fewest steps away. An image with nothing visible starts with an empty
  // queue and is left as it is.
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    const int x = from % width;
    // At the left or right edge the pixel names itself, which is already coloured and so skipped,
    // instead of wrapping into the next row. The range check below handles the top and bottom.
    for (const int to :
         {x > 0 ? from - 1 : from, x < width - 1 ? from + 1 : from, from - width, from + width}) {
      if (to < 0 || to >= count || coloured[to]) continue;
      coloured[to] = true;
      image.pixels[to] = image.pixels[from];
      image.pixels[to].alpha = 0;
      queue.push_back(to);
    }
  }
}

template <size_t Count>
std::array<double, Count> PixelsOf(pugi::xml_node root, const char* attribute,
                                   std::array<double, Count> fallback) {
  // The fallback is already in pixels and is not scaled, whereas numbers from the attribute are:
  // "10 20" becomes 15 and 30.
  if (!root.attribute(attribute)) return fallback;
  const std::vector<double> units = svg::ReadNumbers(root.attribute(attribute).value());
  if (units.size() != Count) throw Error("{} needs {} numbers", attribute, Count);
  std::array<double, Count> pixels;
  std::ranges::transform(units, pixels.begin(), [](double unit) { return unit * kPixelsPerUnit; });
  return pixels;
}

glm::ivec2 PixelSizeOf(pugi::xml_node root) {
  const Point size =
      glm::round(Point(svg::LengthOf(root, "width"), svg::LengthOf(root, "height")) * kPixelsPerUnit);
  // Checked after rounding, so 0.3 units, or 0.45 pixels, is refused too. The upper limit is 2040
  // pixels, or 1360 units, which leaves room for padding on both sides.
  if (std::min(size.x, size.y) < 1) throw Error("<svg> needs a width and a height");
  if (std::max(size.x, size.y) > kLargestPageSide - 2 * kSpritePadding)
    throw Error("is larger than an atlas page");
  return size;
}

}  // namespace

Sprite RenderSprite(std::string name, const std::string& svg) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size());
  if (!parsed) throw Error("broken XML: {}", parsed.description());
  const pugi::xml_node root = document.document_element();

  const glm::ivec2 size = PixelSizeOf(root);
  Image image = Unpremultiplied(Bitmap::FromSvg(svg, size.x, size.y));
  BleedColours(image);
  // Without data-pivot, the pivot is the middle of the rounded pixel size.
  const auto pivot = PixelsOf<2>(root, "data-pivot", {size.x / 2.0, size.y / 2.0});
  return {std::move(name), std::move(image), {pivot[0], pivot[1]}, PixelsOf<4>(root, "data-slice", {})};
}

}  // namespace bake
