#pragma once

#include <cstdlib>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "framework/runtime/enum_names.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"

namespace Klemo {

namespace Utils {

inline bool RandomBool() { return Random::Value() > 0.5f; }

/// The first index from a random start, wrapping round, whose element satisfies `predicate`; the start if
/// none does. Throws for an empty list.
template <class List, class Predicate>
int GetRandomIndex(const List& list, Predicate predicate) {
  const int count = static_cast<int>(std::size(list));
  if (count == 0) throw std::invalid_argument("Get Random Element from empty list");
  const int start = Random::Range(0, count);
  for (int offset = 0; offset < count; ++offset) {
    const int index = (start + offset) % count;
    if (predicate(list[index])) return index;
  }
  return start;
}

template <std::ranges::random_access_range List, class Predicate>
auto GetRandomElement(const List& list, Predicate predicate) {
  return list[GetRandomIndex(list, predicate)];
}

template <std::ranges::random_access_range List>
auto GetRandomElement(const List& list) {
  return GetRandomElement(list, [](const auto&) { return true; });
}

/// The first value that `pick` finds in a child, from a random one on; an empty value if it finds none.
template <std::invocable<Node&> Pick>
std::invoke_result_t<Pick, Node&> GetRandomElement(const Node& container, Pick pick) {
  const int count = container.child_count();
  const int start = Random::Range(0, count);
  for (int offset = 0; offset < count; ++offset) {
    if (auto value = pick(container.child((start + offset) % count))) return value;
  }
  return {};
}

template <NamedEnum Enum>
Enum GetRandomEnum() {
  return GetRandomElement(NamesOf(Enum())).value;
}

template <class List>
void ShuffleThis(List& list) {
  for (int n = static_cast<int>(std::size(list)); n > 1; --n)
    std::swap(list[n - 1], list[Random::Range(0, n)]);
}

/// Returns the shuffled list. With `create_copy` the argument keeps its order.
template <class List>
List Shuffle(List& list, bool create_copy) {
  List shuffled = list;
  ShuffleThis(shuffled);
  if (!create_copy) list = shuffled;
  return shuffled;
}

}  // namespace Utils

/// Picks an index with a chance in proportion to its weight. The weights must not all be 0.
namespace WeightedRandom {

/// The running shares of the weights, which end at 1.
std::vector<float> CalcLookups(std::span<const float> weights);
/// -1 for an empty table.
int PrecalculatedRandomW(std::span<const float> lookups);
inline int RandomW(std::span<const float> weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

}  // namespace WeightedRandom

namespace Utility {

/// Deals its elements round and round in one shuffled order. It shuffles anew when asked to, and when its
/// length has changed by more than one.
template <class T>
class RandomList {
 public:
  RandomList() = default;
  explicit RandomList(int capacity) { items.reserve(capacity); }
  explicit RandomList(std::vector<T> source) : items(std::move(source)) {}

  T Get() {
    const int count = static_cast<int>(items.size());
    if (count == 0) return T();
    if (std::abs(last_shuffled_ - count) > 1) {
      Utils::ShuffleThis(items);
      last_shuffled_ = count;
      index_ = 0;
    }
    index_ = (index_ + 1) % count;
    return items[index_];
  }

  void ForceShuffle() { last_shuffled_ = kNever; }
  /// Of the element that was dealt last.
  int index() const { return index_; }

  std::vector<T> items;

 private:
  /// More than one away from every length.
  static constexpr int kNever = -3;

  int index_ = 0;
  int last_shuffled_ = kNever;
};

}  // namespace Utility

}  // namespace Klemo
