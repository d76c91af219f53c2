#pragma once

#include <chrono>
#include <memory>

#include "host/graphics/gl_renderer.h"

namespace host {

/// Which frames become pixels where there is no display.
enum class Rasterise {
  /// Texts are still measured, and a render texture reads back white.
  Nothing,
  /// As `Nothing`, but the screen's draw list is still made every frame, as it would be for drawing.
  Recording,
  /// Only screenshots, and what cameras draw into textures.
  OnDemand,
  EveryFrame,
};

/// A `GlRenderer` with a context of its own that needs no display. The context is made when the first pixel
/// is wanted, and a frame has been drawn in full by the time `Render` returns.
class OffscreenRenderer final : public platform::RendererPort {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer() override;

  Rasterise mode = Rasterise::Nothing;

  bool WantsScreen() const override { return mode == Rasterise::EveryFrame || mode == Rasterise::Recording; }
  void Render(const platform::DrawList& list) override;
  std::optional<platform::Bitmap> ReadBack(const platform::RenderTexture& texture) override;

  /// Draws the game as it stands, whatever the mode.
  platform::Bitmap Screenshot();
  /// The screen as the last frame that drew it left it. Throws if none did.
  platform::Bitmap LastFrame();
  DrawStatistics statistics() const;
  /// When the last frame that drew handed its draw list over, and when its pixels were there (at once, where
  /// none were wanted). A benchmark tells by them what a frame spends outside the rasteriser.
  std::chrono::steady_clock::time_point handed_over_at() const { return handed_over_at_; }
  std::chrono::steady_clock::time_point drawn_at() const { return drawn_at_; }

 private:
  class Context;

  GlRenderer& renderer();

  std::unique_ptr<Context> context_;
  std::chrono::steady_clock::time_point handed_over_at_;
  std::chrono::steady_clock::time_point drawn_at_;
};

}  // namespace host
