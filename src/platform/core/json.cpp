#include "platform/core/json.h"

#include "platform/core/text.h"

namespace platform {
namespace {

/// Copying and writing recurse, so a deeper text could overflow the stack.
constexpr int kMaxDepth = 64;

/// Builds the document as the plain parser does, but gives up on the first container nested deeper than
/// `kMaxDepth`. Counting on the way in keeps the parse linear in the text.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  using json_sax_dom_parser::json_sax_dom_parser;

  bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }

 private:
  bool Enter() { return ++depth_ <= kMaxDepth; }

  int depth_ = 0;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  Json json;
  ShallowBuilder builder(json, /*allow_exceptions=*/false);
  if (!Json::sax_parse(text, &builder) || builder.is_errored()) return std::nullopt;
  return json;
}

std::optional<Json> ParseJson(std::string_view text, std::size_t max_bytes, std::string_view what) {
  if (!WithinCap(text, max_bytes, what)) return std::nullopt;
  return ParseJson(text);
}

std::string WriteJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
