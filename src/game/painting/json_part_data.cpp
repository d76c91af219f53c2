#include "game/painting/json_part_data.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "game/picture/color_json.h"
#include "platform/core/encoding.h"
#include "platform/core/static.h"
#include "platform/ports/preferences.h"

namespace Tintaro {

static void to_json(Json& json, const SaveInfo& info) {
  json = {{"partName", info.partName}, {"color", info.color}};
}

namespace {

/// A part takes some 105 bytes of a record and the thumbnail a few kilobytes, so a finished picture of 10,000
/// parts takes about 1.1 MB; a text many times that size is no record of ours, and is not parsed.
constexpr std::size_t kMaxRecordBytes = 16 * 1024 * 1024;
/// Where a record that cannot be read waits, so that the new painting does not write over it.
constexpr std::string_view kUnreadSuffix = "_Unread";
constexpr std::string_view kBlanks = " \t\r\n";

/// What was read of a record, and whether anything of it had to be left behind.
struct Reading {
  JsonPartData record;
  bool damaged = false;
};

/// An entry costs no more than itself: one without a name is dropped, and one with bad colours keeps its
/// name, which is all that restoring it needs.
std::optional<SaveInfo> ReadEntry(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto name = json.find("partName");
  if (name == json.end() || !name->is_string()) return std::nullopt;
  SaveInfo info{.partName = *name, .color = {}};
  try {
    ReadField(json, "color", info.color);
  } catch (const Json::exception&) {
    info.color.clear();
  }
  return info;
}

std::optional<Reading> ReadWhole(const Json& json) {
  const auto names = json.find("names");
  if (!json.is_object() || names == json.end() || !names->is_array()) return std::nullopt;
  Reading reading;
  JsonPartData& record = reading.record;
  if (const auto complete = json.find("isComplete"); complete != json.end()) {
    reading.damaged |= !complete->is_boolean();
    record.isComplete = complete->is_boolean() && complete->get<bool>();
  }
  if (const auto sprite = json.find("sprite"); sprite != json.end()) {
    reading.damaged |= !sprite->is_string();
    if (sprite->is_string()) record.sprite = *sprite;
  }
  for (const Json& entry : *names) {
    auto info = ReadEntry(entry);
    reading.damaged |= !info;
    if (info) record.names.push_back(std::move(*info));
  }
  return reading;
}

/// Where the value of the member `name` begins, found by its text alone, or npos.
std::size_t FindMember(std::string_view text, std::string_view name, std::size_t from = 0) {
  const std::string quoted = fmt::format("\"{}\"", name);
  for (std::size_t at = text.find(quoted, from); at != text.npos; at = text.find(quoted, at + 1)) {
    const std::size_t colon = text.find_first_not_of(kBlanks, at + quoted.size());
    if (colon != text.npos && text[colon] == ':') return text.find_first_not_of(kBlanks, colon + 1);
  }
  return text.npos;
}

/// The end of the object that begins at `open`, or npos if the text ends first.
std::size_t EndOfObject(std::string_view text, std::size_t open) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t at = open; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      at += c == '\\';
      quoted = c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return at + 1;
    }
  }
  return text.npos;
}

/// A name's quotes are escaped, so each entry of the list can be found by its `partName` member even where
/// a stray quote elsewhere has broken the text as a whole.
std::vector<SaveInfo> SalvageNames(std::string_view text, std::size_t list) {
  std::vector<SaveInfo> infos;
  std::size_t after = list;  // an entry begins after the name before it, so no search goes back further
  for (std::size_t name = FindMember(text, "partName", list); name != text.npos;) {
    const std::size_t brace = text.substr(after, name - after).rfind('{');
    const std::size_t open = brace == text.npos ? text.npos : after + brace;
    const std::size_t next = FindMember(text, "partName", name);
    // A damaged entry may swallow the ones after it, but no further than where the next one begins.
    const std::string_view bounded = text.substr(0, next);
    const std::size_t end = open == text.npos ? text.npos : EndOfObject(bounded, open);
    if (const auto json = end == text.npos ? std::nullopt : ParseJson(bounded.substr(open, end - open))) {
      if (auto info = ReadEntry(*json)) infos.push_back(std::move(*info));
    }
    after = name;
    name = next;
  }
  return infos;
}

/// What a text that is no record as a whole still holds: each entry is found by its `partName`, wherever it
/// stands. Nothing if it has neither a list of parts nor an entry.
std::optional<Reading> Salvage(std::string_view text) {
  const std::size_t list = FindMember(text, "names");
  const std::size_t entries = list == text.npos ? 0 : list;
  const std::size_t first = FindMember(text, "partName", entries);
  if ((list == text.npos || text[list] != '[') && first == text.npos) return std::nullopt;
  Reading reading{.damaged = true};
  const std::string_view head = text.substr(0, std::min(list, first));
  const std::size_t complete = FindMember(head, "isComplete");
  reading.record.isComplete = complete != head.npos && head.substr(complete).starts_with("true");
  // The thumbnail is the likeliest place of the damage, and the next save makes it again.
  reading.record.names = SalvageNames(text, entries);
  return reading;
}

