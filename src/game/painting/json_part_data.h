#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/picture/color_list.h"
#include "platform/graphics/sprite.h"

namespace Tintaro {

/// One painted part.
struct SaveInfo {
  std::string partName;
  ColorList color;
};

/// A saved painting, kept as JSON in the preferences. A picture counts as started once it has one.
struct JsonPartData {
  /// The key of the record of picture `id` as it is painted in `scene`.
  static std::string Key(int id, const std::string& scene) { return std::to_string(id) + scene; }
  /// Nothing if there is no record. A damaged one gives what can still be read of it; one that has nothing to
  /// give is moved aside to a key of its own, logged, and counts as none.
  static std::optional<JsonPartData> Load(const std::string& key);
  /// As `Load`, but without the painted parts: what a gallery tile shows. For a record as this game writes
  /// it, that costs the length of the thumbnail, however many parts it holds.
  static std::optional<JsonPartData> Peek(const std::string& key);
  static bool Exists(int id, const std::string& scene) { return Peek(Key(id, scene)).has_value(); }

  void Save(const std::string& key) const;
  /// Null if there is none, or it is not an image; damaged pixels show only when it is drawn.
  std::shared_ptr<const Sprite> Thumbnail() const;

  bool isComplete = false;
  /// The thumbnail: a JPEG in Base64.
  std::string sprite;
  /// In the order in which they were painted.
  std::vector<SaveInfo> names;
};

/// Saves a record that grows part by part, as `JsonPartData::Save` does, in a time that does not grow with
/// the parts saved before: their text is kept. Parts may be added to the record between saves, but not
/// changed.
class RecordWriter {
 public:
  void Save(const std::string& key, const JsonPartData& record);
  std::string Text(const JsonPartData& record);

 private:
  /// The saved parts, without the brackets around them.
  std::string names_;
  std::size_t saved_ = 0;
};

}  // namespace Tintaro
