#pragma once

#include <stdexcept>

#include "framework/klemo.h"

/// The start-up switch, with which the project settings can turn the framework's automatic start off.
namespace Klemo::AwakeStatic {

class SkipAwakeStatic : public std::runtime_error {
 public:
  SkipAwakeStatic() : std::runtime_error("by Klemo Settings.") {}
};

/// True until the project settings are loaded and say otherwise.
bool enabled();
void SetEnabled(bool enabled);

/// The first statement of a gated start-up hook. With the switch off it ends the hook, by throwing.
void Done();

}  // namespace Klemo::AwakeStatic
