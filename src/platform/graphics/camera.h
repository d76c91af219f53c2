#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace platform {

class RenderTexture;

/// Shows an upright rectangle of the world around its node, looking along z. It sees every depth.
class Camera final : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";
  static constexpr std::uint32_t kEveryLayer = ~0u;

  /// The first active camera whose node is tagged `kMainTag`.
  static Ref<Camera> main();
  /// The active cameras, in the order in which they draw. Good until the next call.
  static const std::vector<Camera*>& all();

  /// Half the height of the view, in world units.
  float orthographic_size = 5;
  /// A camera draws over those of a lower depth.
  float depth = 0;
  /// One bit for each node layer that it shows.
  std::uint32_t culling_mask = kEveryLayer;
  /// Without clearing, what the cameras below it drew stays.
  bool clears = true;
  Color background_color = kWhite;
  /// Drawn into in place of the screen.
  std::shared_ptr<RenderTexture> target_texture;

  bool ShowsLayer(int layer) const { return culling_mask >> (layer & 31) & 1; }

  Size pixel_size() const;
  /// Width over height.
  float aspect() const;
  /// The part of the world that it shows.
  Rect view() const;

  // Screen points are pixels of the target; viewport points run from 0 to 1. A z is the distance in front.
  Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToViewport(point) * Vec2(pixel_size()); }
  Vec2 ViewportToWorld(Vec2 point) const { return view().At(point); }
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ScreenToViewport(Vec2 point) const { return point / Vec2(pixel_size()); }

 private:
  void OnActive() override;
  void OnInactive() override;
};

}  // namespace platform
