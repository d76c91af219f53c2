#pragma once

#include <optional>
#include <string>

#include "host/services/service_conditions.h"
#include "platform/core/maths.h"
#include "platform/ports/device.h"

namespace app {

/// How the player is to run: the command line, laid over what the desktop says of itself.
struct Options {
  platform::DeviceFacts facts;
  std::optional<platform::Size> screen;
  host::ServiceConditions services{.threaded = true};
  /// A JSON object whose members are named after settings assets.
  std::string settings = "{}";
};

/// Gives nothing if it has printed the help instead. Throws for a bad option, with a message of one line.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

/// Reads "WxH". Throws, with a line for the user, if it cannot.
platform::Size ParseScreen(const std::string& text);

}  // namespace app
