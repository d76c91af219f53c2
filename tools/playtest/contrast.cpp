#include "playtest/contrast.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ports/window.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace playtest {
namespace {

std::string PathOf(const Node& node) {
  return node.parent() ? PathOf(*node.parent()) + "/" + node.name() : node.name();
}

constexpr float kNeeded = 4.5f;
constexpr float kNeededWhenLarge = 3;
/// Our one typeface is bold, and bold text counts as large from 14 points: 18.67 pixels at 160 dots an inch.
constexpr float kLargeFromDp = 18.67f;
constexpr float kDpPerInch = 160;
/// Below this a text is taken to be fading in or out.
constexpr float kSteadyAlpha = 0.95f;
/// How near a pixel's channels are to the text's colour for it to be taken as part of the text.
constexpr int kNearText = 48;
/// Pixels are binned by their top bits, so that the smooth edges of shapes fall in with their fill.
constexpr int kBinShift = 4;
constexpr int kFewestPixels = 16;

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

bool Near(const Pixel& p, Color c) {
  const Pixel q = Pixel::From(c);
  return std::abs(p.r - q.r) < kNearText && std::abs(p.g - q.g) < kNearText &&
         std::abs(p.b - q.b) < kNearText;
}

/// What the text says once its tags are left out; empty for one without a letter or a digit.
std::string Readable(const Text& text) {
  std::string plain;
  bool in_tag = false;
  for (const char c : text.text) {
    if (text.rich_text && c == '<') in_tag = true;
    if (!in_tag) plain += c;
    if (text.rich_text && c == '>') in_tag = false;
  }
  const bool has_letters = std::ranges::any_of(plain, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
  });
  return has_letters ? plain : std::string();
}

float AlphaOf(const Text& text) {
  float alpha = text.color.a;
  if (const Ref<CanvasGroup> group = text.node().Get<CanvasGroup>()) alpha *= group->alpha;
  for (Ref<Node> node = text.node().parent(); node; node = node->parent()) {
    if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

/// The box on the screen that the node's rectangle covers, cut to the masks above it and to the screen.
Rect ScreenBox(Node& node) {
  const auto box_of = [](Node& of) {
    const Rect local = of.rect().rect();
    const Vec2 first = LocalToScreen(of, local.min);
    Rect box{first, first};
    for (const Vec2 corner : {local.max, local.At({0, 1}), local.At({1, 0})}) {
      box = box.Including(LocalToScreen(of, corner));
    }
    return box;
  };
  const auto cut = [](Rect a, const Rect& b) {
    return Rect{glm::max(a.min, b.min), glm::max(glm::max(a.min, b.min), glm::min(a.max, b.max))};
  };
  Rect box = cut(box_of(node), Rect{{}, Vec2(Screen::size())});
  for (Ref<Node> above = node.parent(); above; above = above->parent()) {
    if (above->Get<Mask>()) box = cut(box, box_of(*above));
  }
  return box;
}

std::vector<const Node*> PathFromRoot(const Node& node) {
  std::vector<const Node*> path{&node};
  for (Ref<Node> above = node.parent(); above; above = above->parent()) path.push_back(above.get());
  std::ranges::reverse(path);
  return path;
}

/// Whether `over`, which is not above `node`, is drawn after it in the same canvas and so covers it.
bool DrawnOver(const Node& over, const Node& node) {
  const std::vector<const Node*> a = PathFromRoot(over);
  const std::vector<const Node*> b = PathFromRoot(node);
  const auto [split_a, split_b] = std::ranges::mismatch(a, b);
  if (split_a == a.end() || split_b == b.end() || split_a == a.begin()) return split_b == b.end();
  for (const Node& child : (*std::prev(split_a))->children()) {
    if (&child == *split_a) return false;
    if (&child == *split_b) return true;
  }
  return false;
}

/// Whether something that catches touches lies over the text's middle, such as a panel and its backdrop.
bool Covered(Text& text, Vec2 middle) {
  const Ref<Node> top = EventSystem::Raycast(middle);
  if (!top || text.node().IsWithin(*top)) return false;
  const Ref<Canvas> canvas = text.node().GetInParents<Canvas>();
  return !canvas || !top->IsWithin(canvas->root().node()) || DrawnOver(*top, text.node());
}

/// On a control that is switched off, which needs no contrast.
bool Inactive(const Text& text) {
  const Ref<Selectable> control = text.node().GetInParents<Selectable>();
  return control && !control->IsInteractable();
}

/// How tall an em of the text is on the screen, in density-independent pixels.
float EmInDp(Text& text) {
  const Node& node = text.node();
  const float pixels_per_unit =
      glm::distance(LocalToScreen(node, Vec2(0, 0)), LocalToScreen(node, Vec2(0, 1)));
  return text.shown_font_size() * pixels_per_unit * kDpPerInch / Screen::dpi();
}

/// The commonest colour among the box's pixels that are not the text's own.
std::optional<Color> Behind(const Bitmap& screen, Rect box, Color text) {
  std::map<int, std::pair<int, glm::vec3>> bins;
  for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
    for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
      // Both count from the foot of the screen.
      const Pixel& p = screen.at(x, y);
      if (Near(p, text)) continue;
      auto& [count, sum] = bins[(p.r >> kBinShift) << 16 | (p.g >> kBinShift) << 8 | (p.b >> kBinShift)];
      ++count;
      sum += glm::vec3(p.r, p.g, p.b);
    }
  }
  const auto commonest = std::ranges::max_element(bins, {}, [](const auto& bin) { return bin.second.first; });
  if (commonest == bins.end() || commonest->second.first < kFewestPixels) return std::nullopt;
  const glm::vec3 mean = commonest->second.second / (255.0f * commonest->second.first);
  return Color{mean.r, mean.g, mean.b, 1};
}

}  // namespace

float ContrastRatio(Color a, Color b) {
  const float one = Luminance(a);
  const float other = Luminance(b);
  return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

std::vector<FaintText> FaintTexts(const Bitmap& screen) {
  std::vector<FaintText> faint;
  for (const Ref<Text>& text : SceneManager::FindComponents<Text>()) {
    const std::string words = Readable(*text);
    const float alpha = AlphaOf(*text);
    if (words.empty() || alpha < kSteadyAlpha || text->text.find("<color") != std::string::npos) continue;
    const Rect box = ScreenBox(text->node());
    if (box.size().x < 1 || box.size().y < 1) continue;
    if (Covered(*text, box.centre()) || Inactive(*text)) continue;
    Color colour = text->color;
    if (const Ref<Outline> rim = text->node().Get<Outline>(); rim && rim->color.a >= kSteadyAlpha) {
      // A solid rim is what the letters stand against.
      const float ratio = ContrastRatio(colour, rim->color);
      const float needed = EmInDp(*text) >= kLargeFromDp ? kNeededWhenLarge : kNeeded;
      if (ratio < needed) faint.push_back({PathOf(text->node()), words, ratio, needed, box});
      continue;
    }
    const std::optional<Color> behind = Behind(screen, box, colour);
    if (!behind) continue;
    const float ratio = ContrastRatio(colour, *behind);
    const float needed = EmInDp(*text) >= kLargeFromDp ? kNeededWhenLarge : kNeeded;
    if (ratio < needed) faint.push_back({PathOf(text->node()), words, ratio, needed, box});
  }
  return faint;
}

}  // namespace playtest
