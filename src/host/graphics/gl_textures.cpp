#include "host/graphics/gl_textures.h"

#include "host/graphics/gl_program.h"
#include "platform/graphics/glyph_atlas.h"

namespace host {

using namespace platform;

namespace {

/// At any smaller level, neighbours on the atlas would run together.
constexpr int kSmallestMipLevel = 2;

void Premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  const auto scaled = [alpha = pixel.a](int channel) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  };
  pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void UploadToBoundTexture(const Texture& texture) {
  Bitmap bitmap = texture.ReadPixels();
  for (Pixel& pixel : bitmap.pixels()) Premultiply(pixel);
  if (texture.mipmapped()) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size().x, bitmap.size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels().data());
  if (texture.mipmapped()) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

void GlTextures::Refresh() {
  std::erase_if(copies_, [](const auto& entry) { return !entry.second.original.alive(); });
  RefreshGlyphs();
}

void GlTextures::Bind(const Texture& texture) {
  Copy& copy = CopyOf(texture);
  if (copy.target) return glBindTexture(GL_TEXTURE_2D, copy.target->texture());
  if (copy.image) return glBindTexture(GL_TEXTURE_2D, *copy.image);
  copy.image.emplace();
  UploadToBoundTexture(texture);
}

GlTarget& GlTextures::TargetFor(const RenderTexture& texture, int samples) {
  std::optional<GlTarget>& target = CopyOf(texture).target;
  if (!target || !target->Matches(texture.size(), samples)) target.emplace(texture.size(), samples, true);
  return *target;
}

GlTarget* GlTextures::FindTarget(const RenderTexture& texture) {
  const auto found = copies_.find(&texture);
  // A new texture may lie where a dead one did.
  if (found == copies_.end() || found->second.original != texture.lifeline()) return nullptr;
  return found->second.target ? &*found->second.target : nullptr;
}

GlTextures::Copy& GlTextures::CopyOf(const Texture& texture) {
  Copy& copy = copies_[&texture];
  copy.original = texture.lifeline();
  return copy;
}

void GlTextures::RefreshGlyphs() {
  const GlyphAtlas& atlas = GlyphAtlas::Get();
  if (glyph_atlas_ == atlas.lifeline() && glyph_version_ == atlas.version()) return;
  glyph_atlas_ = atlas.lifeline();
  glyph_version_ = atlas.version();
  glActiveTexture(GL_TEXTURE0 + GlProgram::kGlyphUnit);
  glBindTexture(GL_TEXTURE_2D, glyphs_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.size().x, atlas.size().y, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pixels().data());
  glActiveTexture(GL_TEXTURE0 + GlProgram::kTextureUnit);
}

}  // namespace host
