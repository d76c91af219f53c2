#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/tintaro.h"
#include "platform/graphics/particle_system.h"
#include "platform/scene/node.h"

namespace Tintaro {

/// Keeps particles moving while game time stands still.
class SimulatePausedParticleSytem final : public Component {
 public:
  Ref<ParticleSystem> m_ParticleSystem;

 private:
  void OnFrame() override;
};

/// Switches nodes on once the picture stands in the scene.
class StartActiveObject final : public Component {
 public:
  std::vector<Ref<Node>> _objects;

 private:
  void OnActive() override;
  void OnInactive() override;

  void Activate(int);
};

/// Makes its node swell and shrink without end.
class YoyoGameObject final : public Component {
 public:
  float m_Scale = 1.05f;
  /// Seconds for each way.
  float m_Duration = 0.5f;

 private:
  void OnFirstFrame() override;
};

namespace CustomExtensions {
inline bool IsNullOrEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }
}  // namespace CustomExtensions

}  // namespace Tintaro
