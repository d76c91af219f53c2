#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/graphics/font.h"

namespace host {

/// Comfortaa Bold and the system's other fonts, found by Fontconfig, shaped by Raqm and drawn by FreeType.
/// Nothing is opened until a text needs it.
class SystemFonts final : public platform::FontPort {
 public:
  SystemFonts();
  ~SystemFonts() override;

  std::optional<platform::FontId> FindFont(std::string_view file) override;
  std::vector<platform::ShapedGlyph> Shape(std::u32string_view paragraph, platform::FontId font) override;
  platform::GlyphImage Rasterise(platform::GlyphId glyph) override;

 private:
  class Faces;

  Faces& faces();
  std::vector<platform::ShapedGlyph> ShapeAfresh(std::u32string_view paragraph, platform::FontId font);

  std::unique_ptr<Faces> faces_;
  // A picture has a thousand labels but few different numbers.
  std::map<std::pair<platform::FontId, std::u32string>, std::vector<platform::ShapedGlyph>> shaped_;
};

}  // namespace host
