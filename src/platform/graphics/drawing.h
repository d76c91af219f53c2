#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/graphics/draw_list.h"
#include "platform/ports/port.h"

namespace platform {

class Camera;

/// Where something comes among all that a camera shows: by layer, then by order, then from far to near.
struct DrawOrder {
  int sorting_layer = 0;
  int sorting_order = 0;
  float z = 0;
};

/// What a camera can show. It takes part between `Drawing::Enrol` and `Drawing::Withdraw`.
class Drawable {
 public:
  virtual ~Drawable() = default;

  /// Nothing if this camera does not show it. `view` is the camera's.
  virtual std::optional<DrawOrder> PlaceIn(const Camera& camera, const Rect& view) = 0;
  virtual void Draw(DrawList& list) = 0;
};

/// Turns draw lists into pixels. Without an adapter nothing is drawn.
class RendererPort : public Port {
 public:
  /// Whether the coming frame's screen is wanted. Cameras with a target texture draw regardless.
  virtual bool WantsScreen() const { return true; }
  virtual void Render(const DrawList& list) = 0;
  /// Nothing for a texture that was never drawn into.
  virtual std::optional<Bitmap> ReadBack(const RenderTexture& texture) = 0;
};

namespace Drawing {

void Enrol(Drawable& drawable);
void Withdraw(Drawable& drawable);

/// Raised after the cameras have drawn. The list's world is then the screen, in pixels.
Event<DrawList&>& OnOverlay();

/// What a frame would draw now. Good until the next call or frame.
const DrawList& Record(bool with_screen = true);

/// For the frame loop.
void DrawFrame();

}  // namespace Drawing

}  // namespace platform
