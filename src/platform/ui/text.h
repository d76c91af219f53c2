#pragma once

#include <optional>
#include <string>

#include "platform/graphics/text_layout.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace platform {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Text within its node's rectangle. It is laid out again only when something that bears on it has changed.
class Text final : public Graphic, public LayoutContent {
 public:
  std::string text;
  /// The height of an em, in the node's units.
  float font_size = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  /// Whether `<b>` and `<color=…>` are obeyed, or shown as they stand.
  bool rich_text = true;
  FontId font = kGameFont;

  /// Uses the largest size of this range at which the text fits, in place of `font_size`.
  bool best_fit = false;
  float best_fit_min_size = 10;
  float best_fit_max_size = 40;

  /// Draws a bar after the last character, for an input field.
  bool caret = false;

  /// The size at which it is drawn.
  float shown_font_size();

  LayoutSize Measure(Axis axis) override;

 private:
  /// What the best fit depends on, besides the text.
  struct FitKey {
    Vec2 box;
    Vec2 range;
    bool wrap;

    bool operator==(const FitKey&) const = default;
  };

  void Paint(DrawList& list, const glm::mat4& matrix, Color tinted_color) override;
  Rect PaintedBounds() override;

  void Shape();
  void PaintCaret(DrawList& list, const glm::mat4& matrix, Color tinted_color);

  TextLayout layout_;
  std::optional<FitKey> fitted_for_;
  float fitted_size_ = 0;
};

/// Draws a rim around the text on its node.
class Outline final : public Component {
 public:
  Color color{0, 0, 0, 0.5f};
  float width = 1;
};

/// Draws a copy behind the text on its node.
class Shadow final : public Component {
 public:
  Color color{0, 0, 0, 0.5f};
  Vec2 offset{1, -1};
};

}  // namespace platform
