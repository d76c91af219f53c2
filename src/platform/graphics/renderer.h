#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/drawing.h"
#include "platform/scene/component.h"

namespace platform {

/// A component that the cameras draw while it is active. Derive from it and give `LocalBounds` and `Draw`; an
/// override of `OnActive` or `OnInactive` must call the one here.
class Renderer : public Component, public Drawable {
 public:
  /// An id of `SortingLayers`.
  int sorting_layer = 0;
  int sorting_order = 0;
  /// Multiplies all that it draws.
  Color color = kWhite;

  std::string sorting_layer_name() const;
  void SetSortingLayerName(std::string_view name);

  /// In the world.
  Rect bounds();

 protected:
  void OnActive() override;
  void OnInactive() override;

 private:
  /// In the node's space, all that `Draw` may touch.
  virtual Rect LocalBounds() = 0;

  std::optional<DrawOrder> PlaceIn(const Camera& camera, const Rect& view) final;
};

}  // namespace platform
