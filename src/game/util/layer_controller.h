#pragma once

#include <string>

#include "game/tintaro.h"
#include "platform/core/color.h"
#include "platform/scene/node.h"

namespace Tintaro {

/// Sorts and tints all the renderers below a node as one. It remembers how each was sorted when it first saw
/// it, until a scene is unloaded. The getters throw for a node without renderers.
namespace LayerController {

/// Whether the lowest or the highest renderer stands for them all.
enum class LayerDirection { Min = 0, Max = 1 };

struct LayerContainer {
  int SortingLayerID = 0;
  std::string SortingLayerName = "Default";
  int SortingOrder = 0;
};

/// The start-up hook.
void Initialize();

int GetOrderInLayer(Node& obj, LayerDirection direction);
/// The renderers keep their distances.
void SetOrderInLayer(Node& obj, int layer, LayerDirection direction);

int GetSortingLayerID(Node& obj);
std::string GetSortingLayerName(Node& obj);
void SetSortingLayerID(Node& obj, int ID);
void SetSortingLayerName(Node& obj, const std::string& Name);
void SetInitialParams(Node& obj);

/// Tints the sprites.
void ChangeColor(Node& obj, Color colour);
/// Only takes note of the renderers.
void DoColor(Node& obj, Color colour, float duration);

}  // namespace LayerController

/// Lets whoever builds a scene sort and tint a node through the `LayerController`.
class LayersInspector final : public Component {
 public:
  int m_Layer = 0;
  LayerController::LayerDirection m_LayerDirection = LayerController::LayerDirection::Min;
  std::string m_SortingLayer = "Default";
  bool m_ChangeColor = false;
  Color m_Color = kWhite;

  /// To be called after the fields were edited.
  void Apply();
};

}  // namespace Tintaro
