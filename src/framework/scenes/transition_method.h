#pragma once

#include "framework/runtime/enum_names.h"

namespace Klemo::SceneManagement {

/// Whether a scene change fades. `Default` stands for what the project settings say.
enum class TransitionMethod { Default, Tween, None };

inline EnumNames<TransitionMethod> NamesOf(TransitionMethod) {
  using enum TransitionMethod;
  static constexpr EnumName<TransitionMethod> kNames[] = {
      {Default, "Default"}, {Tween, "Tween"}, {None, "None"}};
  return kNames;
}

}  // namespace Klemo::SceneManagement
