/*
 * Turns a PopLook into a particle system with a single burst, centred in its parent, and returns
 * it for the caller to play.
 */
#include "content/painting/effects.h"

#include "platform/ui/particle_graphic.h"

namespace content {

ParticleSystem& Pop(Part parent, std::string name, const PopLook& look) {
  constexpr float kBurstSeconds = 0.2f;

  Node& node = Place(Group(parent, std::move(name)), kCentre, {}, {});
  ParticleSystem& pop = node.Add<ParticleSystem>();
  pop.sprite = LoadSprite(look.sprite);
  pop.colors = look.colors;
  pop.bursts = {{.count = look.count}};
  pop.duration = kBurstSeconds;
  pop.speed = look.speed;
  pop.drag = look.drag;
  pop.lifetime = look.lifetime;
  pop.size = look.size;
  // One number becomes a symmetric range: 400 lets sprites turn at -400 to 400.
  pop.spin = {-look.spin, look.spin};
  pop.end_scale = look.end_scale;
  node.Add<ParticleGraphic>();
  return pop;
}

}  // namespace content
