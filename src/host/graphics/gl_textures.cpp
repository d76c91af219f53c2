#include "host/graphics/gl_textures.h"

#include <algorithm>
#include <array>

#include "host/graphics/gl_program.h"
#include "platform/core/time.h"
#include "platform/graphics/glyph_atlas.h"

namespace host {

using namespace platform;

namespace {

/// At any smaller level, neighbours on the atlas would run together.
constexpr int kSmallestMipLevel = 2;

/// An image not drawn for this long gives its copy back, as the tiles of a scrolled gallery do; it is
/// uploaded again if it comes back.
constexpr double kSecondsUnseen = 2;

void Premultiply(Pixel& pixel) {
  if (pixel.a == 255) return;
  const auto scaled = [alpha = pixel.a](int channel) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  };
  pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Each pixel the mean of a block of two by two, as a driver makes the next level. A software driver takes
/// many times longer for it, and a large atlas would hold up the frame that first shows it.
Bitmap HalfSize(const Bitmap& from) {
  const Size size = glm::max(from.size() / 2, 1);
  const Size last = from.size() - 1;
  Bitmap half(size);
  for (int y = 0; y < size.y; ++y) {
    const int below = std::min(2 * y, last.y);
    const int above = std::min(2 * y + 1, last.y);
    for (int x = 0; x < size.x; ++x) {
      const int left = std::min(2 * x, last.x);
      const int right = std::min(2 * x + 1, last.x);
      const std::array block{from.at(left, below), from.at(right, below), from.at(left, above),
                             from.at(right, above)};
      const auto mean = [&block](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>(
            (block[0].*channel + block[1].*channel + block[2].*channel + block[3].*channel + 2) / 4);
      };
      half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

void UploadLevel(int level, const Bitmap& bitmap) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.size().x, bitmap.size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels().data());
}

void UploadToBoundTexture(const Texture& texture) {
  Bitmap bitmap = texture.ReadPixels();
  for (Pixel& pixel : bitmap.pixels()) Premultiply(pixel);
  UploadLevel(0, bitmap);
  if (!texture.mipmapped()) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  for (int level = 1; level <= kSmallestMipLevel; ++level) {
    bitmap = HalfSize(bitmap);
    UploadLevel(level, bitmap);
  }
}

}  // namespace

void GlTextures::Refresh() {
  now_ = Time::precise_unscaled_now();
  std::erase_if(copies_, [this](const auto& entry) {
    const Copy& copy = entry.second;
    return !copy.original.alive() || (copy.image && !copy.target && now_ - copy.drawn > kSecondsUnseen);
  });
  RefreshGlyphs();
}

void GlTextures::ReadAhead(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches()) {
    if (!batch.texture) continue;
    const auto found = copies_.find(batch.texture);
    const bool copied = found != copies_.end() && found->second.original == batch.texture->lifeline() &&
                        (found->second.image || found->second.target);
    if (!copied) batch.texture->ReadAhead();
  }
}

void GlTextures::Bind(const Texture& texture) {
  Copy& copy = CopyOf(texture);
  copy.drawn = now_;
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
