#pragma once

#include "platform/graphics/bitmap.h"

namespace host {

/// Image files through SDL2_image. It needs no display.
class SdlImageCodec final : public platform::ImageCodecPort {
 public:
  std::optional<platform::Bitmap> Decode(std::string_view bytes) override;
  std::vector<platform::MovieFrame> DecodeGif(std::string_view bytes) override;
  std::string EncodePng(const platform::Bitmap& bitmap) override;
  std::string EncodeJpeg(const platform::Bitmap& bitmap, int quality) override;
};

}  // namespace host
