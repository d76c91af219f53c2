/*
 * Keeps a multisampled buffer to draw into and, once needed, a plain texture with its merged
 * picture. Drawing goes Bind, draw, then Resolve or Present. Read takes its pixels from the merged
 * texture, so Resolve has to come before it.
 */
#include "host/graphics/gl_target.h"

namespace host {

using namespace platform;

namespace {

// Works on the framebuffer that is bound. One sample is asked for as 0, which is plain storage.
void Attach(GLuint buffer, GLenum attachment, GLenum format, Size size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// At alpha 128 a red of 64 becomes 127. The cap holds a channel larger than its alpha, such as 200
// at alpha 100, to 255.
void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0 || pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
    *channel = std::min(*channel * 255 / pixel.a, 255);
}

}  // namespace

GlTarget::GlTarget(Size size, int samples, bool has_alpha)
    : size_(size), samples_(samples), format_(has_alpha ? GL_RGBA8 : GL_RGB8) {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  Attach(color_, GL_COLOR_ATTACHMENT0, format_, size, samples);
  Attach(stencil_, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error(fmt::format("The graphics driver cannot draw {}x{} pixels", size.x, size.y));
  glDisable(GL_SCISSOR_TEST);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, size_.x, size_.y);
}

void GlTarget::Resolve() {
  // Storage is made once; emplace also binds the new texture, which glTexStorage2D then sizes.
  if (!texture_) {
    texture_.emplace();
    glTexStorage2D(GL_TEXTURE_2D, 1, format_, size_.x, size_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture_, 0);
  }
  Copy(drawn_, resolved_);
}

void GlTarget::Present() {
  // Samples can be merged only into a buffer of the same format, which a window need not have.
  if (window_takes_samples_) {
    Copy(drawn_, 0);
    // A refused merge sets a GL error; this and later frames then go through the texture instead.
    window_takes_samples_ = glGetError() == GL_NO_ERROR;
    if (window_takes_samples_) return;
  }
  Resolve();
  Copy(resolved_, 0);
}

Bitmap GlTarget::Read() {
  Bitmap bitmap(size_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
  for (Pixel& pixel : bitmap.pixels()) Unpremultiply(pixel);
  return bitmap;
}

// Leaves `to` bound for drawing, so Bind has to come before the next draw. The scissor is off
// because it would crop the copy.
void GlTarget::Copy(GLuint from, GLuint to) const {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace host
