/*
 * Works out where each sprite of a skeleton goes at one moment. The calls have an order: `Reset`,
 * then `Apply` for each animation, then `Resolve`, which turns the placements into the `pieces_`
 * that `Bounds` and `Draw` read. Changes made by `Apply` do not show until `Resolve` has run
 * again.
 */
#include "platform/motion/skeleton_pose.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

#include "platform/graphics/draw_list.h"

namespace platform {
namespace {

glm::mat4 MatrixOf(const SkeletonData::Placement& placement) {
  const float sine = std::sin(glm::radians(placement.rotation));
  const float cosine = std::cos(glm::radians(placement.rotation));
  glm::mat4 matrix(1);
  // The columns are the turned and scaled axes, so scale acts first, then rotation, then position.
  // At 90 degrees with a scale of 2 in x, (1, 0) lands 2 above the position.
  matrix[0] = glm::vec4(cosine, sine, 0, 0) * placement.scale.x;
  matrix[1] = glm::vec4(-sine, cosine, 0, 0) * placement.scale.y;
  matrix[3] = glm::vec4(placement.position, 0, 1);
  return matrix;
}

const SkeletonData::Attachment* Find(const SkeletonData::Skin* skin, std::size_t slot,
                                     std::string_view name) {
  if (!skin) return nullptr;
  const auto found = (*skin)[slot].find(name);
  return found == (*skin)[slot].end() ? nullptr : &found->second;
}

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : data_(data), bones_(data.bones.size()), slots_(data.slots.size()) {
  // The pointer leads into `data`, which must outlive the pose.
  if (const auto skin = data.skins.find("default"); skin != data.skins.end()) default_skin_ = &skin->second;
  pieces_.reserve(slots_.size());
}

void SkeletonPose::Reset() {
  // `Apply` writes only what an animation has keys for, so without this the rest would keep the
  // values of an earlier pose.
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].placement = data_.bones[i].setup;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i] = {data_.slots[i].attachment, data_.slots[i].alpha};
}

void SkeletonPose::Apply(const SkeletonData::Animation& animation, float time) {
  for (const SkeletonData::Channel& channel : animation.channels) Apply(channel, time);
  for (const auto& [slot, cues] : animation.attachments) {
    const auto next = std::ranges::upper_bound(cues, time, {}, &SkeletonData::Cue::time);
    // The latest cue at or before `time` wins, and the first one also covers the time before it.
    slots_[slot].attachment = (next == cues.begin() ? next : std::prev(next))->name;
  }
}

void SkeletonPose::Apply(const SkeletonData::Channel& channel, float time) {
  const Vec2 value = channel.ValueAt(time);
  const int i = channel.index;
  switch (channel.property) {
    using enum SkeletonData::Channel::Property;
    case Rotate:
      // Offsets start from the setup, not from the present placement, so a later animation
      // replaces an earlier one instead of adding to it. A setup of 30 and a key of 10 give 40
      // whatever ran before.
      bones_[i].placement.rotation = data_.bones[i].setup.rotation + value.x;
      break;
    case Move:
      bones_[i].placement.position = data_.bones[i].setup.position + value;
      break;
    case Scale:
      bones_[i].placement.scale = data_.bones[i].setup.scale * value;
      break;
    case Alpha:
      slots_[i].alpha = value.x;
      break;
  }
}

void SkeletonPose::Resolve(const SkeletonData::Skin* skin) {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const int parent = data_.bones[i].parent;
    const glm::mat4 local = MatrixOf(bones_[i].placement);
    // Parents come first in the list, so the parent's matrix is already this pose's.
    bones_[i].matrix = parent < 0 ? local : bones_[parent].matrix * local;
  }

  pieces_.clear();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const SkeletonData::Attachment* attachment = Find(skin, i, slots_[i].attachment);
    if (!attachment) attachment = Find(default_skin_, i, slots_[i].attachment);
    // Skipped slots add no piece, so an index in `pieces_` is not a slot index.
    if (!attachment || !attachment->sprite || slots_[i].alpha <= 0) continue;
    const glm::mat4 matrix = bones_[data_.slots[i].bone].matrix * MatrixOf(attachment->placement);
    pieces_.push_back({attachment->sprite.get(), matrix, slots_[i].alpha});
  }
}

Rect SkeletonPose::Bounds() const {
  Rect bounds;
  for (const Piece& piece : pieces_) {
    const Rect own = TransformedBounds(piece.matrix, piece.sprite->bounds);
    bounds = bounds.Including(own.min).Including(own.max);
  }
  return bounds;
}

void SkeletonPose::Draw(DrawList& list, const glm::mat4& matrix, Color tint) const {
  for (const Piece& piece : pieces_) {
    // Pieces are in slot order, back to front. A tint alpha of 0.5 on a piece at 0.5 draws at
    // 0.25.
    list.AddSprite(matrix * piece.matrix, *piece.sprite, tint.WithAlpha(tint.a * piece.alpha));
  }
}

}  // namespace platform
