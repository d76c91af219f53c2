#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/desktop/wheel_pinch.h"
#include "platform/ports/window.h"

union SDL_Event;

namespace host {

/// A desktop window with an OpenGL ES context, posing as a phone's screen. The left mouse button is a finger,
/// the wheel a pinch and minimising a trip to the background. SIGINT and SIGTERM ask to quit, as closing
/// does.
class SdlWindow final : public platform::WindowPort {
 public:
  /// Without a `size` it stands upright and fits the desktop. Throws if it cannot be opened.
  SdlWindow(const std::string& title, std::optional<platform::Size> size);
  ~SdlWindow() override;

  platform::Size size() const override { return size_; }
  platform::Rect safe_area() const override { return {{0, 0}, size_}; }
  float dpi() const override;
  void Poll() override;

  /// Shows the frame that was drawn.
  void Present();
  /// Sleeps until something happens, and handles it. For the time in the background.
  void AwaitEvents();

 private:
  class Surface;

  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void LetGo();

  std::unique_ptr<Surface> surface_;
  platform::Size size_{};
  WheelPinch pinch_;
  bool mouse_down_ = false;
};

}  // namespace host
