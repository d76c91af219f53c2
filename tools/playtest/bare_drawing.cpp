#include "playtest/bare_drawing.h"

#include <GLES3/gl3.h>

#include "host/graphics/context_attributes.h"
#include "playtest/phone.h"

namespace playtest {
namespace {

/// With the driver and context that the game's offscreen drawing asks for.
SDL_Window* OpenWindow(Size size) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    host::AskForRendererContext();
    SDL_GL_LoadLibrary(nullptr);  // kept to the end, so that a leak report can still name the driver
  }
  return SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

}  // namespace

BareDrawing::BareDrawing(Size size) : window_(OpenWindow(size)) {
  if (!window_) throw Failure(std::string("No bare window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) throw Failure(std::string("No bare context: ") + SDL_GetError());
  renderer_ = std::make_unique<host::GlRenderer>();
}

BareDrawing::~BareDrawing() {
  SDL_GL_MakeCurrent(window_, context_);
  renderer_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void BareDrawing::Draw(const DrawList& list) {
  SDL_GL_MakeCurrent(window_, context_);
  renderer_->Render(list);
  glFinish();
}

void BareDrawing::WarmUp() {
  SDL_GL_MakeCurrent(window_, context_);
  renderer_->WarmUp();
}

Bitmap BareDrawing::ReadScreen() {
  SDL_GL_MakeCurrent(window_, context_);
  return renderer_->ReadScreen();
}

}  // namespace playtest
