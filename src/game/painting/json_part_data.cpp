#include "game/painting/json_part_data.h"

#include "game/picture/color_json.h"
#include "platform/core/encoding.h"
#include "platform/ports/preferences.h"

namespace Tintaro {

static void to_json(Json& json, const SaveInfo& info) {
  json = {{"partName", info.partName}, {"color", info.color}};
}

static void from_json(const Json& json, SaveInfo& info) {
  ReadField(json, "partName", info.partName);
  ReadField(json, "color", info.color);
}

static std::optional<JsonPartData> Parse(const std::string& text) try {
  const std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  JsonPartData record;
  ReadField(*json, "isComplete", record.isComplete);
  ReadField(*json, "names", record.names);
  // A bad thumbnail must not cost the painting.
  if (const auto sprite = json->find("sprite"); sprite != json->end() && sprite->is_string())
    record.sprite = *sprite;
  return record;
} catch (const Json::exception&) {
  return std::nullopt;
}

std::optional<JsonPartData> JsonPartData::Load(const std::string& key) {
  if (!Preferences::HasKey(key)) return std::nullopt;
  auto record = Parse(Preferences::GetString(key));
  if (!record) Log::Warning("The picture record \"{}\" is damaged, so the picture counts as unstarted", key);
  return record;
}

void JsonPartData::Save(const std::string& key) const {
  Preferences::SetString(key, WriteJson({{"isComplete", isComplete}, {"sprite", sprite}, {"names", names}}));
}

std::shared_ptr<const Sprite> JsonPartData::Thumbnail() const {
  std::optional<std::string> jpeg = FromBase64(sprite);
  return jpeg && !jpeg->empty() ? Sprite::FromTexture(Texture::Decode(std::move(*jpeg))) : nullptr;
}

}  // namespace Tintaro
