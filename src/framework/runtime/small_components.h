#pragma once

#include <string>

#include "framework/klemo.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace Klemo {

/// Turns its node about its own axes by the same angles in every frame, however long the frame is.
class EndlessRotation final : public Component {
 public:
  /// Degrees per frame.
  Vec3 speed{0, 0, 1};

 private:
  void OnFrame() override;
};

namespace Utility {

/// Destroys its node a while after it is told to.
class DestroyWithDelay final : public Component {
 public:
  void OnStart();

  float seconds = 3;
};

/// Marks a node that should no longer be used: it complains, and switches the node off.
class ObsoletedPrefabComponent final : public Component {
 public:
  std::string comment;

 private:
  void OnFirstFrame() override;
};

}  // namespace Utility

}  // namespace Klemo
