#pragma once

#include "content/layout.h"

// The two buttons that lead to the rate-me dialogue. Each is Dorla holding up a star, 210x180 at scale 1, and
// stands on the bottom edge of its parent.
namespace content {

/// Shows after every third picture.
Node& AddGalleryInvitation(Part parent, float scale);
/// Must be active by the end of a finished picture's first replay.
Node& AddFinishInvitation(Part parent, float scale);

}  // namespace content
