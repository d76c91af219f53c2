/*
 * Reads skeletons from JSON and looks values up in them. `Load` caches each result by path and
 * otherwise runs `ReadSkeleton`, which reads bones, slots, skins and animations in that order
 * because each stage resolves names against the earlier ones. Names of bones and slots become
 * indices on the way, so playback needs no search for them. `ValueAt` later samples the channels
 * this reading has produced.
 */
#include "platform/motion/skeleton_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

using Data = SkeletonData;
using Property = Data::Channel::Property;

// A type of its own, so that `Static` is not keyed by a plain map type that other code could name
// too.
struct LoadedSkeletons : Data::ByName<std::shared_ptr<const Data>> {};

/// Calls `visit(name, value)` for each member of `parent[key]`, if that is there.
template <class Visit>
void ForEachMember(const Json& parent, const char* key, Visit visit) {
  if (!parent.contains(key)) return;
  for (const auto& member : parent.at(key).items()) visit(member.key(), member.value());
}

template <class Named>
int IndexOf(const std::vector<Named>& list, const std::string& name) {
  // The index is the position in the list, so the lists must not be reordered after reading. Of
  // equal names the first is found.
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) throw std::runtime_error(fmt::format("A skeleton has no part \"{}\"", name));
  return static_cast<int>(found - list.begin());
}

Data::Placement ReadPlacement(const Json& json) {
  return {{json.value("x", 0.0f), json.value("y", 0.0f)},
          json.value("rotation", 0.0f),
          {json.value("scale_x", 1.0f), json.value("scale_y", 1.0f)}};
}

Data::Bone ReadBone(const Json& json, const Data& data) {
  // Only bones read so far are searched, so a parent listed after its child throws.
  // `SkeletonPose::Resolve` depends on this order. -1 marks a root.
  const int parent = json.contains("parent") ? IndexOf(data.bones, json.at("parent")) : -1;
  return {json.at("name"), parent, ReadPlacement(json)};
}

Data::Slot ReadSlot(const Json& json, const Data& data) {
  Data::Slot slot{json.at("name"), IndexOf(data.bones, json.at("bone")), "", json.value("alpha", 1.0f)};
  ReadField(json, "attachment", slot.attachment);
  return slot;
}

Data::Skin ReadSkin(const Json& json, const Data& data) {
  // One entry per slot, even for slots the skin does not mention, because the pose indexes a skin
  // by slot without a range check.
  Data::Skin skin(data.slots.size());
  for (const auto& slot : json.items()) {
    for (const auto& attachment : slot.value().items()) {
      const std::string sprite_name = attachment.value().at("sprite");
      const auto sprite = LoadSprite(sprite_name);
      if (!sprite) Log::Warning("A skeleton lacks the sprite \"{}\"", sprite_name);
      // An attachment whose sprite is lacking is still stored. The pose then finds it and draws
      // nothing, rather than falling back to the default skin.
      skin[IndexOf(data.slots, slot.key())][attachment.key()] = {sprite, ReadPlacement(attachment.value())};
    }
  }
  return skin;
}

/// A key is its time, one or two values, and perhaps the name of a blend.
Data::Key ReadKey(const Json& json) {
  Data::Key key{json.at(0), {json.at(1).get<float>(), 0}};
  // The third element may be a second value or the blend: [0.5, 30, "step"] reads as (30, 0) with
  // Step, and [0, 1, 2] as (1, 2) with the default Smooth.
  if (json.size() > 2 && json[2].is_number()) key.value.y = json[2];
  if (json.back() == "linear") key.blend = Data::Blend::Linear;
  if (json.back() == "step") key.blend = Data::Blend::Step;
  return key;
}

void ReadChannel(const Json& json, const char* name, Property property, int index,
                 Data::Animation& animation) {
  Data::Channel channel{property, index, {}};
  ForEachMember(json, name, [&](const auto&, const Json& key) { channel.keys.push_back(ReadKey(key)); });
  // `ValueAt` reads the first key without checking that there is one, so an empty channel must not
  // get in. The keys stay in the order of the file, which has to be by time for its binary search.
  if (!channel.keys.empty()) animation.channels.push_back(std::move(channel));
}

