#pragma once

#include "platform/core/event.h"

namespace platform {

/// Work that the platform finishes in a later frame.
struct AsyncOperation {
  /// From 0 to 1.
  float progress = 0;
  bool done = false;
  Event<> on_done;
};

}  // namespace platform
