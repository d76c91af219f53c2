#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/maths.h"
#include "platform/ports/port.h"

namespace platform {

/// A colour in four bytes.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(Color color);

  bool operator==(const Pixel&) const = default;
};

/// An image in memory, with straight alpha. Its rows run from the bottom up.
class Bitmap {
 public:
  /// Larger images are refused before any memory is spent on them.
  static constexpr int kMaxSide = 4096;
  static constexpr int kDefaultJpegQuality = 75;

  explicit Bitmap(Size size, Color fill = kClear);

  /// Reads a PNG or a JPEG. Nothing for anything else, and for one that is damaged or too large.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// The size that the header of a PNG, a JPEG or a GIF claims, if it is an acceptable one.
  static std::optional<Size> PeekSize(std::string_view bytes);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = kDefaultJpegQuality) const;

  Size size() const { return size_; }
  Pixel& at(int x, int y) { return pixels_[y * size_.x + x]; }
  const Pixel& at(int x, int y) const { return pixels_[y * size_.x + x]; }
  std::vector<Pixel>& pixels() { return pixels_; }
  const std::vector<Pixel>& pixels() const { return pixels_; }

 private:
  Size size_;
  std::vector<Pixel> pixels_;
};

struct MovieFrame {
  Bitmap image;
  float seconds;
};

/// Reads and writes image files. It is handed only files whose size has been checked.
class ImageCodecPort : public Port {
 public:
  virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
  /// Empty for a damaged file.
  virtual std::vector<MovieFrame> DecodeGif(std::string_view bytes) = 0;
  virtual std::string EncodePng(const Bitmap& bitmap) = 0;
  virtual std::string EncodeJpeg(const Bitmap& bitmap, int quality) = 0;
};

}  // namespace platform
