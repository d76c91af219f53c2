#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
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
    Editable().Add(std::move(handler));
  }

  /// Attaches a handler that is called before every one attached so far.
  void Prepend(Handler handler) {
    if (!handler) return;
    Editable().Prepend(std::move(handler));
  }

  /// Detaches the latest equal handler. One whose owner is gone is never called, and is swept out later.
  void operator-=(const Handler& handler) {
    if (handler && handlers_) Editable().Remove(handler);
  }

  void operator()(Args... args) const {
    const auto snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : snapshot->slots) handler(args...);
  }

  void Clear() { handlers_.reset(); }

  bool empty() const {
    return !handlers_ || std::none_of(handlers_->slots.begin(), handlers_->slots.end(),
                                      [](const Handler& h) { return bool(h); });
  }

 private:
  /// A detached handler leaves a gap, and the gaps are swept out together, so that each of a thousand
  /// handlers detaches in the same short time, whatever its place. A long list finds a handler by its hash.
  class List {
   public:
    void Add(Handler handler) {
      // Sweeping only when the list would grow keeps a thousand attachments linear.
      if (slots.size() == slots.capacity()) Sweep();
      slots.push_back(std::move(handler));
      if (slots.size() == kIndexedFrom) Reindex();
      if (slots.size() > kIndexedFrom) where_.emplace(slots.back().hash(), slots.size() - 1);
    }

    void Prepend(Handler handler) {
      slots.insert(slots.begin(), std::move(handler));
      Reindex();
    }

    void Remove(const Handler& handler) {
      const auto at = Latest(handler);
      if (!at) return;
      slots[*at] = nullptr;
      if (++gaps_ * 2 > slots.size()) Sweep();
    }

    /// Empty ones are gaps, or handlers whose owner is gone.
    std::vector<Handler> slots;

   private:
    /// Below this, a search costs less than keeping an index.
    static constexpr std::size_t kIndexedFrom = 32;

    std::optional<std::size_t> Latest(const Handler& handler) {
      if (slots.size() < kIndexedFrom) {
        const auto found = std::find(slots.rbegin(), slots.rend(), handler);
        if (found == slots.rend()) return std::nullopt;
        return slots.rend() - found - 1;
      }
      auto [first, last] = where_.equal_range(handler.hash());
      auto latest = last;
      for (auto it = first; it != last; ++it) {
        if (slots[it->second] == handler && (latest == last || it->second > latest->second)) latest = it;
      }
      if (latest == last) return std::nullopt;
      const std::size_t at = latest->second;
      where_.erase(latest);
      return at;
    }

    void Sweep() {
      std::erase_if(slots, [](const Handler& h) { return !h; });
      gaps_ = 0;
      Reindex();
    }

    void Reindex() {
      where_.clear();
      if (slots.size() < kIndexedFrom) return;
      for (std::size_t at = 0; at < slots.size(); ++at) where_.emplace(slots[at].hash(), at);
    }

    /// Each handler's hash to its slot, while the list is long. Gaps have none.
    std::unordered_multimap<std::size_t, std::size_t> where_;
    std::size_t gaps_ = 0;
  };

  /// The list, copied first if a raise is walking it.
  List& Editable() {
    if (!handlers_) handlers_ = std::make_shared<List>();
    if (handlers_.use_count() > 1) handlers_ = std::make_shared<List>(*handlers_);
    return *handlers_;
  }

  std::shared_ptr<List> handlers_;
};

}  // namespace platform
