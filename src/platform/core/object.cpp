#include "platform/core/object.h"

#include <deque>
#include <mutex>
#include <vector>

namespace platform {
namespace {

/// The generation counters. They outlive every application, so that a `Ref` kept over a relaunch tests false.
struct Slots {
  std::mutex mutex;
  std::deque<std::uint64_t> generations;
  std::vector<std::uint64_t*> free;
};

Slots& TheSlots() {
  static Slots& slots = *new Slots;  // never destroyed: objects may still die while the process exits
  return slots;
}

}  // namespace

Object::Object() {
  Slots& slots = TheSlots();
  const std::lock_guard lock(slots.mutex);
  if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back());
  lifeline_.slot_ = slots.free.back();
  lifeline_.generation_ = *lifeline_.slot_;
  slots.free.pop_back();
}

Object::~Object() {
  Expire();
  Slots& slots = TheSlots();
  const std::lock_guard lock(slots.mutex);
  slots.free.push_back(lifeline_.slot_);
}

void Object::Expire() { ++*lifeline_.slot_; }

}  // namespace platform
