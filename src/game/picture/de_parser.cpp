/*
 * Turns the JSON description into layerColors, Contour and Paper in two stages: the from_json
 * readers fill plain structs shaped like the file, and Import converts each region. If merging is
 * switched on, the single-coloured regions then form a palette ordered by use, Fold thins it out,
 * and those regions take the palette entry near them. The switch and the threshold must therefore
 * be set before DeParsing is called.
 */
#include "game/picture/de_parser.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/json.h"

namespace Tintaro {
namespace {

struct DeParserSublayer {
  std::string name;
  std::string color;
  float sub_layer_left = 0;
  float sub_layer_top = 0;
};

struct DeParserElement {
  std::string name;
  float text_size = 0;
  float text_left = 0;
  float text_top = 0;
  std::vector<DeParserSublayer> sub_layers;
};

struct DeParserJson {
  DeParserContour contour;
  DeParserContour paper;
  std::vector<DeParserElement> layers;
};

void from_json(const Json& json, DeParserContour& sprite) {
  ReadField(json, "name", sprite.name);
  ReadField(json, "left", sprite.left);
  ReadField(json, "top", sprite.top);
}

void from_json(const Json& json, DeParserSublayer& shape) {
  ReadField(json, "name", shape.name);
  ReadField(json, "color", shape.color);
  ReadField(json, "sub_layer_left", shape.sub_layer_left);
  ReadField(json, "sub_layer_top", shape.sub_layer_top);
}

void from_json(const Json& json, DeParserElement& region) {
  ReadField(json, "name", region.name);
  ReadField(json, "text_size", region.text_size);
  ReadField(json, "text_left", region.text_left);
  ReadField(json, "text_top", region.text_top);
  ReadField(json, "sub_layers", region.sub_layers);
}

void from_json(const Json& json, DeParserJson& description) {
  // A missing entry is read as an empty object, so a picture without paper needs no special case.
  from_json(json.value("contour", Json::object()), description.contour);
  from_json(json.value("paper", Json::object()), description.paper);
  ReadField(json, "layers", description.layers);
}

LayerColor Import(const DeParserElement& region) {
  LayerColor layer{.layerName = region.name,
                   .textPos = {region.text_left, region.text_top},
                   .sizeOfText = region.text_size};
  for (const DeParserSublayer& shape : region.sub_layers) {
    // Colour text that cannot be parsed becomes kClear, so the shape still gets its entry.
    const Color color = Color::Parse(shape.color).value_or(kClear);
    layer.subLayerColors.push_back({shape.name, {shape.sub_layer_left, shape.sub_layer_top}, color});
    layer.colors.push_back(color);
  }
  // Shapes of red, red, blue leave red, blue here, while subLayerColors keeps all three entries.
  layer.colors = ColorEquals::RemoveDuplicates(layer.colors);
  return layer;
}

float Difference(Color a, Color b) {
  return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3;
}

bool AreIndistinguishable(Color a, Color b) {
  const Color d = a - b;
  // The squared distance is compared, so 1e-10 stands for a distance of 0.00001. Unlike
  // Difference, this takes alpha into account.
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

/// The colours of the single-coloured regions, the most used first.
ColorList PaletteByUse(const std::vector<LayerColor>& layers) {
  struct ColorDuplicates {
    Color color;
    int count = 0;
  };
  std::vector<ColorDuplicates> entries;
  for (const LayerColor& layer : layers) {
    if (layer.colors.size() == 1) entries.push_back({layer.colors.front()});
  }
  // Each entry also counts itself, so red, red, blue gives 2, 2, 1. The stable sort then leaves
  // equal counts in the order of the regions.
  for (ColorDuplicates& entry : entries) {
    for (const ColorDuplicates& other : entries)
      entry.count += AreIndistinguishable(entry.color, other.color);
  }
  std::ranges::stable_sort(entries, std::greater(), &ColorDuplicates::count);

  ColorList palette;
  for (const ColorDuplicates& entry : entries) palette.push_back(entry.color);
  return ColorEquals::RemoveDuplicates(palette);
}

/// Lets each colour swallow the later ones that are near it.
ColorList Fold(ColorList palette, float threshold) {
  // A swallowed colour takes the keeper's value, so nearness does not chain: with greys of 0.50,
  // 0.54 and 0.58 and a threshold of 0.05, the first swallows the second, and 0.58 stays because
  // it is 0.08 away from 0.50.
  for (auto kept = palette.begin(); kept != palette.end(); ++kept) {
    std::replace_if(
        kept + 1, palette.end(), [&](Color later) { return Difference(*kept, later) < threshold; }, *kept);
  }
  return ColorEquals::RemoveDuplicates(palette);
}

void MergeColors(std::vector<LayerColor>& layers, float threshold) {
  const ColorList palette = Fold(PaletteByUse(layers), threshold);
  for (LayerColor& layer : layers) {
    if (layer.colors.size() != 1) continue;
    // The loop needs no break: Fold leaves the entries at least the threshold apart, so a region
    // that has taken one matches no other.
    for (const Color entry : palette) {
      if (Difference(layer.colors.front(), entry) >= threshold) continue;
      layer.colors.front() = layer.subLayerColors.front().color = entry;
    }
  }
}

}  // namespace

void DeParser::DeParsing(std::string_view colorFile) {
  layerColors.clear();
  const std::optional<Json> json = ParseJson(colorFile);
  // By the time this throws, layerColors is already empty, while Contour and Paper keep their
  // earlier values.
  if (!json) throw std::invalid_argument("The picture's description is not JSON");
  const auto description = json->get<DeParserJson>();

  Contour = description.contour;
  Paper = description.paper;
  for (const DeParserElement& region : description.layers) layerColors.push_back(Import(region));
  if (isNeedColorConcatenation) MergeColors(layerColors, rateOfSimilar);
}

}  // namespace Tintaro
