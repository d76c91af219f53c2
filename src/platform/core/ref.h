#pragma once

#include <concepts>
#include <stdexcept>

#include "platform/core/object.h"

namespace platform {

/// Thrown when an empty `Ref`, or one whose object is gone, is used.
class MissingReference : public std::logic_error {
 public:
  MissingReference() : std::logic_error("The object was never set, or has been destroyed") {}
};

/// Points at an object that somebody else owns. It tests false once that object is destroyed, and using it
/// then throws. A plain reference taken from it is good until the end of the frame.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : object_(&object), lifeline_(object.lifeline()) {}
  Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}
  template <class U>
  requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// Null when the object is gone.
  T* get() const { return lifeline_.alive() ? object_ : nullptr; }
  explicit operator bool() const { return lifeline_.alive(); }

  T& operator*() const {
    if (!*this) throw MissingReference();
    return *object_;
  }
  T* operator->() const { return &**this; }

  /// All empty and dead references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* object_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace platform
