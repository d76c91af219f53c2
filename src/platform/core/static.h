#pragma once

#include <atomic>

namespace platform {

namespace detail {
/// Runs `create` under the lock of all statics; if it made one, remembers `destroy` for `DestroyStatics`.
void CreateStatic(bool (*create)(), void (*destroy)());
}  // namespace detail

/// The state of a static service: made on first use, from any thread, and destroyed with the `Application`.
/// The type is the key, so give each service a struct of its own.
template <class T>
class Static {
 public:
  static T& Get() {
    if (!Find()) detail::CreateStatic(&Create, &Destroy);
    return *Find();
  }

  /// Null until the first `Get`. For destructors, which should not bring a service back.
  static T* Find() { return instance_.load(std::memory_order_acquire); }

 private:
  static bool Create() {
    if (Find()) return false;
    instance_.store(new T(), std::memory_order_release);
    return true;
  }
  static void Destroy() { delete instance_.exchange(nullptr); }

  static inline std::atomic<T*> instance_;
};

/// Destroys every static, the youngest first.
void DestroyStatics();

}  // namespace platform
