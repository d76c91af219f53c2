#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/static.h"
#include "platform/scene/component.h"

namespace platform {

namespace detail {
template <class T>
struct CastsTo {
  /// For each type of component, how far its `T` lies from its `Component`, if it is a `T` at all.
  std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> offsets;
};
}  // namespace detail

/// `dynamic_cast<T*>(&component)`, made once for each type of component and then remembered. The cast
/// compares type names at every step, and the walks of a frame ask it of every component that they pass.
template <class T>
T* As(Component& component) {
  if constexpr (std::is_base_of_v<std::remove_const_t<T>, Component>) {
    return &component;
  } else {
    auto& offsets = Static<detail::CastsTo<T>>::Get().offsets;
    const auto [known, is_new] = offsets.try_emplace(&typeid(component));
    if (is_new) {
      if (T* cast = dynamic_cast<T*>(&component))
        known->second = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&component);
    }
    if (!known->second) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(&component);
    } else {
      return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + *known->second);
    }
  }
}

}  // namespace platform
