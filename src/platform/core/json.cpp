#include "platform/core/json.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/text.h"

namespace platform {
namespace {

/// Copying and writing recurse, so a deeper text could overflow the stack.
constexpr int kMaxDepth = 64;

/// An object with fewer members than this is searched member by member for a repeated key; a larger one keeps
/// an index of its keys.
constexpr std::size_t kMembersSearched = 8;

/// An object's members, in order, seen as the list they are kept in.
using Members = Json::object_t::Container;

/// Builds the document as the plain parser does, in a time linear in the text, but gives up on the first
/// container nested deeper than `kMaxDepth`. A key that comes again in the same object keeps its first place
/// and takes the last value.
class ShallowBuilder {
 public:
  ShallowBuilder(Json& root, JsonParseCost& cost) : root_(root), cost_(cost) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(std::move(value)); }

  bool start_object(std::size_t /*size*/) { return Open(Json::value_t::object); }
  bool start_array(std::size_t /*size*/) { return Open(Json::value_t::array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& key) {
    Members& members = open_.back().json->get_ref<Json::object_t&>();
    if (const auto earlier = FindOrIndex(open_.back(), members, key)) {
      member_ = &members[*earlier].second;
      return true;
    }
    // The key is known to be new, so the object's own search for it is passed over.
    member_ = &members.emplace_back(std::move(key), nullptr).second;
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
    return false;
  }

 private:
  struct Container {
    Json* json;
    /// The place of each member by its key, once the object is too large to search.
    std::unordered_map<std::string, std::size_t> index;
  };

  /// The place of a key that came before in the object. A new key is given the place at the end.
  std::optional<std::size_t> FindOrIndex(Container& open, const Members& members, const std::string& key) {
    if (members.size() < kMembersSearched) {
      for (std::size_t place = 0; place < members.size(); ++place) {
        ++cost_.key_comparisons;
        if (members[place].first == key) return place;
      }
      return std::nullopt;
    }
    if (open.index.empty()) {
      for (std::size_t place = 0; place < members.size(); ++place)
        open.index.emplace(members[place].first, place);
    }
    ++cost_.key_comparisons;
    const auto [found, added] = open.index.try_emplace(key, members.size());
    if (added) return std::nullopt;
    return found->second;
  }

  template <class Value>
  Json* Add(Value&& value) {
    if (open_.empty()) {
      root_ = Json(std::forward<Value>(value));
      return &root_;
    }
    Json& parent = *open_.back().json;
    if (parent.is_array()) return &parent.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
    *member_ = Json(std::forward<Value>(value));
    return member_;
  }

  template <class Value>
  bool Put(Value&& value) {
    Add(std::forward<Value>(value));
    return true;
  }

  bool Open(Json::value_t type) {
    if (open_.size() >= kMaxDepth) return false;
    open_.push_back({Add(type), {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  JsonParseCost& cost_;
  std::vector<Container> open_;
  /// Where the value of the last key goes.
  Json* member_ = nullptr;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, JsonParseCost& cost) {
  Json json;
  ShallowBuilder builder(json, cost);
  if (!Json::sax_parse(text, &builder)) return std::nullopt;
  return json;
}

std::optional<Json> ParseJson(std::string_view text) {
  JsonParseCost cost;
  return ParseJson(text, cost);
}

std::optional<Json> ParseJson(std::string_view text, std::size_t max_bytes, std::string_view what) {
  if (!WithinCap(text, max_bytes, what)) return std::nullopt;
  return ParseJson(text);
}

std::string WriteJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
