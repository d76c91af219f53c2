/*
 * Turns the vibration calls into a stored pattern, in which a single duration follows a rest of
 * zero, so that 400 becomes {0, 400}.
 */
#include "host/java/desktop_vibration.h"

namespace host {

using namespace platform;

DesktopVibration::DesktopVibration() : JavaProxy(kClassName) {
  On("Vibrate", [this](const JavaArguments& arguments) {
    pattern_ = {0, JavaArgument<std::int64_t>(arguments, 0)};
  });
  On("VibratePattern", [this](const JavaArguments& arguments) {
    pattern_ = JavaArgument<std::vector<std::int64_t>>(arguments, 0);
  });
  On("Stop", [this](const JavaArguments&) { pattern_.clear(); });
}

}  // namespace host
