/*
 * Draws frames without a visible window, through a GlRenderer on a hidden window's context. The
 * context is made at the first need, and renderer() makes it current again at each use, since
 * another instance may have taken its place. Render also notes when a list came and when its
 * drawing ended.
 */
#include "host/graphics/offscreen_renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "host/graphics/context_attributes.h"
#include "platform/ports/window.h"

namespace host {

using namespace platform;

namespace {

// Passes a pointer through, or throws with SDL's reason if it is null.
template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
  return made;
}

SDL_Window* OpenHiddenWindow(Size size) {
  // The driver stays loaded to the end: starting it is slow, and a leak report could not name it once gone.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn an interrupt into a quit event instead of letting it end the
    // process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    AskForRendererContext();
    // SDL counts the loads, so this one keeps the library when the last window closes.
    SDL_GL_LoadLibrary(nullptr);
  }
  return SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

}  // namespace

class OffscreenRenderer::Context {
 public:
  explicit Context(Size size)
      : window_(Checked(OpenHiddenWindow(size)), SDL_DestroyWindow),
        gl_(Checked(SDL_GL_CreateContext(window_.get())), SDL_GL_DeleteContext) {}
  // The renderer's destructor deletes GL names, which has to happen in its own context.
  ~Context() { MakeCurrent(); }

  /// A process may hold several simulated phones.
  GlRenderer& MakeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), gl_.get());
    return renderer_;
  }

 private:
  // The order matters: the renderer needs a current context, which needs a window, and they are
  // destroyed in reverse.
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> gl_;
  GlRenderer renderer_;
};

OffscreenRenderer::OffscreenRenderer() = default;
OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Render(const DrawList& list) {
  handed_over_at_ = std::chrono::steady_clock::now();
  if (mode >= Rasterise::OnDemand) {
    // Starting the driver takes a while, and the first frame's images are read meanwhile.
    if (!context_) {
      for (const DrawList::Batch& batch : list.batches()) {
        if (batch.texture) batch.texture->ReadAhead();
      }
    }
    renderer().Render(list);
    // Waits for the driver to finish, so that drawn_at_ covers the drawing itself.
    glFinish();
  }
  drawn_at_ = std::chrono::steady_clock::now();
}

std::optional<Bitmap> OffscreenRenderer::ReadBack(const RenderTexture& texture) {
  // Without a context nothing was drawn, so the driver is not started just to find that out.
  return context_ ? renderer().ReadBack(texture) : std::nullopt;
}

Bitmap OffscreenRenderer::Screenshot() {
  // Records and draws afresh, whatever the mode.
  renderer().Render(Drawing::Record());
  return renderer().ReadScreen();
}

Bitmap OffscreenRenderer::LastFrame() {
  if (!context_) throw std::runtime_error("No frame was drawn");
  return renderer().ReadScreen();
}

DrawStatistics OffscreenRenderer::statistics() const {
  return context_ ? context_->MakeCurrent().statistics() : DrawStatistics{};
}

GlRenderer& OffscreenRenderer::renderer() {
  // The window takes the screen size of this moment and is not resized here later.
  if (!context_) context_ = std::make_unique<Context>(Screen::size());
  return context_->MakeCurrent();
}

}  // namespace host
