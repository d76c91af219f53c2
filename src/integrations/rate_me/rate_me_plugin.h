#pragma once

#include "framework/klemo.h"

/// The dialogue that asks the player to rate the game.
namespace RateMePlugin {
using namespace Klemo;
}  // namespace RateMePlugin
