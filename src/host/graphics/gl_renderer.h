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

  void Render(const platform::DrawList& list) override;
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
