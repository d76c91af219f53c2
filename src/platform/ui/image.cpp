/*
 * Measures a sprite for layout, and paints it as a mesh, nine slices, tiles, a bar, a pie or one
 * quad. `Image::Paint` gathers the box, colour and texture in a `Brush`, may shrink the box to
 * keep the sprite's proportions, and then picks one of these routes. The slices, bars and pies are
 * described in fractions, which the brush turns into positions and texture coordinates. Without a
 * sprite there is no texture, and the same fractions fill the box with plain colour.
 */
#include "platform/ui/image.h"

#include <array>
#include <numbers>

#include "platform/graphics/draw_list.h"

namespace platform {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// Draws parts of a sprite, or of nothing but colour, that is stretched over a rectangle.
struct Brush {
  // The list and the matrix are borrowed, so a brush must not outlive the `Paint` call that made
  // it.
  DrawList& list;
  const glm::mat4& matrix;
  Color color;
  const Texture* texture;
  Rect uv;
  Rect box;

  /// Both are fractions: of the rectangle, and of the sprite.
  void Quad(const Rect& of_box, const Rect& of_sprite) const {
    // Drops empty parts, such as the slices of a border that is zero wide.
    if (of_box.width() <= 0 || of_box.height() <= 0) return;
    list.AddQuad(matrix, {box.At(of_box.min), box.At(of_box.max)}, color, texture,
                 {uv.At(of_sprite.min), uv.At(of_sprite.max)});
  }

  DrawList::Point PointAt(Vec2 fraction) const { return {box.At(fraction), uv.At(fraction)}; }
};

/// The largest rectangle within `box` with the proportions of `size`, placed as the pivot says.
Rect FitInside(const Rect& box, Vec2 size, Vec2 pivot) {
  if (size.x <= 0 || size.y <= 0) return box;
  // The tighter side sets the factor. A 50 by 50 sprite in a 200 by 100 box grows by 2 to 100 by
  // 100, and a pivot of 0.5 leaves 50 free on either side.
  const Vec2 fitted = size * std::min(box.width() / size.x, box.height() / size.y);
  const Vec2 min = box.min + (box.size() - fitted) * pivot;
  return {min, min + fitted};
}

void PaintSliced(const Brush& brush, const Sprite& sprite, float detail_scale) {
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  const Vec2 size = brush.box.size();
  // Where the borders do not fit they all shrink alike, so that round corners stay round.
  const Vec2 room = size / glm::max(low + high, 1e-6f);
  // `room` is how many times both borders fit into the box; its tiny divisor covers a sprite
  // without borders. Borders of 20 in all, in a box 10 wide, give 0.5 and are drawn at half size.
  const float scale = std::min({detail_scale, room.x, room.y});

  // The same borders are cut as fractions of the box and of the sprite. A border of 10 on a sprite
  // 40 wide, in a box 100 wide at scale 1, ends at 0.1 of the box but at 0.25 of the sprite.
  const std::array<Vec2, 4> cuts{Vec2(0), low * scale / size, 1.0f - high * scale / size, Vec2(1)};
  const std::array<Vec2, 4> source{Vec2(0), low / sprite.size(), 1.0f - high / sprite.size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      brush.Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                 {{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}});
    }
  }
}

void PaintBar(const Brush& brush, Axis axis, float amount, bool reversed) {
  Rect part = kWhole;
  // An amount of 0.3 covers 0 to 0.3, or 0.7 to 1 when reversed. Box and sprite get the same part,
  // so the picture is uncovered rather than squeezed.
  part.min[axis] = reversed ? 1 - amount : 0;
  part.max[axis] = part.min[axis] + amount;
  brush.Quad(part, part);
}

/// A fan of up to eight wedges, each ending at a corner or at the middle of a side.
void PaintPie(const Brush& brush, float amount, bool reversed) {
  constexpr int kWedges = 8;
  const auto rim = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(reversed ? -std::sin(angle) : std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the point from the circle out to the edge of the
    // square. An eighth of a turn points to (0.71, 0.71), which becomes (1, 1) and so the corner.
    return brush.PointAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  std::array<DrawList::Point, 3 * kWedges> points;
  std::size_t count = 0;
  // An amount of 0.3 gives wedges from 0, 0.125 and 0.25, the last cut short at 0.3. The array has
  // room for amounts up to 1; steps of an eighth are exact in a float, so no ninth wedge can slip
  // in.
  for (float start = 0; start < amount; start += 1.0f / kWedges) {
    points[count++] = brush.PointAt(Vec2(0.5f));
    points[count++] = rim(start);
    points[count++] = rim(std::min(start + 1.0f / kWedges, amount));
  }
  brush.list.AddTriangles(brush.matrix, std::span(points).first(count), brush.color, brush.texture);
}

/// The matrix that lays `from` over `to`.
glm::mat4 Mapping(const Rect& from, const Rect& to) {
  // Laying 0 to 2 over 10 to 14 gives a scale of 2 and an offset of 10, so 1 lands on 12.
  const Vec2 scale = to.size() / from.size();
  glm::mat4 matrix(1);
  matrix[0][0] = scale.x;
  matrix[1][1] = scale.y;
  matrix[3] = glm::vec4(to.min - from.min * scale, 0, 1);
  return matrix;
}

}  // namespace

LayoutSize Image::Measure(Axis axis) {
  const Sprite* shown = shown_sprite();
  // A tiled image can fill whatever room it gets, so it asks for none.
  if (!shown || type == Type::Tiled) return {};
  const Sprite::Border& border = shown->border;
  const Vec2 borders(border.left + border.right, border.bottom + border.top);
  return {.preferred = type == Type::Sliced ? borders[axis] * detail_scale : shown->size()[axis]};
}

void Image::Paint(DrawList& list, const glm::mat4& matrix, Color tinted_color) {
  const Sprite* shown = shown_sprite();
  Brush brush{
      list,         matrix, tinted_color, shown ? shown->texture.get() : nullptr, shown ? shown->uv : kWhole,
      rect().rect()};
  // An empty box would make the slices divide by zero.
  if (brush.box.width() <= 0 || brush.box.height() <= 0) return;
  if (shown && preserve_aspect && (type == Type::Simple || type == Type::Filled)) {
    brush.box = FitInside(brush.box, shown->size(), rect().pivot());
  }

  // Stays at 1 for the other types, so that a simple image, or a sliced or tiled one without a
  // sprite, ends in the full quad below.
  const float amount = type == Type::Filled ? Clamp01(fill_amount) : 1;
  if (shown && shown->mesh) {
    list.AddSprite(matrix * Mapping(shown->bounds, brush.box), *shown, tinted_color);
  } else if (shown && type == Type::Sliced) {
    PaintSliced(brush, *shown, detail_scale);
  } else if (shown && type == Type::Tiled) {
    list.AddTiles(matrix, brush.box, *shown, shown->size() * detail_scale, tinted_color);
  } else if (amount == 1) {
    brush.Quad(kWhole, kWhole);
  } else if (amount > 0 && fill_method == FillMethod::Radial360) {
    PaintPie(brush, amount, fill_reversed);
  } else if (amount > 0) {
    PaintBar(brush, fill_method == FillMethod::Horizontal ? kHorizontal : kVertical, amount, fill_reversed);
  }
}

}  // namespace platform
