#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/graphics/font.h"

namespace platform {

/// The glyphs that have been drawn so far, as distance fields in one image of a byte to the pixel: a half on
/// a glyph's edge, rising inwards. One field serves every size, weight and outline.
class GlyphAtlas : public Object {
 public:
  static constexpr int kPixelsPerEm = 48;
  /// How many pixels a field reaches beyond its glyph's edge.
  static constexpr int kSpread = 8;

  struct Entry {
    /// Both in pixels.
    Rect on_atlas;
    Rect from_pen;
  };

  static GlyphAtlas& Get() { return Static<GlyphAtlas>::Get(); }

  /// Adds the glyph if it is new. Null for a blank one, and while the atlas is full.
  const Entry* Find(GlyphId glyph);
  /// Between frames, when no entry is in use.
  void EmptyIfFull();

  // For the renderer.
  Size size() const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  /// Changes whenever the pixels do.
  int version() const { return version_; }
  /// Changes whenever an entry that `Find` gave may have moved: when the atlas is emptied, and from one atlas
  /// to the next, so that what was made of entries can be kept until then.
  std::uint64_t era() const { return era_; }

 private:
  std::optional<Size> Reserve(Size cell);

  /// By face and index in one word, as each glyph of every label is looked up in every frame.
  std::unordered_map<std::uint64_t, std::optional<Entry>> entries_;
  std::vector<std::uint8_t> pixels_;
  Size cursor_{};
  int shelf_height_ = 0;
  bool full_ = false;
  int version_ = 0;
  std::uint64_t era_ = NextEra();

  static std::uint64_t NextEra();
};

}  // namespace platform
