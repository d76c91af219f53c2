#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/drawing.h"
#include "platform/scene/component.h"

namespace platform {

/// Throws out short-lived sprites, which move in its node's space on game time. A `ParticleGraphic` on the
/// same node shows them in a canvas.
class ParticleSystem final : public Component {
 public:
  /// Each particle draws its own value from this.
  struct Range {
    Range(float value) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}

    float min;
    float max;
  };
  struct Burst {
    float time = 0;
    int count = 0;
  };

  /// Without one, particles are squares.
  std::shared_ptr<const Sprite> sprite;
  /// Seconds for which it emits.
  float duration = 1;
  bool loop = false;
  bool play_on_active = false;
  std::vector<Burst> bursts;
  float rate_per_second = 0;

  /// Particles start within this rectangle.
  Rect area;
  /// Degrees anticlockwise from the x axis.
  Range direction{0, 360};
  Range speed = 1;
  Range lifetime = 1;
  /// The width.
  Range size = 1;
  Range rotation = 0;
  /// Degrees a second.
  Range spin = 0;
  /// Each particle takes one of these.
  std::vector<Color> colors{kWhite};

  Vec2 gravity{};
  /// The rate at which speed decays, per second.
  float drag = 0;
  /// What the size has been multiplied by at the end of a life.
  float end_scale = 1;
  /// The last share of a life, over which a particle fades away.
  float fade = 0.3f;

  // These reach the systems below the node as well.
  /// Starts emitting from the beginning, unless it is emitting already.
  void Play();
  /// Emits no more; the particles live on.
  void Stop();
  void Clear();
  /// Moves on by hand, as when game time stands still.
  void Simulate(float seconds);

  bool emitting() const { return emitting_; }
  bool playing() const { return emitting_ || !particles_.empty(); }
  int particle_count() const { return static_cast<int>(particles_.size()); }

  /// For what shows it.
  void Draw(DrawList& list, const glm::mat4& matrix, Color tint) const;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float lifetime;
    Color color;
    float age = 0;
  };

  void OnActive() override;
  void OnLateFrame() override;
  void OnInactive() override;

  void Begin();
  void Advance(float seconds);
  void RunEmitter(float seconds);
  void Emit(int count);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;
  float owed_ = 0;  // the fraction of a particle that the rate has not yet emitted
};

}  // namespace platform
