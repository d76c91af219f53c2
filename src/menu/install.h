#pragma once

#include "platform/application.h"

namespace menu {

/// Adds the start-up hook that schedules the reminder.
void Install(platform::Application& app);

}  // namespace menu
