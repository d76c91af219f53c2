#include "framework/services/texture_utils.h"

#include <filesystem>

#include "framework/log/catched_exception.h"
#include "framework/settings/const_settings.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace Klemo::Texture2DUtils {
namespace {

constexpr std::uint8_t kOpaque = 255;

}  // namespace

std::shared_ptr<const Texture> Create(std::string_view bytes, TextureFormat format) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return nullptr;
  if (format == TextureFormat::RGB24) {
    for (Pixel& pixel : bitmap->pixels()) pixel.a = kOpaque;
  }
  return Texture::FromBitmap(std::move(*bitmap));
}

std::string EncodeToPNG(const Texture& texture) { return texture.ReadPixels().EncodePng(); }

std::string EncodeToJPG(const Texture& texture) { return texture.ReadPixels().EncodeJpeg(); }

bool TryLoad(const std::string& path, std::shared_ptr<const Texture>& texture) {
  texture = nullptr;
  if (!Files::Exists(path)) return false;
  texture = Create(Files::Read(path).value_or(""), TextureFormat::RGBA32);
  if (!texture) CatchedException::Log("Read texture", std::runtime_error(path + " holds no picture"));
  return texture != nullptr;
}

bool TryLoadSprite(const std::string& path, std::shared_ptr<const Sprite>& sprite) {
  std::shared_ptr<const Texture> texture;
  if (!TryLoad(path, texture) && Files::Exists(path)) {
    Log::Error("Can't read content at {}", path);
    CatchedException::Guard("Delete corrupted cache", [&] { std::filesystem::remove(path); });
  }
  sprite = Sprite::FromTexture(std::move(texture));
  return sprite != nullptr;
}

void CacheLikeIconFor(std::string_view alias, const Texture& icon) {
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
  if (path && Files::Write(*path, EncodeToPNG(icon))) return;
  CatchedException::Log("Save Icon.",
                        std::runtime_error(fmt::format("No icon can be kept for \"{}\"", alias)));
}

bool TryLoadIconFor(std::string_view alias, std::shared_ptr<const Sprite>& sprite) {
  sprite = nullptr;
  const std::optional<std::string> path = ConstSettings::GetStorageIconPath(alias);
  return path && TryLoadSprite(*path, sprite);
}

}  // namespace Klemo::Texture2DUtils
