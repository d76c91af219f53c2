#pragma once

#include "content/content.h"
#include "platform/scene/scene.h"

namespace content {

/// Adds the node that starts the outside services and stays for the whole run, unless it exists already.
void AddOutsideServices(Scene& scene);

}  // namespace content
