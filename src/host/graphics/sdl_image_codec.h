#pragma once

#include <thread>

#include "platform/graphics/bitmap.h"

namespace host {

/// Image files through SDL2_image. It needs no display. Images may be decoded on any thread.
class SdlImageCodec final : public platform::ImageCodecPort {
 public:
  SdlImageCodec() : owner_(std::this_thread::get_id()) {}

  std::optional<platform::Bitmap> Decode(std::string_view bytes) override;
  std::vector<platform::MovieFrame> DecodeGif(std::string_view bytes) override;
  std::string EncodePng(const platform::Bitmap& bitmap) override;
  std::string EncodeJpeg(const platform::Bitmap& bitmap, int quality) override;

 private:
  std::thread::id owner_;
};

}  // namespace host
