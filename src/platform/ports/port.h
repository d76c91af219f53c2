#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/static.h"

namespace platform {

/// An interface to something outside the game. The host plugs one adapter into each.
class Port {
 public:
  virtual ~Port() = default;

  /// Called at the start of every frame, in the order in which the adapters were plugged in.
  virtual void Poll() {}
};

namespace detail {
template <class T>
struct Socket {
  T* adapter = nullptr;
};
void Replace(const Port* old_adapter, std::shared_ptr<Port> adapter);
}  // namespace detail

/// Null if the host has no such adapter.
template <class T>
T* FindPort() {
  const auto* socket = Static<detail::Socket<T>>::Find();
  return socket ? socket->adapter : nullptr;
}

template <class T>
T& GetPort() {
  if (T* adapter = FindPort<T>()) return *adapter;
  throw std::logic_error("Nothing is plugged into " + TypeName(typeid(T)));
}

/// Plugs `adapter` into the port `T`, in place of any other, until the application ends. Not during a frame.
template <class T>
void Plug(std::shared_ptr<std::type_identity_t<T>> adapter) {
  detail::Replace(FindPort<T>(), adapter);
  Static<detail::Socket<T>>::Get().adapter = adapter.get();
}

/// For the frame loop.
void PollPorts();

}  // namespace platform
