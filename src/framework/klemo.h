#pragma once

namespace platform {}

/// The framework that the game stands on: services, panels, scene changes and languages.
namespace Klemo {
using namespace platform;
}
