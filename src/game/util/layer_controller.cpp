/*
 * Treats the renderers below a node as one group for sorting and tinting. Each operation first
 * goes through Register, which brings the node's list up to date and notes how newly found
 * renderers are sorted. SetInitialParams returns to those notes. The lists are shared by all
 * callers and are dropped whenever a scene unloads.
 */
#include "game/util/layer_controller.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace LayerController {
namespace {

struct Known {
  Ref<Renderer> renderer;
  LayerContainer initial;
};

struct Registry {
  std::map<const Node*, std::vector<Known>> m_Renderers;
};

// Drops destroyed renderers and adds new ones, but leaves known entries untouched: a renderer
// first seen at order 5 keeps 5 as its initial order even after it was moved to 12. One that has
// left the node stays listed until the next clearing.
std::vector<Known>& Register(Node& obj) {
  std::vector<Known>& known = Static<Registry>::Get().m_Renderers[&obj];
  std::erase_if(known, [](const Known& entry) { return !entry.renderer; });
  // Inactive children are included, so that they are sorted with the rest when they appear later.
  for (const Ref<Renderer>& renderer : obj.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
    if (std::ranges::find(known, renderer, &Known::renderer) != known.end()) continue;
    known.push_back(
        {renderer, {renderer->sorting_layer, renderer->sorting_layer_name(), renderer->sorting_order}});
  }
  return known;
}

// The keys are plain addresses, so a stale list could otherwise be taken for that of a new node at
// the same address.
void Reload(const std::string&) {
  Static<Registry>::Get().m_Renderers.clear();
  Log::Info("LayerController reload");
}

}  // namespace

void Initialize() { SceneManager::OnSceneUnloaded() += &Reload; }

int GetOrderInLayer(Node& obj, LayerDirection direction) {
  const std::vector<Known>& known = Register(obj);
  // Throws std::out_of_range if the node has no renderers, which SetOrderInLayer passes on.
  int order = known.at(0).renderer->sorting_order;
  for (const Known& entry : known) {
    const int other = entry.renderer->sorting_order;
    order = direction == LayerDirection::Min ? std::min(order, other) : std::max(order, other);
  }
  return order;
}

void SetOrderInLayer(Node& obj, int layer, LayerDirection direction) {
  // Orders 2, 5 and 9 with a target of 10 become 10, 13 and 17 for Min, and 3, 6 and 10 for Max.
  const int shift = layer - GetOrderInLayer(obj, direction);
  for (const Known& entry : Register(obj)) entry.renderer->sorting_order += shift;
}

// The first renderer in the list answers for the group, even if the others differ.
int GetSortingLayerID(Node& obj) { return Register(obj).at(0).renderer->sorting_layer; }
std::string GetSortingLayerName(Node& obj) { return Register(obj).at(0).renderer->sorting_layer_name(); }

void SetSortingLayerID(Node& obj, int ID) {
  for (const Known& entry : Register(obj)) entry.renderer->sorting_layer = ID;
}

void SetSortingLayerName(Node& obj, const std::string& Name) {
  for (const Known& entry : Register(obj)) entry.renderer->SetSortingLayerName(Name);
}

// Restores the layer by name, and the order. Colours are not recorded and stay as they are.
void SetInitialParams(Node& obj) {
  for (const auto& [renderer, initial] : Register(obj)) {
    renderer->SetSortingLayerName(initial.SortingLayerName);
    renderer->sorting_order = initial.SortingOrder;
  }
}

void ChangeColor(Node& obj, Color colour) {
  for (const Known& entry : Register(obj)) {
    if (const auto sprite = entry.renderer->node().Get<SpriteRenderer>()) sprite->color = colour;
  }
}

void DoColor(Node& obj, Color, float) { Register(obj); }

}  // namespace LayerController

void LayersInspector::Apply() {
  LayerController::SetOrderInLayer(node(), m_Layer, m_LayerDirection);
  LayerController::SetSortingLayerName(node(), m_SortingLayer);
  if (m_ChangeColor) LayerController::ChangeColor(node(), m_Color);
}

}  // namespace Tintaro
