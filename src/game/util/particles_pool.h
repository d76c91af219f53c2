#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "game/tintaro.h"
#include "platform/graphics/particle_system.h"
#include "platform/scene/template.h"
#include "platform/ui/particle_graphic.h"

namespace Tintaro {

/// Lends out particle systems of one kind, and makes more when it runs dry.
class ParticlesPool final : public Component {
 public:
  int inititalCount = 3;
  /// Adds a `ParticleSystem`, and what shows it, to the node that it is given.
  Template::Builder particleTemplate;
  /// The parent of the idle ones; the pool's own node if it is not set.
  Ref<Node> itemsHolder;
  /// Whether `GetParticleRenderer` is wanted.
  bool useParticleRenderer = false;

  /// The one that has been idle the longest.
  ParticleSystem& GetFromPool();
  /// With `reset` it is also put at the parent's origin, at scale 1, and activated.
  ParticleSystem& GetFromPool(Node& parent, bool reset);
  void ReturnToPool(ParticleSystem& particle);
  Ref<ParticleGraphic> GetParticleRenderer(ParticleSystem& particle) const;

  /// Takes the particle back by itself, after the seconds that it returns.
  float PlayParticleOnce(Node& target, Vec3 localPosition, std::optional<Vec3> localScale = std::nullopt);

 private:
  void OnWake() override;

  void CreateParticle();
  Routine ReturnLater(Ref<ParticleSystem> particle, float seconds);

  std::deque<Ref<ParticleSystem>> _particlesQueue;
  std::vector<std::pair<Ref<ParticleSystem>, Ref<ParticleGraphic>>> _particlesRenderers;
};

}  // namespace Tintaro
