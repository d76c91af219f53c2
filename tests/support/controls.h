#pragma once

#include <string>
#include <string_view>

#include "host/headless/simulator.h"
#include "platform/scene/node.h"

// The plain controls of the windows that are built in code, found as a tester would find them.
namespace support {

/// The first active button, toggle or field whose first text reads `caption`. Throws if there is none.
platform::Node& ControlCaptioned(std::string_view caption);
/// Taps the only input field there is, empties it and types `text`.
void TypeIntoField(host::Simulator& phone, const std::string& text);

}  // namespace support
