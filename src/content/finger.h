#pragma once

#include "content/content.h"
#include "platform/scene/node.h"

namespace content {

/// The template of the pointing finger.
void BuildFinger(Node& root);

}  // namespace content
