#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Keeps its members in the order in which they were written. Include "json.h" only from source files.
using Json = nlohmann::ordered_json;

}  // namespace platform
