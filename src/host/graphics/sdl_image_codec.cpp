#include "host/graphics/sdl_image_codec.h"

#include <SDL_image.h>

#include <cstring>

namespace host {

using namespace platform;

namespace {

/// What browsers show a frame for that asks for no time at all.
constexpr int kDefaultFrameMilliseconds = 100;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;
using Animation = std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)>;

Stream ReadFrom(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW};
}

Stream AppendTo(std::string& bytes) {
  Stream stream(SDL_AllocRW(), SDL_FreeRW);
  if (!stream) throw std::bad_alloc();
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<std::string*>(self->hidden.unknown.data1)->size();
  };
  return stream;
}

/// SDL keeps the error of a damaged file for its thread, and lets it go only at the end of a thread of its
/// own.
struct ForgetsErrorAtEnd {
  bool needed;
  ~ForgetsErrorAtEnd() {
    if (needed) SDL_TLSCleanup();
  }
};

/// A surface's rows run from the top down.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

/// Whether each row converts on its own: a surface with a palette or a transparent colour needs a blit.
bool ConvertsByRow(const SDL_Surface& surface) {
  return !SDL_ISPIXELFORMAT_INDEXED(surface.format->format) &&
         SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)) == SDL_FALSE;
}

std::optional<Bitmap> ToBitmap(SDL_Surface* surface) {
  // Most PNGs come in the bitmap's order already, and a large one takes a while to copy. Others, such as
  // JPEGs, are converted row by row into the bitmap, rather than into a whole copy first.
  const bool converts = surface && surface->format->format != SDL_PIXELFORMAT_RGBA32;
  const bool by_row = converts && ConvertsByRow(*surface);
  const Surface converted(
      converts && !by_row ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  const SDL_Surface* rgba = converts && !by_row ? converted.get() : surface;
  if (!rgba || rgba->w < 1 || rgba->h < 1) return std::nullopt;
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    Pixel* row = &bitmap.at(0, y);
    if (!by_row) {
      std::memcpy(row, RowFromBottom(*rgba, y), rgba->w * sizeof(Pixel));
    } else if (SDL_ConvertPixels(rgba->w, 1, rgba->format->format, RowFromBottom(*rgba, y), rgba->pitch,
                                 SDL_PIXELFORMAT_RGBA32, row,
                                 rgba->w * static_cast<int>(sizeof(Pixel))) != 0) {
      return std::nullopt;
    }
  }
  return bitmap;
}

template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
  const Size size = bitmap.size();
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) throw std::bad_alloc();
  for (int y = 0; y < size.y; ++y)
    std::memcpy(RowFromBottom(*surface, y), &bitmap.at(0, y), size.x * sizeof(Pixel));

  std::string bytes;
  if (save(surface.get(), AppendTo(bytes).get()) != 0)
    throw std::runtime_error(std::string("Cannot encode an image: ") + IMG_GetError());
  return bytes;
}

}  // namespace

std::optional<Bitmap> SdlImageCodec::Decode(std::string_view bytes) {
  const ForgetsErrorAtEnd forgets{.needed = std::this_thread::get_id() != owner_};
  const Stream stream = ReadFrom(bytes);
  if (!stream) return std::nullopt;
  const auto load = IMG_isPNG(stream.get()) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
  return ToBitmap(Surface(load(stream.get()), SDL_FreeSurface).get());
}

std::vector<MovieFrame> SdlImageCodec::DecodeGif(std::string_view bytes) {
  const Animation animation(IMG_LoadGIFAnimation_RW(ReadFrom(bytes).get()), IMG_FreeAnimation);
  std::vector<MovieFrame> frames;
  for (int i = 0; animation && i < animation->count; ++i) {
    auto image = ToBitmap(animation->frames[i]);
    if (!image) return {};
    const int milliseconds = animation->delays[i] > 0 ? animation->delays[i] : kDefaultFrameMilliseconds;
    frames.push_back({std::move(*image), milliseconds / 1000.0f});
  }
  return frames;
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) {
  return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

std::string SdlImageCodec::EncodeJpeg(const Bitmap& bitmap, int quality) {
  return Encode(bitmap, [quality](SDL_Surface* surface, SDL_RWops* to) {
    return IMG_SaveJPG_RW(surface, to, 0, quality);
  });
}

}  // namespace host
