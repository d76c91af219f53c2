/*
 * Owns the plugged adapters in one list and polls them in the order in which they were plugged in.
 */
#include "platform/ports/port.h"

#include <vector>

namespace platform {
namespace {

struct Adapters {
  ~Adapters() {
    while (!all.empty()) all.pop_back();  // a later one may depend on an earlier one
  }

  std::vector<std::shared_ptr<Port>> all;
};

}  // namespace

void detail::Replace(const Port* old_adapter, std::shared_ptr<Port> adapter) {
  auto& all = Static<Adapters>::Get().all;
  // Removed before the push, so a replacement goes to the end and is polled last. A null
  // `old_adapter` removes nothing.
  std::erase_if(all, [old_adapter](const auto& plugged) { return plugged.get() == old_adapter; });
  if (adapter) all.push_back(std::move(adapter));
}

void PollPorts() {
  for (const auto& adapter : Static<Adapters>::Get().all) Guarded("a port", [&] { adapter->Poll(); });
}

}  // namespace platform
