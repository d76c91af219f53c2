#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/action.h"

namespace platform {

/// A plain list of handlers. A raise calls those that were attached when it began, in order; a handler that
/// throws ends the raise, and the exception reaches the raiser. A handler attached twice is called twice.
template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;

  void operator+=(Handler handler) {
    if (!handler) return;
    Editable().push_back(std::move(handler));
  }

  /// Detaches the latest equal handler.
  void operator-=(const Handler& handler) {
    if (!handlers_) return;
    List& list = Editable();
    const auto found = std::find(list.rbegin(), list.rend(), handler);
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  void operator()(Args... args) const {
    const auto snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) handler(args...);
  }

  void Clear() { handlers_.reset(); }

  bool empty() const {
    return !handlers_ ||
           std::none_of(handlers_->begin(), handlers_->end(), [](const Handler& h) { return bool(h); });
  }

 private:
  using List = std::vector<Handler>;

  /// The list, copied first if a raise is walking it.
  List& Editable() {
    if (!handlers_) handlers_ = std::make_shared<List>();
    if (handlers_.use_count() > 1) handlers_ = std::make_shared<List>(*handlers_);
    // Sweeping only when the list would grow keeps a thousand attachments linear.
    if (handlers_->size() == handlers_->capacity())
      std::erase_if(*handlers_, [](const Handler& h) { return !h; });
    return *handlers_;
  }

  std::shared_ptr<List> handlers_;
};

}  // namespace platform
