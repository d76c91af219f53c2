/*
 * Lends out particle systems and takes them back, so that effects can be reused. Free ones wait
 * inactive in a queue under itemsHolder, and an empty queue is topped up on demand. Callers either
 * borrow and return by hand, or let PlayParticleOnce do both.
 */
#include "game/util/particles_pool.h"

namespace Tintaro {

ParticleSystem& ParticlesPool::GetFromPool() {
  if (_particlesQueue.empty()) CreateParticle();
  ParticleSystem& particle = *_particlesQueue.front();
  _particlesQueue.pop_front();
  return particle;
}

// Without reset the particle keeps its local pose and active state, which the caller then has to
// set.
ParticleSystem& ParticlesPool::GetFromPool(Node& parent, bool reset) {
  ParticleSystem& particle = GetFromPool();
  Node& lent = particle.node();
  lent.SetParent(parent, Keep::Local);
  if (reset) {
    lent.SetLocalPosition(Vec3(0));
    lent.SetLocalScale(1);
    lent.SetActive(true);
  }
  return particle;
}

// Return each loan once: a second return would queue the same particle twice and lend it to two
// borrowers. Moving it back under the holder keeps it from being destroyed with the borrower's
// node.
void ParticlesPool::ReturnToPool(ParticleSystem& particle) {
  particle.Stop();
  particle.node().SetActive(false);
  particle.node().SetParent(itemsHolder, Keep::Local);
  particle.node().SetLocalPosition(Vec3(0));
  _particlesQueue.emplace_back(particle);
}

// Gives null for a particle that isn't listed, which is the case for all of them when
// useParticleRenderer is off.
Ref<ParticleGraphic> ParticlesPool::GetParticleRenderer(ParticleSystem& particle) const {
  for (const auto& [system, renderer] : _particlesRenderers) {
    if (system.get() == &particle) return renderer;
  }
  return nullptr;
}

float ParticlesPool::PlayParticleOnce(Node& target, Vec3 localPosition, std::optional<Vec3> localScale) {
  ParticleSystem& particle = GetFromPool(target, /*reset=*/false);
  particle.node().SetLocalPosition(localPosition);
  if (localScale) particle.node().SetLocalScale(*localScale);
  // Activated only after it has been placed, so that it doesn't appear at its former position.
  particle.node().SetActive(true);
  particle.Play();
  StartRoutine(ReturnLater(particle, particle.duration));
  return particle.duration;
}

void ParticlesPool::OnWake() {
  if (!itemsHolder) itemsHolder = node();
  for (int i = 0; i < inititalCount; ++i) CreateParticle();
}

void ParticlesPool::CreateParticle() {
  Node& made = itemsHolder->AddChild("Particle");
  made.SetActive(false);
  // The template must give the node a ParticleSystem, which is fetched right afterwards. The node
  // is already inactive, so nothing shows while it is built.
  particleTemplate(made);
  _particlesQueue.push_back(made.Get<ParticleSystem>());
  if (useParticleRenderer)
    _particlesRenderers.emplace_back(_particlesQueue.back(), made.Get<ParticleGraphic>());
}

// Holds a Ref, not a plain reference, so that it can tell after the wait whether the particle
// still exists.
Routine ParticlesPool::ReturnLater(Ref<ParticleSystem> particle, float seconds) {
  co_yield WaitSeconds(seconds);
  if (particle) ReturnToPool(*particle);  // it may have gone with its target
}

}  // namespace Tintaro
