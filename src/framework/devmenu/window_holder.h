/*
 * Ties a window object's life to its scene node by handing its ownership to a component on that
 * node.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/ui/canvas_constructor.h"

namespace Klemo {

/// Keeps a code-built window alive for as long as its nodes.
class WindowHolder final : public Component {
 public:
  explicit WindowHolder(std::unique_ptr<CanvasConstructor> window) : window_(std::move(window)) {}

  template <std::derived_from<CanvasConstructor> Window, class... Args>
  static Window& Open(Args&&... args) {
    auto owned = std::make_unique<Window>(std::forward<Args>(args)...);
    // Taken before the move empties `owned`. The window itself stays put, so the reference holds
    // until the component is destroyed.
    Window& window = *owned;
    window.baseObject->template Add<WindowHolder>(std::move(owned));
    return window;
  }

 private:
  std::unique_ptr<CanvasConstructor> window_;
};

}  // namespace Klemo
