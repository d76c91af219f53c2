/*
 * Holds images as decoded pixels, as encoded files or as render targets, all read through
 * `ReadPixels`. Encoded ones are decoded on demand or ahead on another thread, and their pixels
 * are not kept afterwards. A read that fails still gives a bitmap of the texture's size.
 */
#include "platform/graphics/texture.h"

#include <future>

#include "platform/graphics/drawing.h"

namespace platform {
namespace {

struct ActiveTarget {
  // Weak, so being active does not keep a target alive, and `active` gives null once it is gone.
  std::weak_ptr<const RenderTexture> texture;
};

class BitmapTexture final : public Texture {
 public:
  explicit BitmapTexture(Bitmap bitmap) : Texture(bitmap.size()), bitmap_(std::move(bitmap)) {}

  Bitmap ReadPixels() const override { return bitmap_; }

 private:
  Bitmap bitmap_;
};

class EncodedTexture final : public Texture {
 public:
  EncodedTexture(std::string bytes, Size size, bool mipmapped)
      : Texture(size, mipmapped), bytes_(std::move(bytes)) {}

  Bitmap ReadPixels() const override {
    // `get` empties the future, so each result is used once and a later call decodes the file
    // again, unless `ReadAhead` has run in between.
    if (auto bitmap = ahead_.valid() ? ahead_.get() : Bitmap::Decode(bytes_)) return std::move(*bitmap);
    Log::Error("An image of {}x{} pixels is damaged", size().x, size().y);
    return Bitmap(size());
  }

  void ReadAhead() const override {
    // A second call while a result is waiting starts nothing new.
    if (!ahead_.valid()) ahead_ = std::async(std::launch::async, [this] { return Bitmap::Decode(bytes_); });
  }

 private:
  std::string bytes_;
  // Declared last, so that it is waited for before the file goes.
  mutable std::future<std::optional<Bitmap>> ahead_;
};

std::shared_ptr<const Texture> Peeked(std::string bytes, bool mipmapped) {
  const auto size = Bitmap::PeekSize(bytes);
  return size ? std::make_shared<EncodedTexture>(std::move(bytes), *size, mipmapped) : nullptr;
}

}  // namespace

std::shared_ptr<const Texture> Texture::FromBitmap(Bitmap bitmap) {
  return std::make_shared<BitmapTexture>(std::move(bitmap));
}

std::shared_ptr<const Texture> Texture::Decode(std::string bytes) {
  // Decodes everything once just to prove the file sound, then drops the pixels and keeps the
  // bytes.
  const auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? std::make_shared<EncodedTexture>(std::move(bytes), bitmap->size(), false) : nullptr;
}

std::shared_ptr<const Texture> Texture::FromArt(std::string bytes) { return Peeked(std::move(bytes), true); }

std::shared_ptr<const Texture> Texture::FromHeader(std::string bytes) {
  return Peeked(std::move(bytes), false);
}

std::shared_ptr<const RenderTexture> RenderTexture::active() {
  return Static<ActiveTarget>::Get().texture.lock();
}

void RenderTexture::SetActive(const std::shared_ptr<const RenderTexture>& texture) {
  Static<ActiveTarget>::Get().texture = texture;
}

Bitmap RenderTexture::ReadPixels() const {
  RendererPort* renderer = FindPort<RendererPort>();
  // Without a renderer, or with nothing to read back, the result is white.
  auto drawn = renderer ? renderer->ReadBack(*this) : std::nullopt;
  return drawn ? std::move(*drawn) : Bitmap(size(), kWhite);
}

}  // namespace platform
