#include "platform/core/json.h"

namespace platform {

std::optional<Json> ParseJson(std::string_view text) {
  constexpr int kMaxDepth = 64;  // copying and writing recurse, so a deep text could overflow the stack
  bool too_deep = false;
  const auto keep = [&too_deep](int depth, Json::parse_event_t, Json&) {
    too_deep |= depth > kMaxDepth;
    return !too_deep;
  };
  Json json = Json::parse(text, keep, /*allow_exceptions=*/false);
  if (too_deep || json.is_discarded()) return std::nullopt;
  return json;
}

std::string WriteJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
