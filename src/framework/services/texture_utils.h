#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/klemo.h"
#include "platform/graphics/sprite.h"

/// Reads and writes picture files, and keeps the icons of other applications. Every failure is logged.
namespace Klemo::Texture2DUtils {

enum class TextureFormat { RGBA32, RGB24 };

/// From a PNG or a JPEG, smoothly filtered and without mipmaps. Null if the picture is damaged.
std::shared_ptr<const Texture> Create(std::string_view bytes, TextureFormat format);
std::string EncodeToPNG(const Texture& texture);
std::string EncodeToJPG(const Texture& texture);

/// A missing file is no error. Both set their result to null when they return false.
bool TryLoad(const std::string& path, std::shared_ptr<const Texture>& texture);
/// Deletes a file that holds no picture.
bool TryLoadSprite(const std::string& path, std::shared_ptr<const Sprite>& sprite);

void CacheLikeIconFor(std::string_view alias, const Texture& icon);
bool TryLoadIconFor(std::string_view alias, std::shared_ptr<const Sprite>& sprite);

}  // namespace Klemo::Texture2DUtils
