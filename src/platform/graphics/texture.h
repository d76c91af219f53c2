#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/graphics/bitmap.h"

namespace platform {

/// An image that can be drawn. It reaches the renderer when it is first shown.
class Texture : public Object {
 public:
  static std::shared_ptr<const Texture> FromBitmap(Bitmap bitmap);
  /// From a PNG or a JPEG; null if that is damaged. Only the file is kept, so unseen textures cost little.
  static std::shared_ptr<const Texture> Decode(std::string bytes);
  /// For the game's own art: only the header is read now, and it stays smooth when it is drawn small.
  static std::shared_ptr<const Texture> FromArt(std::string bytes);
  /// Only the header is read now, and the file is decoded when it is first drawn, on another thread: one
  /// whose header is sound but whose pixels are damaged is found out only then.
  static std::shared_ptr<const Texture> FromHeader(std::string bytes);

  Size size() const { return size_; }
  bool mipmapped() const { return mipmapped_; }

  virtual Bitmap ReadPixels() const = 0;
  /// Starts reading the pixels on another thread, for the `ReadPixels` that is soon to follow. Only an image
  /// file is read ahead: other textures have their pixels at hand.
  virtual void ReadAhead() const {}

 protected:
  explicit Texture(Size size, bool mipmapped = false) : size_(size), mipmapped_(mipmapped) {}

 private:
  Size size_;
  bool mipmapped_;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
 public:
  explicit RenderTexture(Size size) : Texture(glm::clamp(size, 1, Bitmap::kMaxSide)) {}

  /// The target that a read-back takes its pixels from when it is given no other. Null at first.
  static std::shared_ptr<const RenderTexture> active();
  static void SetActive(const std::shared_ptr<const RenderTexture>& texture);

  /// What was last drawn into it; plain white if nothing has been.
  Bitmap ReadPixels() const override;
};

}  // namespace platform
