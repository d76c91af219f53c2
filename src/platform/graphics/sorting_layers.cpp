/*
 * Keeps the layer names in one shared list that only grows at its end, so an index handed out as
 * an id stays valid.
 */
#include "platform/graphics/sorting_layers.h"

#include <algorithm>
#include <vector>

#include "platform/core/static.h"

namespace platform::SortingLayers {
namespace {

struct Layers {
  std::vector<std::string> names{"Default"};
};

std::vector<std::string>& Names() { return Static<Layers>::Get().names; }

}  // namespace

void Add(std::string_view name) {
  if (std::ranges::find(Names(), name) == Names().end()) Names().emplace_back(name);
}

int IdOf(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  return found == Names().end() ? kDefault : static_cast<int>(found - Names().begin());
}

// With three layers an id of 3 is out of range and gives the name at 0.
std::string NameOf(int id) { return Names()[id >= 0 && id < std::ssize(Names()) ? id : kDefault]; }

}  // namespace platform::SortingLayers
