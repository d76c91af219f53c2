#pragma once

#include "content/layout.h"
#include "framework/ui/dialogue_panel.h"

namespace content {

/// The settings, hidden over all that `canvas` holds so far, and the button in `button_place` that opens
/// them.
Klemo::SettingsPanel& AddSettings(Node& canvas, Part button_place);

}  // namespace content
