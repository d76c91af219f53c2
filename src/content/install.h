#pragma once

#include "content/content.h"
#include "platform/application.h"

namespace content {

/// Adds the scenes of the build, the start-up scene first, and the templates.
void Install(Application& app);

}  // namespace content
