/*
 * Builds a GL program from two fixed shader sources behind a preamble of three constants, with
 * which the compiler can drop the steps that a kind of batch does without. The constructor
 * compiles, links and sets the sampler units once. Use then selects the program and sets the
 * uniforms that follow the view and the glyph atlas.
 */
#include "host/graphics/gl_program.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace host {

using namespace platform;

namespace {

// With a view 200 wide around x = 100, view.z is 0.01, so x = 150 lands at 0.5. An edge.x above 0
// marks a glyph, whose uv is scaled from atlas pixels; any other uv passes unchanged.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float textured;
layout(location = 4) in vec2 edge;
uniform vec4 view;  // its centre, and the inverse of half its size
uniform vec2 glyph_scale;
flat out vec4 v_color;
flat out vec3 v_paint;
out vec2 v_uv;

void main() {
  gl_Position = vec4((position - view.xy) * view.zw, 0.0, 1.0);
  v_color = color;
  v_paint = vec3(edge, textured);
  v_uv = edge.x > 0.0 ? uv * glyph_scale : uv;
})";

// A v_paint.z of 0 lifts the texel to white, leaving the plain colour, and an edge of (0, 1) makes
// the glyph factor 1. So plain, pictured and text triangles can share a batch.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D image;
uniform sampler2D glyphs;
flat in vec4 v_color;
flat in vec3 v_paint;
in vec2 v_uv;
out vec4 result;

const float kSharpen = -0.5;  // takes the next smaller level only once it has pixels enough

void main() {
  result = v_color;
  if (kTextured) result *= max(texture(image, v_uv, kSharpen), 1.0 - v_paint.z);
  if (kGlyphs) result *= clamp(texture(glyphs, v_uv).r * v_paint.x + v_paint.y, 0.0, 1.0);
  if (kCutOut && result.a < 0.5) discard;
})";

// A source that does not compile makes the link fail, which the constructor checks.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader, which lives on while it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(Kind kind) : program_(glCreateProgram()) {
  // The version has to be the first line, and the line break that opens each source ends the
  // preamble.
  const std::string preamble =
      fmt::format("#version 300 es\nconst bool kTextured = {}, kGlyphs = {}, kCutOut = {};", kind.textured,
                  kind.glyphs, kind.cut_out);
  Attach(program_, GL_VERTEX_SHADER, preamble + kVertexShader);
  Attach(program_, GL_FRAGMENT_SHADER, preamble + kFragmentShader);
  glLinkProgram(program_);

  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[512] = "";
    glGetProgramInfoLog(program_, sizeof reason, nullptr, reason);
    // The destructor does not run when the constructor throws.
    glDeleteProgram(program_);
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason));
  }
  view_ = glGetUniformLocation(program_, "view");
  glyph_scale_ = glGetUniformLocation(program_, "glyph_scale");
  // glUniform1i acts on the program in use. A sampler that the linker dropped has location -1,
  // which GL ignores.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "image"), kTextureUnit);
  glUniform1i(glGetUniformLocation(program_, "glyphs"), kGlyphUnit);
}

// Divides by the sizes of the view and the atlas, so neither may be zero.
void GlProgram::Use(const Rect& view, Vec2 glyph_atlas_size) const {
  glUseProgram(program_);
  glUniform4f(view_, view.centre().x, view.centre().y, 2 / view.width(), 2 / view.height());
  glUniform2f(glyph_scale_, 1 / glyph_atlas_size.x, 1 / glyph_atlas_size.y);
}

}  // namespace host
