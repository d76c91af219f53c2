#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/picture/color_list.h"
#include "platform/core/maths.h"

// Positions here are pixels of the artwork, from its top left corner with y pointing down.
namespace Tintaro {

/// One shape of a region.
struct SubLayerColor {
  std::string name;
  Vec2 partPos{};
  Color color;
};

/// One region.
struct LayerColor {
  std::string layerName;
  /// Those of its shapes, each once.
  ColorList colors;
  Vec2 textPos{};
  float sizeOfText = 0;
  std::vector<SubLayerColor> subLayerColors;
};

struct DeParserContour {
  std::string name;
  float left = 0;
  float top = 0;
};

/// The description of a picture, imported from the JSON that comes with its artwork.
struct DeParser {
  /// Throws if the text is not such a description.
  void DeParsing(std::string_view colorFile);

  std::vector<LayerColor> layerColors;
  DeParserContour Contour;
  /// What the artwork leaves uncovered, which stays white. It has no name where the artwork covers all.
  DeParserContour Paper;

  /// Whether the import gives nearly equal single colours one number.
  bool isNeedColorConcatenation = false;
  /// Colours are nearly equal while their channels differ by less than this on average.
  float rateOfSimilar = 0.05f;
};

}  // namespace Tintaro
