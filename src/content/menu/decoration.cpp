/*
 * Builds the small decorative parts that the menu's screens share: captions that follow the
 * language, swaying clouds, turning rays, a waving character and particle bursts. Movement comes
 * from Loop, which puts an animator with one endless state on a node, from the skeleton's own
 * animations, or from the particles. The builders return what they made, so that callers can place
 * it or change it further.
 */
#include "content/menu/decoration.h"

#include <numbers>

#include "framework/localization/language_text.h"
#include "platform/motion/animator.h"
#include "platform/motion/skeleton_views.h"
#include "platform/ui/particle_graphic.h"

namespace content {

using namespace theme;

namespace {

// The pose gets t from 0 to 1 in each round, so it must look the same at both ends, or the node
// jumps.
void Loop(Node& node, float seconds, Action<float> pose) {
  node.Add<Animator>().AddState({.name = "Loop", .seconds = seconds, .pose = std::move(pose), .loop = true});
}

}  // namespace

Text& Caption(Part parent, std::string name, std::string key, std::string english, float font_size,
              Color color) {
  Text& label = ShrinkToFit(Label(parent, std::move(name), std::move(english), font_size, color));
  label.node().Add<Klemo::Localization::LanguageTextKey>(std::move(key));
  return label;
}

Text& Wordmark(Part parent, float font_size) {
  constexpr char kLetters[] =
      "<color=#6C4FD8>T</color><color=#E5484D>i</color><color=#D9660B>n</color><color=#2E8F3C>t</color>"
      "<color=#1D7FD1>a</color><color=#D63F8C>r</color><color=#6C4FD8>o</color>";
  constexpr float kRimShare = 0.09f;
  constexpr Vec2 kEms{4.2f, 1.4f};

  // At a font size of 100 the box is 420 by 140 and the rim 9 wide; both grow with the font, so
  // the name keeps its proportions.
  Text& name = Resize(Label(parent, "Name", kLetters, font_size), kEms * font_size);
  name.wrap = false;
  Outline& rim = name.node().Add<Outline>();
  rim.color = kWhite;
  rim.width = font_size * kRimShare;
  return name;
}

Image& Cloud(Part parent, Vec2 point, Vec2 offset, float width) {
  constexpr float kSway = 16;
  constexpr float kSwaySecondsPerUnit = 0.06f;

  Image& cloud = Picture(parent, "Cloud", "menu/cloud", kWhite.WithAlpha(0.7f));
  Place(cloud, point, offset, {width, width / 2});
  // A cloud 200 wide takes 12 seconds for one sway, and a wider one takes longer. The pose starts
  // from the given offset each time, so the sway does not add up, and moving the cloud later has
  // no lasting effect.
  Loop(cloud.node(), width * kSwaySecondsPerUnit,
       {&cloud, [&cloud, offset](float t) {
          cloud.rect().SetAnchoredPosition(offset + Vec2(kSway * std::sin(2 * std::numbers::pi * t), 0));
        }});
  return cloud;
}

Image& Rays(Part parent, float size, Color color) {
  constexpr float kTurnSeconds = 24;

  Image& rays = Resize(Picture(parent, "Rays", "ui/rays", color), Vec2(size));
  // A full turn ends where it began, so the loop has no seam. The minus makes it clockwise.
  Loop(rays.node(), kTurnSeconds, {&rays, [&rays](float t) { rays.node().SetLocalEuler({0, 0, -360 * t}); }});
  return rays;
}

Node& WavingDorla(Part parent, float scale) {
  Node& dorla = Resize(Group(parent, "Dorla"), {});
  dorla.SetLocalScale(scale);
  SkeletonAnimation& skeleton = AddCanvasSkeleton(dorla, "skeletons/dorla");
  skeleton.SetAnimation(0, "hi", false);
  // Queued on the same track, so it starts when the wave has ended.
  skeleton.AddAnimation(0, "idle", true);
  return dorla;
}

ParticleSystem& Burst(Part parent, std::string name, std::string_view sprite, int count, float delay) {
  return AddBurst(Resize(Group(parent, std::move(name)), {}), sprite, count, delay);
}

ParticleSystem& AddBurst(Node& node, std::string_view sprite, int count, float delay) {
  ParticleSystem& burst = node.Add<ParticleSystem>();
  burst.sprite = LoadSprite(sprite);
  // The burst must fall within the duration: a delay of 0.75 gives 0.85.
  burst.duration = delay + 0.1f;
  burst.bursts = {{.time = delay, .count = count}};
  // A fan of 70 degrees to either side of straight up, which gravity then pulls down.
  burst.direction = {20, 160};
  burst.speed = {400, 1300};
  burst.gravity = {0, -900};
  burst.drag = 1.6f;
  burst.lifetime = {1.3f, 2};
  burst.size = {22, 42};
  burst.rotation = {0, 360};
  burst.spin = {-360, 360};
  burst.colors = {kSun, kCoral, kTeal, kPink, kBlue, kLeaf};
  node.Add<ParticleGraphic>();
  return burst;
}

}  // namespace content
