#pragma once

#include "framework/klemo.h"

/// The scenes and templates of the game, each built by one function.
namespace content {
using namespace platform;
}
