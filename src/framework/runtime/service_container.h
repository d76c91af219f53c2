#pragma once

#include "framework/klemo.h"
#include "platform/scene/node.h"
#include "platform/scene/template.h"

/// The home of the framework's services: one node that survives scene loads, and an overlay canvas below it.
/// Each is made when it is first needed, and again if it has been destroyed.
namespace Klemo::ServiceContainer {

/// Above every canvas of a scene.
inline constexpr int kSortingOrder = 32766;

Node& host();
Node& canvas();

template <class T>
T& AddComponent() {
  return host().Add<T>();
}

template <class T>
T& AddComponentUI() {
  return canvas().Add<T>();
}

Node& Instantiate(const Template& prefab);
/// With `first`, the instance is drawn beneath the other overlays; without, above them.
Node& InstantiateUI(const Template& prefab, bool first);

}  // namespace Klemo::ServiceContainer