std::vector<Data::Cue> ReadCues(const Json& json, const char* name) {
  std::vector<Data::Cue> cues;
  ForEachMember(json, name, [&cues](const auto&, const Json& cue) {
    // Null is tested first because converting it to a string would throw.
    cues.push_back({cue.at(0), cue.at(1).is_null() ? "" : cue.at(1).get<std::string>()});
  });
  return cues;
}

Data::Animation ReadAnimation(const std::string& name, const Json& json, const Data& data) {
  Data::Animation animation{name, json.at("duration"), {}, {}, ReadCues(json, "events")};
  ForEachMember(json, "bones", [&](const std::string& bone_name, const Json& keys) {
    const int bone = IndexOf(data.bones, bone_name);
    ReadChannel(keys, "rotate", Property::Rotate, bone, animation);
    ReadChannel(keys, "move", Property::Move, bone, animation);
    ReadChannel(keys, "scale", Property::Scale, bone, animation);
  });
  ForEachMember(json, "slots", [&](const std::string& slot_name, const Json& keys) {
    const int slot = IndexOf(data.slots, slot_name);
    ReadChannel(keys, "alpha", Property::Alpha, slot, animation);
    // Slots without cues are left out, since `SkeletonPose::Apply` takes at least one for granted.
    if (auto cues = ReadCues(keys, "attachment"); !cues.empty())
      animation.attachments[slot] = std::move(cues);
  });
  return animation;
}

Data ReadSkeleton(const Json& json) {
  // `data` is passed on half-filled: each bone sees those before it, and the later readers see the
  // complete lists they need.
  Data data;
  for (const Json& bone : json.at("bones")) data.bones.push_back(ReadBone(bone, data));
  for (const Json& slot : json.at("slots")) data.slots.push_back(ReadSlot(slot, data));
  ForEachMember(json, "skins",
                [&](const std::string& name, const Json& skin) { data.skins[name] = ReadSkin(skin, data); });
  ForEachMember(json, "animations", [&](const std::string& name, const Json& animation) {
    data.animations[name] = ReadAnimation(name, animation, data);
  });
  return data;
}

}  // namespace

Vec2 SkeletonData::Channel::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  // The blend belongs to the earlier key of the pair, so the last key's own blend has no effect.
  // Times outside the keys hold the nearest value.
  if (next == keys.end() || last.blend == Blend::Step) return last.value;
  const float t = InverseLerp(last.time, next->time, time);
  // From 0 at time 0 to 10 at time 2, time 0.5 gives t = 0.25: 2.5 when linear, 1.5625 when
  // smooth.
  return Lerp(last.value, next->value, last.blend == Blend::Linear ? t : glm::smoothstep(0.0f, 1.0f, t));
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
  // This adds an empty entry for a new path. If reading throws, the entry stays empty and the next
  // call tries again.
  auto& loaded = Static<LoadedSkeletons>::Get()[std::string(path)];
  if (loaded) return loaded;
  const auto json = ParseJson(Resources::LoadText(path).value_or(""));
  if (!json) throw std::runtime_error(fmt::format("The skeleton \"{}\" is missing or damaged", path));
  return loaded = std::make_shared<SkeletonData>(ReadSkeleton(*json));
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto found = animations.find(name);
  return found == animations.end() ? nullptr : &found->second;
}

const SkeletonData::Animation& SkeletonData::GetAnimation(std::string_view name) const {
  const Animation* animation = FindAnimation(name);
  // `TrackEntry` keeps a reference to the animation, so a missing one has to throw rather than
  // come back as null.
  if (!animation) throw std::invalid_argument(fmt::format("The skeleton has no animation \"{}\"", name));
  return *animation;
}

}  // namespace platform
