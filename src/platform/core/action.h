#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/object.h"

namespace platform {

/// Stands in for the owner of a lambda that captures only values, and so cannot dangle.
inline constexpr struct Unowned {
} kUnowned;

/// A callback that knows its owner and its identity. It does nothing when empty or once its owner is gone.
///
///     Action<int> a = &FreeFunction;              // or a lambda without captures
///     Action<int> b = {this, &Type::Method};      // equals another made the same way
///     Action<int> c = {this, [this](int) { … }};  // equals only its copies
///     Action<int> d = {kUnowned, [id](int) { … }};
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <std::convertible_to<void (*)(Args...)> F>
  requires(!std::is_null_pointer_v<F>) Action(F function)
      : target_(Wrap(static_cast<void (*)(Args...)>(function))) {}

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Action(Owner* owner, Method method)
      : owner_(owner->lifeline()), target_(Wrap(Bound<Owner*, Method>{owner, method})) {}

  /// Keeps `owner` alive for as long as the action exists.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Action(std::shared_ptr<Owner> owner, Method method)
      : target_(Wrap(Bound<std::shared_ptr<Owner>, Method>{std::move(owner), method})) {}

  template <std::invocable<Args...> F>
  requires std::is_class_v<F> Action(const Object* owner, F lambda)
      : owner_(owner->lifeline()), target_(Wrap(std::move(lambda))) {}

  template <std::invocable<Args...> F>
  Action(Unowned, F lambda) : target_(Wrap(std::move(lambda))) {}

  /// True while calling it would do something.
  explicit operator bool() const { return target_ && (!owner_.attached() || owner_.alive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto target = target_;  // the call may replace or destroy this very action
    target->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Action& other) const {
    if (target_ == other.target_) return true;
    return target_ && other.target_ && owner_ == other.owner_ && target_->Equals(*other.target_);
  }
  /// Equal actions hash alike: those with one owner and one kind of callback share a hash.
  std::size_t hash() const { return target_ ? owner_.hash() * 31 + typeid(*target_).hash_code() : 0; }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(Args... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class Pointer, class Method>
  struct Bound {
    Pointer owner;
    Method method;

    void operator()(Args... args) const { ((*owner).*method)(std::forward<Args>(args)...); }
    bool operator==(const Bound&) const = default;
  };

  template <class F>
  struct TargetOf final : Target {
    explicit TargetOf(F f) : function(std::move(f)) {}

    void Call(Args... args) override { function(std::forward<Args>(args)...); }
    bool Equals(const Target& other) const override {
      if constexpr (std::equality_comparable<F>) {
        return typeid(other) == typeid(*this) && static_cast<const TargetOf&>(other).function == function;
      }
      return false;
    }

    F function;
  };

  template <class F>
  static std::shared_ptr<Target> Wrap(F function) {
    // Not make_shared: with it, each kind of callback would compile a control block of its own.
    Target* target = new TargetOf<F>(std::move(function));
    return std::shared_ptr<Target>(target);
  }

  Lifeline owner_;
  std::shared_ptr<Target> target_;
};

}  // namespace platform
