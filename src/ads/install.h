#pragma once

#include "framework/klemo.h"
#include "platform/application.h"

namespace Klemo::ADS {

/// Adds the start of the mediation, the game's banner rules and the advert page of the developer menu.
void Install(Application& app);

}  // namespace Klemo::ADS
