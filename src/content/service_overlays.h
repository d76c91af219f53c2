#pragma once

#include "content/content.h"
#include "platform/scene/node.h"

// The templates of the framework's overlays.
namespace content {

void BuildFadeScreen(Node& root);
void BuildWarningPanel(Node& root);
void BuildServiceMessage(Node& root);

}  // namespace content
