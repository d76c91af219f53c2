#pragma once

#include "framework/klemo.h"

/// The game's side of the outside services.
namespace Game {
using namespace Klemo;
}
