#pragma once

#include "host/graphics/gl_object.h"
#include "platform/core/maths.h"

namespace host {

/// The shaders for one kind of batch. Each kind does only the work that it needs, because a software
/// rasteriser pays for every instruction.
class GlProgram {
 public:
  static constexpr GLint kTextureUnit = 0;
  static constexpr GLint kGlyphUnit = 1;
  enum Attribute : GLuint { kPosition, kUv, kColor, kTextured, kEdge };

  struct Kind {
    bool textured;
    bool glyphs;
    /// Leaves out the pixels that are mostly clear.
    bool cut_out;

    auto operator<=>(const Kind&) const = default;
  };

  explicit GlProgram(Kind kind);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(program_); }

  void Use(const platform::Rect& view, platform::Vec2 glyph_atlas_size) const;

 private:
  GLuint program_;
  GLint view_;
  GLint glyph_scale_;
};

}  // namespace host
