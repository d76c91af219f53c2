#pragma once

#include <memory>

#include "platform/graphics/drawing.h"

namespace host {

struct DrawStatistics {
  int draw_calls = 0;
  int triangles = 0;
};

/// Draws with the OpenGL ES 3 context that is current for as long as it lives. It multisamples in buffers of
/// its own and leaves each frame in the window's back buffer, which needs no samples, depth or stencil.
class GlRenderer final : public platform::RendererPort {
 public:
  GlRenderer();
  ~GlRenderer() override;

  /// From the second frame on, each frame also draws one of the kinds of batch that the game draws, until
  /// each has been drawn once, so that a driver that makes code for each at its first draw holds up no frame
  /// that shows it.
  void Render(const platform::DrawList& list) override;
  /// Draws all of those that are left, at once.
  void WarmUp();
  std::optional<platform::Bitmap> ReadBack(const platform::RenderTexture& texture) override;

  /// The screen as it was last drawn. Throws if it never was.
  platform::Bitmap ReadScreen();
  /// Of the last frame.
  DrawStatistics statistics() const;

 private:
  class Pipeline;

  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace host
