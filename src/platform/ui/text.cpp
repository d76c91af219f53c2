/*
 * Hands its string to a text layout, and measures, fits and arranges from that. Paint draws what
 * PaintedBounds last arranged, so the bounds must be asked for first. Measure goes by `font_size`
 * even when the best fit decides the drawn size.
 */
#include "platform/ui/text.h"

#include "platform/graphics/draw_list.h"

namespace platform {
namespace {

constexpr float kCaretWidthEms = 0.07f;
/// Asked for beyond the measured width, so that rounding does not wrap a text that got what it asked for.
constexpr float kWidthSlackEms = 0.01f;

/// (0, 0) for the lower left, (1, 1) for the upper right.
Vec2 FractionOf(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  // The anchors run row by row from the top: MiddleRight is 5, so column 2 and row 1 give (1,
  // 0.5).
  return {index % 3 / 2.0f, 1 - index / 3 / 2.0f};
}

template <class Effect>
const Effect* EffectOn(const Node& node) {
  const Effect* effect = node.Implementing<Effect>();
  return effect && effect->enabled() ? effect : nullptr;
}

}  // namespace

float Text::shown_font_size() {
  Shape();
  if (!best_fit) return font_size;
  const FitKey key{rect().size(), {best_fit_min_size, best_fit_max_size}, wrap};
  // The search runs again only for a new box, range or wrap, or after Shape has dropped the key.
  if (std::exchange(fitted_for_, key) != key) {
    fitted_size_ = layout_.BestFit(key.box, best_fit_min_size, best_fit_max_size, wrap);
  }
  return fitted_size_;
}

LayoutSize Text::Measure(Axis axis) {
  Shape();
  if (axis == kHorizontal) return {.preferred = layout_.Measure(font_size).x + kWidthSlackEms * font_size};
  return {.preferred = layout_.Measure(font_size, wrap ? rect().size().x : TextLayout::kNoWrap).y};
}

void Text::Paint(DrawList& list, const glm::mat4& matrix, Color tinted_color) {
  const Color fade = kWhite.WithAlpha(tinted_color.a);
  TextPaint paint{.color = tinted_color};
  if (const auto* outline = EffectOn<Outline>(node())) {
    // White with the text's alpha fades the rim along with the text, but leaves its hue alone.
    paint.outline_color = outline->color * fade;
    paint.outline_width = outline->width;
  }
  if (const auto* shadow = EffectOn<Shadow>(node())) {
    glm::mat4 shifted = matrix;
    // Only the translation changes, and the offset passes through the matrix, so it turns and
    // scales with the text.
    shifted[3] = matrix * glm::vec4(shadow->offset, 0, 1);
    const Color shade = shadow->color * fade;
    layout_.Draw(list, shifted, {shade, paint.outline_width > 0 ? shade : kClear, paint.outline_width, true});
  }
  layout_.Draw(list, matrix, paint);
  if (caret) PaintCaret(list, matrix, tinted_color);
}

Rect Text::PaintedBounds() {
  // shown_font_size() also shapes the text, so the arrangement has the current string.
  layout_.Arrange({rect().rect(), shown_font_size(), FractionOf(alignment), wrap});
  return layout_.bounds().Including(rect().rect().min).Including(rect().rect().max);
}

void Text::Shape() {
  if (layout_.SetText(text, rich_text, font)) fitted_for_.reset();
}

void Text::PaintCaret(DrawList& list, const glm::mat4& matrix, Color tinted_color) {
  const float size = shown_font_size();
  const Vec2 line = layout_.Measure(size);
  const Rect box = rect().rect();
  const Vec2 start = box.min + (box.size() - line) * FractionOf(alignment);
  // A line wider than the box leaves the caret at the box's right edge.
  const float end = std::min(start.x + line.x, box.max.x);
  list.AddQuad(matrix, {{end, start.y}, {end + kCaretWidthEms * size, start.y + line.y}}, tinted_color);
}

}  // namespace platform
