#pragma once

#include <cstdint>
#include <functional>

namespace platform {

/// Tells whether one particular object still exists. It may be kept, copied and asked for ever.
class Lifeline {
 public:
  Lifeline() = default;

  bool alive() const { return slot_ && *slot_ == generation_; }
  /// False for a lifeline that never belonged to an object.
  bool attached() const { return slot_ != nullptr; }

  bool operator==(const Lifeline&) const = default;
  /// Equal lifelines hash alike.
  std::size_t hash() const {
    return std::hash<const std::uint64_t*>()(slot_) ^ std::hash<std::uint64_t>()(generation_);
  }

 private:
  friend class Object;

  std::uint64_t* slot_ = nullptr;
  std::uint64_t generation_ = 0;
};

/// The base of whatever a `Ref` can point at and whatever can own an `Action`.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const Lifeline& lifeline() const { return lifeline_; }

 protected:
  /// Turns every `Ref` to this object false ahead of its destructor.
  void Expire();

 private:
  Lifeline lifeline_;
};

}  // namespace platform
