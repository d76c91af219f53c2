/*
 * Keeps the colliders in one shared World, finds those that cover a point or circle, and hands a
 * press to one of them. A step refreshes the colliders, then compares the triggers with them and
 * queues what began or ended, and only then calls the listeners. A trigger's touching_ list
 * carries its overlaps from one step to the next, so that only changes are told.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <ranges>

#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/core/static.h"
#include "platform/graphics/camera.h"
#include "platform/ports/input.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

/// The beginning or the end of an overlap, which is told once the whole step has been worked out.
struct Contact {
  // Refs, because a listener told earlier in the same step may destroy either collider.
  Ref<Collider> trigger;
  Ref<Collider> other;
  void (TriggerListener::*tell)(Collider&);
};

struct World {
  Roster<Collider> colliders;
  std::vector<Collider*> triggers;
  std::vector<Contact> news;
};

World& TheWorld() { return Static<World>::Get(); }

bool IsOn(const Collider& collider, std::uint32_t layer_mask) {
  // The layer picks one bit of the mask: layer 2 passes a mask of 4. Masking with 31 keeps the
  // shift within the 32 bits.
  return layer_mask >> (collider.node().layer & 31) & 1;
}

void Tell(Collider& collider, Collider& other, void (TriggerListener::*tell)(Collider&)) {
  collider.node().ForEach<TriggerListener>([&](TriggerListener& listener) {
    // Asked before each listener, since the one before may have switched the collider off.
    if (collider.active()) Guarded("a trigger", [&] { (listener.*tell)(other); });
  });
}

void Tell(const Contact& contact) {
  if (!contact.trigger || !contact.other) return;
  Tell(*contact.trigger, *contact.other, contact.tell);
  // Another trigger finds the overlap for itself.
  if (!contact.other->is_trigger) Tell(*contact.other, *contact.trigger, contact.tell);
}

/// A trigger that wants no presses, such as a probe, does not stand in their way.
Ref<Collider> PressedThrough(const Camera& camera) {
  Ref<Collider> nearest;
  for (const Ref<Collider>& hit :
       Physics::OverlapPoint(camera.ScreenToWorld(Input::pointer_position()), camera.culling_mask)) {
    const bool listens = hit->node().Implementing<PressListener>() != nullptr;
    if (hit->is_trigger && !listens) continue;
    // The smaller z wins, and the first hit always gets in with a lead of 1. At equal z a later
    // hit takes over only if it listens.
    const float lead = nearest ? nearest->node().position().z - hit->node().position().z : 1;
    if (lead > 0 || (lead == 0 && listens)) nearest = hit;
  }
  return nearest;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 world, std::uint32_t layer_mask) {
  return OverlapCircle(world, 0, layer_mask);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, std::uint32_t layer_mask) {
  std::vector<Ref<Collider>> found;
  TheWorld().colliders.ForEach([&](Collider& collider) {
    if (IsOn(collider, layer_mask) && collider.OverlapsCircle(centre, radius)) found.emplace_back(collider);
  });
  return found;
}

void Physics::Add(Collider& collider) {
  // Without this a collider that appears at rest would go untested, as a step skips pairs in which
  // neither has changed.
  collider.changed_ = true;
  TheWorld().colliders.Add(collider);
}

void Physics::Remove(Collider& collider) {
  // A removed trigger forgets its overlaps, so no exits are told for them.
  collider.touching_.clear();
  TheWorld().colliders.Remove(collider);
}

void Physics::DeliverPress() {
  if (!Input::pointer_pressed()) return;
  // The last camera is asked first, and the first one with a hit uses up the press.
  for (const Camera* camera : Camera::all() | std::views::reverse) {
    const Ref<Collider> pressed = camera->target_texture ? nullptr : PressedThrough(*camera);
    if (!pressed) continue;
    pressed->node().ForEach<PressListener>(
        [](PressListener& listener) { Guarded("a press", [&] { listener.OnMouseDown(); }); });
    return;
  }
}

void Physics::Step() {
  World& world = TheWorld();
  world.triggers.clear();
  // Must run through all colliders before any pair is compared, because FindEntries reads bounds_
  // and changed_ directly.
  world.colliders.ForEach([&world](Collider& collider) {
    collider.bounds();  // notices a change
    if (collider.is_trigger) world.triggers.push_back(&collider);
  });
  for (Collider* trigger : world.triggers) {
    FindExits(*trigger);
    FindEntries(*trigger);
  }
  // Cleared before the listeners run, so that a collider they add keeps its mark for the next
  // step.
  world.colliders.ForEach([](Collider& collider) { collider.changed_ = false; });

  for (const Contact& contact : world.news) Tell(contact);
  world.news.clear();
}

void Physics::FindExits(Collider& trigger) {
  std::erase_if(trigger.touching_, [&trigger](const Ref<Collider>& other) {
    if (!other) return true;
    // If neither has changed, the overlap is taken to last without testing the shapes again.
    const bool stays =
        other->active() && (!(trigger.changed_ || other->changed_) || trigger.Overlaps(*other));
    if (!stays) TheWorld().news.push_back({trigger, other, &TriggerListener::OnTriggerExit});
    return !stays;
  });
}

void Physics::FindEntries(Collider& trigger) {
  TheWorld().colliders.ForEach([&trigger](Collider& other) {
    if (!(trigger.changed_ || other.changed_) || !trigger.bounds_.Overlaps(other.bounds_)) return;
    // Comparing nodes also keeps a trigger from meeting itself.
    if (&other.node() == &trigger.node() || !IsOn(other, trigger.layer_mask)) return;
    if (std::ranges::count(trigger.touching_, Ref(other)) > 0 || !trigger.Overlaps(other)) return;
    trigger.touching_.emplace_back(other);
    TheWorld().news.push_back({trigger, other, &TriggerListener::OnTriggerEnter});
  });
}

}  // namespace platform
