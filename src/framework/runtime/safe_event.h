#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/log/catched_exception.h"
#include "platform/core/action.h"
#include "platform/core/log.h"

namespace Klemo {

/// An event that no subscriber can break. Each handler is listed once, in the order in which it was added;
/// one that throws is logged and dropped, and the rest still run.
template <class... Args>
class SafeEvent {
 public:
  using Handler = Action<Args...>;

  SafeEvent() = default;
  SafeEvent(Handler call) { *this += std::move(call); }
  SafeEvent(const SafeEvent&) = delete;
  SafeEvent& operator=(const SafeEvent&) = delete;
  ~SafeEvent() { Clear(); }

  void operator+=(Handler call) {
    std::vector<Handler>& handlers = list_->handlers;
    if (!call || std::ranges::find(handlers, call) != handlers.end()) return;
    Sweep(*list_);
    handlers.push_back(std::move(call));
  }

  /// During a raise, a handler that is removed before its turn is not called.
  void operator-=(const Handler& call) {
    const auto found = std::ranges::find(list_->handlers, call);
    if (found != list_->handlers.end()) *found = nullptr;
  }

  /// Handlers that are added during the raise are reached by it too.
  void Invoke(Args... args) { Walk(list_, "SafeEvent remove with TargetInvocationException", args...); }

  /// Calls and drops the handlers that are present now. Those added meanwhile wait for the next raise.
  void InvokeAndClear(Args... args) {
    if (!*this) return;
    Walk(std::exchange(list_, std::make_shared<List>()), "SafeEvent TargetInvocationException", args...);
  }

  void Clear() { std::ranges::fill(list_->handlers, Handler()); }

  int Count() const { return static_cast<int>(std::ranges::count_if(list_->handlers, IsLive)); }
  explicit operator bool() const { return std::ranges::any_of(list_->handlers, IsLive); }

  std::vector<Handler> CopyToList() const {
    std::vector<Handler> copy = list_->handlers;
    std::erase_if(copy, IsGap);
    return copy;
  }
  std::vector<Handler> GetInvocationList() const { return CopyToList(); }

 private:
  /// A removal leaves a gap, so that a raise never loses its place.
  struct List {
    std::vector<Handler> handlers;
    int walks = 0;
  };

  static bool IsLive(const Handler& handler) { return static_cast<bool>(handler); }
  static bool IsGap(const Handler& handler) { return !handler; }
  static void Sweep(List& list) {
    if (list.walks == 0) std::erase_if(list.handlers, IsGap);
  }

  /// Shares the list, because a handler may destroy the event.
  static void Walk(std::shared_ptr<List> list, const char* unexplained_failure, Args... args) {
    ++list->walks;
    for (std::size_t i = 0; i < list->handlers.size(); ++i) {
      try {
        list->handlers[i](args...);
      } catch (const std::exception& e) {
        list->handlers[i] = nullptr;
        CatchedException::Log("SafeEvent", e);
      } catch (...) {
        list->handlers[i] = nullptr;
        Log::Info("{}: the handler threw something that is not an exception", unexplained_failure);
      }
    }
    --list->walks;
    Sweep(*list);
  }

  std::shared_ptr<List> list_ = std::make_shared<List>();
};

/// The public side of an event whose owner has work to do when a handler comes or goes.
template <class... Args>
struct EventAccess {
  void operator+=(const Action<Args...>& handler) const { add(handler); }
  void operator-=(const Action<Args...>& handler) const { remove(handler); }

  void (*add)(const Action<Args...>&);
  void (*remove)(const Action<Args...>&);
};

}  // namespace Klemo
