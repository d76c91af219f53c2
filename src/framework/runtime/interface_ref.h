#pragma once

#include <concepts>

#include "framework/klemo.h"
#include "platform/core/object.h"

namespace Klemo {

/// A `Ref` for an interface that is not itself an `Object`. It is made from the object that implements it.
template <class Interface>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  template <std::derived_from<Interface> T>
  InterfaceRef(T* object) : object_(object), lifeline_(object ? object->lifeline() : Lifeline()) {}

  /// Null when the object is gone.
  Interface* get() const { return lifeline_.alive() ? object_ : nullptr; }
  explicit operator bool() const { return lifeline_.alive(); }
  /// True if it never pointed at anything.
  bool empty() const { return !lifeline_.attached(); }

  /// Two references to one object stay equal after it is gone.
  bool operator==(const InterfaceRef&) const = default;

 private:
  Interface* object_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace Klemo
