#pragma once

#include "content/content.h"
#include "platform/scene/scene.h"

namespace content {

/// Says that there is no connection, and offers to try again or to leave.
void BuildNoInternetScene(Scene& scene);

}  // namespace content
