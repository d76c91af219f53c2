#pragma once

#include <optional>

#include "host/graphics/gl_object.h"
#include "platform/graphics/bitmap.h"

namespace host {

/// Multisampled colour and a stencil to draw into.
class GlTarget {
 public:
  GlTarget(platform::Size size, int samples, bool has_alpha);

  bool Matches(platform::Size size, int samples) const { return size == size_ && samples == samples_; }
  void Bind() const;

  /// Merges the samples into the window's back buffer.
  void Present();
  /// Merges them into a texture, which the two below give.
  void Resolve();
  GLuint texture() const { return texture_ ? GLuint{*texture_} : 0; }
  platform::Bitmap Read();

 private:
  void Copy(GLuint from, GLuint to) const;

  platform::Size size_;
  int samples_;
  GLenum format_;
  GlRenderbuffer color_;
  GlRenderbuffer stencil_;
  GlFramebuffer drawn_;
  std::optional<GlTexture> texture_;
  GlFramebuffer resolved_;
  bool window_takes_samples_ = true;
};

}  // namespace host
