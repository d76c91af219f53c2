#pragma once

#include "content/widgets.h"

namespace content {

/// The daily gift. It waits on `place`, and opens in the middle of the screen.
void AddGift(Node& canvas, Node& place);

}  // namespace content
