/*
 * Finds a picture in a bundle by its bare name, decodes it on first use and hands out the
 * remembered sprite after that.
 */
#include "platform/graphics/sprite.h"
#include "platform/ports/asset_bundle.h"

namespace platform {

template <>
Asset<Sprite> AssetBundle::Load<Sprite>(std::string_view asset_name) {
  const auto* file = FindAsset(asset_name, ".png");
  if (!file) return nullptr;
  auto& sprite = sprites_[file->first];
  if (!sprite) sprite = Sprite::FromTexture(Texture::Decode(file->second));
  if (!sprite) Log::Error("{} in the bundle {} is not a picture", file->first, name_);
  return sprite;
}

}  // namespace platform
