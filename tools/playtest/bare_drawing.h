#pragma once

#include <SDL.h>

#include <memory>

#include "host/graphics/gl_renderer.h"
#include "platform/graphics/draw_list.h"

namespace playtest {

/// A plain GL program that draws a frame's draw list as the game would, and nothing else: it hands the list
/// to a second instance of the game's own renderer, in a hidden window of its own, so that the same programs,
/// textures, stencil masks, scissors and blending fill targets of the same size and samples, pass by pass.
/// What the game spends beyond this is what it spends on itself.
class BareDrawing {
 public:
  explicit BareDrawing(platform::Size size);
  BareDrawing(const BareDrawing&) = delete;
  ~BareDrawing();

  /// Returns once the pixels are there.
  void Draw(const platform::DrawList& list);
  /// Draws at once what the renderer would draw beforehand in the frames to come.
  void WarmUp();
  /// What the last list put on the screen.
  platform::Bitmap ReadScreen();

 private:
  SDL_Window* window_;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<host::GlRenderer> renderer_;
};

}  // namespace playtest
