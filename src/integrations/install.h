#pragma once

#include "platform/application.h"

namespace integrations {

/// Adds the start-up hooks of the outside services, and their items of the developer menu.
void Install(platform::Application& app);

}  // namespace integrations
