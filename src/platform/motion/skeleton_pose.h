#pragma once

#include <glm/mat4x4.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/motion/skeleton_data.h"

namespace platform {

class DrawList;

/// Where a skeleton's sprites stand at one moment. `Reset` it, `Apply` animations, then `Resolve` it.
class SkeletonPose {
 public:
  struct Piece {
    const Sprite* sprite;
    /// From canvas units around the sprite's pivot to the skeleton's space.
    glm::mat4 matrix;
    float alpha;
  };

  /// `data` has to outlive the pose.
  explicit SkeletonPose(const SkeletonData& data);

  void Reset();
  void Apply(const SkeletonData::Animation& animation, float time);
  /// What `skin` lacks, or all without one, comes from the default skin.
  void Resolve(const SkeletonData::Skin* skin);

  /// Those that can be seen, back to front.
  std::span<const Piece> pieces() const { return pieces_; }
  Rect Bounds() const;
  /// `matrix` leads from the skeleton's space to the list's world.
  void Draw(DrawList& list, const glm::mat4& matrix, Color tint) const;

 private:
  struct Bone {
    SkeletonData::Placement placement;
    glm::mat4 matrix{1};
  };

  struct Slot {
    std::string_view attachment;
    float alpha = 1;
  };

  void Apply(const SkeletonData::Channel& channel, float time);

  const SkeletonData& data_;
  const SkeletonData::Skin* default_skin_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<Piece> pieces_;
};

}  // namespace platform
