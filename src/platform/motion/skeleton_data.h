#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"

namespace platform {

struct Sprite;

/// A jointed figure and its animations, as read from a JSON resource. Lengths are canvas units with y up,
/// angles are degrees anticlockwise and times are seconds.
struct SkeletonData {
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  /// Relative to a bone.
  struct Placement {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1};
  };

  struct Bone {
    std::string name;
    int parent = -1;
    Placement setup;
  };

  /// A place on a bone where one attachment at a time is drawn.
  struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;
    float alpha = 1;
  };

  struct Attachment {
    std::shared_ptr<const Sprite> sprite;
    Placement placement;
  };

  /// The attachments of each slot.
  using Skin = std::vector<ByName<Attachment>>;

  /// The way from a key to the next.
  enum class Blend { Smooth, Linear, Step };

  struct Key {
    float time = 0;
    Vec2 value{};
    Blend blend = Blend::Smooth;
  };

  /// The keys of one property of one bone or slot.
  struct Channel {
    enum class Property { Rotate, Move, Scale, Alpha };

    Vec2 ValueAt(float time) const;

    Property property;
    int index;
    std::vector<Key> keys;
  };

  /// Something named that happens at a moment: an event, or a change of attachment.
  struct Cue {
    float time = 0;
    std::string name;
  };

  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Channel> channels;
    std::map<int, std::vector<Cue>> attachments;  // by slot
    std::vector<Cue> events;
  };

  /// By a path such as "skeletons/finger". Each is read once. Throws if it is missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);

  const Animation* FindAnimation(std::string_view name) const;
  /// Throws if there is none.
  const Animation& GetAnimation(std::string_view name) const;

  std::vector<Bone> bones;  // parents first
  std::vector<Slot> slots;  // back to front
  ByName<Skin> skins;
  ByName<Animation> animations;
};

}  // namespace platform
