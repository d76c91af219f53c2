#pragma once

#include "framework/klemo.h"

/// The colouring game.
namespace Tintaro {
using namespace Klemo;
}
