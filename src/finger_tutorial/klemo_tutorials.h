#pragma once

namespace platform {}

/// A pointing finger that demonstrates gestures.
namespace Klemo_Tutorials {

using namespace platform;

enum class Directions { Up, Down, Left, Right };
enum class RotationType { ClockWise, CounterClockWise };
enum class ZoomType { In, Out };

}  // namespace Klemo_Tutorials
