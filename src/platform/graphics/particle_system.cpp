/*
 * Emits particles and moves them in steps of time. `Advance`, run by the late frame or by
 * `Simulate`, ages and moves the living particles, erases those whose life is over and then lets
 * `RunEmitter` add new ones through `Emit`. `Play`, `Stop`, `Clear` and `Simulate` go through the
 * node's children as well, while becoming active or inactive affects this system alone.
 */
#include "platform/graphics/particle_system.h"

#include <glm/trigonometric.hpp>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

constexpr int kMaxParticles = 1000;
// The floor for lifetimes and cycles: `Draw` divides by the lifetime, and a looping cycle of no
// length would keep `RunEmitter` from using up its time.
constexpr float kShortestSeconds = 0.01f;

float Pick(ParticleSystem::Range range) { return Lerp(range.min, range.max, Random::Value()); }

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void ParticleSystem::Play() {
  node().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  node().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  node().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds) {
  node().ForEachInChildren<ParticleSystem>([seconds](ParticleSystem& system) { system.Advance(seconds); });
}

void ParticleSystem::Draw(DrawList& list, const glm::mat4& matrix, Color tint) const {
  const Sprite square{.bounds = Rect::Around({}, Vec2(1))};
  const Sprite& shape = sprite ? *sprite : square;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // Dividing by the sprite's width makes `size` the width drawn: a sprite 2 wide with a size of
    // 1 is scaled by 0.5, its height in proportion.
    const float scale = particle.size * Lerp(1.0f, end_scale, life) / shape.size().x;
    const Vec2 across = Heading(particle.rotation) * scale;
    const glm::mat4 placed({across, 0, 0}, {-across.y, across.x, 0, 0}, {0, 0, 1, 0},
                           {particle.position, 0, 1});
    // With a fade of 0.3, alpha stays 1 until 0.7 of the life and is 0.5 at 0.85. A fade of 0 must
    // not reach the division.
    const float alpha = fade > 0 ? Clamp01((1 - life) / fade) : 1;
    list.AddSprite(matrix * placed, shape, particle.color * tint * kWhite.WithAlpha(alpha));
  }
}

void ParticleSystem::OnActive() {
  if (play_on_active) Begin();
}

void ParticleSystem::OnLateFrame() { Advance(Time::delta()); }

void ParticleSystem::OnInactive() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  // When it starts anew, particles left from an earlier run live on; just the clock and the owed
  // fraction are reset.
  if (std::exchange(emitting_, true)) return;
  time_ = 0;
  owed_ = 0;
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0 || !playing()) return;
  // Exponential decay makes the drag independent of the frame rate: two steps of half a second
  // slow a particle as much as one of a second.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * slowing + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Erased before the emitter runs, so that the dead leave room under `kMaxParticles`.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  const float cycle = std::max(duration, kShortestSeconds);
  while (emitting_ && seconds > 0) {
    const bool ends_cycle = seconds >= cycle - time_;
    // Cuts the time at the end of a cycle: at 0.9 of a 1 second cycle, 0.3 seconds become a step
    // of 0.1 and, when looping, one of 0.2 in the next cycle. The step is held at zero if
    // `duration` was shortened to less than the time already run.
    const float step = ends_cycle ? std::max(cycle - time_, 0.0f) : seconds;
    for (const Burst& burst : bursts) {
      // The end is left out, so a burst that falls exactly between two steps goes off in the
      // second and not in both.
      if (burst.time >= time_ && burst.time < time_ + step) Emit(burst.count);
    }
    owed_ += rate_per_second * step;
    Emit(static_cast<int>(owed_));
    // Keeps the fraction: 10 a second over 0.25 seconds is 2.5, so 2 are emitted and 0.5 is owed.
    // Particles refused for lack of room are not owed.
    owed_ -= std::floor(owed_);

    seconds -= step;
    time_ = ends_cycle ? 0 : time_ + step;
    emitting_ = loop || !ends_cycle;
  }
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && particle_count() < kMaxParticles; --count) {
    const Vec2 heading = Heading(Pick(direction));
    particles_.push_back({
        .position = area.At(Vec2{Random::Value(), Random::Value()}),
        .velocity = heading * Pick(speed),
        .size = Pick(size),
        .rotation = Pick(rotation),
        .spin = Pick(spin),
        .lifetime = std::max(Pick(lifetime), kShortestSeconds),
        .color = colors.empty() ? kWhite : colors[Random::Range(0, static_cast<int>(colors.size()))],
    });
  }
}

}  // namespace platform