std::optional<Reading> Read(std::string_view text) {
  const std::optional<Json> json = ParseJson(text);
  std::optional<Reading> reading = json ? ReadWhole(*json) : std::nullopt;
  return reading ? reading : Salvage(text);
}

/// The text of each damaged record that the log has told of in this run, by its key, as a hash: a gallery
/// asks after its records at every visit.
struct ToldDamage {
  std::map<std::string, std::size_t, std::less<>> texts;
};

bool IsNewDamage(const std::string& key, std::string_view text) {
  const std::size_t hash = std::hash<std::string_view>()(text);
  const auto [told, added] = Static<ToldDamage>::Get().texts.try_emplace(key, hash);
  return added || std::exchange(told->second, hash) != hash;
}

/// Moves the text out of the way of the next save, under the first free key.
void SetAside(const std::string& key, std::string text, std::string_view reason) {
  std::string aside = key + std::string(kUnreadSuffix);
  for (int copy = 2; Preferences::HasKey(aside); ++copy)
    aside = fmt::format("{}{}{}", key, kUnreadSuffix, copy);
  Preferences::SetString(aside, std::move(text));
  Preferences::DeleteKey(key);
  Log::Warning(
      "The picture record \"{}\" cannot be read ({}), so it is kept as \"{}\" and the picture counts "
      "as unstarted",
      key, reason, aside);
}

/// The opening of a record as `Save` lays it out, up to its list of parts. Nothing for a text laid out
/// otherwise, which only a whole reading can judge.
std::optional<JsonPartData> ReadOpening(std::string_view text) {
  const auto take = [&text](std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
  };
  JsonPartData record;
  if (!take(R"({"isComplete":)")) return std::nullopt;
  record.isComplete = take("true");
  if (!record.isComplete && !take("false")) return std::nullopt;
  if (!take(R"(,"sprite":")")) return std::nullopt;
  // Base64 needs no escapes, so a thumbnail ends at the first quote.
  const std::size_t end = text.find('"');
  if (end == text.npos || text.substr(0, end).find('\\') != text.npos) return std::nullopt;
  record.sprite = text.substr(0, end);
  text.remove_prefix(end + 1);
  if (!take(R"(,"names":[)")) return std::nullopt;
  return record;
}

}  // namespace

std::optional<JsonPartData> JsonPartData::Load(const std::string& key) {
  if (!Preferences::HasKey(key)) return std::nullopt;
  std::string text = Preferences::GetString(key);
  if (text.size() > kMaxRecordBytes) {
    const std::string reason = fmt::format("{} bytes, more than a record may hold", text.size());
    SetAside(key, std::move(text), reason);
    return std::nullopt;
  }
  std::optional<Reading> reading = Read(text);
  if (!reading) {
    SetAside(key, std::move(text), "it has no list of painted parts");
    return std::nullopt;
  }
  if (reading->damaged && IsNewDamage(key, text)) {
    Log::Warning("The picture record \"{}\" is damaged: the {} painted parts that could be read are kept",
                 key, reading->record.names.size());
  }
  return std::move(reading->record);
}

std::optional<JsonPartData> JsonPartData::Peek(const std::string& key) {
  if (!Preferences::HasKey(key)) return std::nullopt;
  // Not copied: a finished picture's record is a hundred times the length of its opening.
  const std::string* text = Preferences::FindString(key);
  if (text && text->size() <= kMaxRecordBytes) {
    if (auto opening = ReadOpening(*text)) return opening;
  }
  auto record = Load(key);
  if (record) record->names.clear();
  return record;
}

void JsonPartData::Save(const std::string& key) const { RecordWriter().Save(key, *this); }

void RecordWriter::Save(const std::string& key, const JsonPartData& record) {
  Preferences::SetString(key, Text(record));
}

std::string RecordWriter::Text(const JsonPartData& record) {
  if (record.names.size() < saved_) *this = {};  // a record begun again
  for (; saved_ < record.names.size(); ++saved_) {
    if (saved_ > 0) names_ += ',';
    names_ += WriteJson(record.names[saved_]);
  }
  // The members in their order of old, on one line without spaces, as a whole tree is written.
  return fmt::format(R"({{"isComplete":{},"sprite":{},"names":[{}]}})", record.isComplete,
                     WriteJson(record.sprite), names_);
}

std::shared_ptr<const Sprite> JsonPartData::Thumbnail() const {
  std::optional<std::string> jpeg = FromBase64(sprite);
  // A gallery shows many, and the first drawing decodes each anyway.
  return jpeg && !jpeg->empty() ? Sprite::FromTexture(Texture::FromHeader(std::move(*jpeg))) : nullptr;
}

}  // namespace Tintaro
