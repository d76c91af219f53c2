/*
 * Ties a component to the drawing: it enrols when it becomes active, withdraws when inactive, and
 * tells a camera whether and where in the order it is shown.
 */
#include "platform/graphics/renderer.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/sorting_layers.h"
#include "platform/scene/node.h"

namespace platform {

std::string Renderer::sorting_layer_name() const { return SortingLayers::NameOf(sorting_layer); }
void Renderer::SetSortingLayerName(std::string_view name) { sorting_layer = SortingLayers::IdOf(name); }

Rect Renderer::bounds() { return TransformedBounds(node().matrix(), LocalBounds()); }

void Renderer::OnActive() { Drawing::Enrol(*this); }
void Renderer::OnInactive() { Drawing::Withdraw(*this); }

std::optional<DrawOrder> Renderer::PlaceIn(const Camera& camera, const Rect& view) {
  // `LocalBounds` decides this through `bounds()`, so one that is too small makes the drawable
  // vanish while part of it is still in view.
  if (!camera.ShowsLayer(node().layer) || !view.Overlaps(bounds())) return std::nullopt;
  return DrawOrder{sorting_layer, sorting_order, node().position().z};
}

}  // namespace platform
