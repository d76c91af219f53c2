/*
 * Reads the size of an image from its first bytes, and lets `Decode` hand a file to the codec port
 * only if that size is within bounds. Each format's reader returns an empty size for what it can't
 * follow, which `PeekSize` turns into nothing. Encoding goes straight to the port.
 */
#include "platform/graphics/bitmap.h"

namespace platform {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr std::string_view kGifSignature = "GIF8";

/// What lies beyond the end reads as 0.
int ByteAt(std::string_view bytes, std::size_t at) {
  return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}
int BigEndian16(std::string_view bytes, std::size_t at) {
  return ByteAt(bytes, at) << 8 | ByteAt(bytes, at + 1);
}
int LittleEndian16(std::string_view bytes, std::size_t at) {
  return ByteAt(bytes, at + 1) << 8 | ByteAt(bytes, at);
}

Size PngSize(std::string_view bytes) {
  // The signature takes 8 bytes and the chunk's length 4, so its name starts at 12, with the width
  // and height right after it.
  constexpr std::size_t kChunkName = 12, kWidth = 16, kHeight = 20;
  if (bytes.size() < kHeight || bytes.substr(kChunkName, 4) != "IHDR") return {};
  // Sizes are four bytes wide. Without this test a width of 65537 would read as 1 and pass for a
  // small image.
  if (BigEndian16(bytes, kWidth) != 0 || BigEndian16(bytes, kHeight) != 0) return {};
  return {BigEndian16(bytes, kWidth + 2), BigEndian16(bytes, kHeight + 2)};
}

// Walks from segment to segment up to the frame header. Each round moves on by at least one byte,
// and past the end `ByteAt` gives 0, so the walk ends on cut-off files too.
Size JpegSize(std::string_view bytes) {
  for (std::size_t at = kJpegSignature.size(); ByteAt(bytes, at) == 0xFF;) {
    const int marker = ByteAt(bytes, at + 1);
    const bool starts_frame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // Marker, length and precision take the first five bytes; then comes the height, before the
    // width.
    if (starts_frame) return {BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5)};
    // Markers without a length have no place before the frame, and could hide a second one from this walk.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // A length counts its own two bytes but not the marker's: a length of 16 moves on by 18. A
    // second 0xFF is padding, so only one byte is skipped.
    at += marker == 0xFF ? 1 : 2 + BigEndian16(bytes, at + 2);
  }
  return {};
}

Size ClaimedSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
  if (bytes.starts_with(kJpegSignature)) return JpegSize(bytes);
  if (bytes.starts_with(kGifSignature)) return {LittleEndian16(bytes, 6), LittleEndian16(bytes, 8)};
  return {};
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float channel) {
    // Rounds to the nearest: 0.5 becomes 128. Negative channels and NaN become 0.
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(Size size, Color fill)
    : size_(glm::max(size, 1)), pixels_(static_cast<std::size_t>(size_.x) * size_.y, Pixel::From(fill)) {}

std::optional<Size> Bitmap::PeekSize(std::string_view bytes) {
  const Size size = ClaimedSize(bytes);
  // Clamping changes any side outside the range, so 0 and 4097 both fail here.
  if (size != glm::clamp(size, 1, kMaxSide)) return std::nullopt;
  return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // `PeekSize` accepts a GIF, so it has to be turned away separately.
  if (bytes.starts_with(kGifSignature) || !PeekSize(bytes)) return std::nullopt;
  return GetPort<ImageCodecPort>().Decode(bytes);
}

std::string Bitmap::EncodePng() const { return GetPort<ImageCodecPort>().EncodePng(*this); }

std::string Bitmap::EncodeJpeg(int quality) const {
  return GetPort<ImageCodecPort>().EncodeJpeg(*this, std::clamp(quality, 1, 100));
}

}  // namespace platform
