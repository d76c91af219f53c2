/*
 * Turns weights into running shares, then finds the first share that is not below a random number.
 */
#include "framework/runtime/random_utils.h"

#include <algorithm>
#include <numeric>

namespace Klemo::WeightedRandom {

std::vector<float> CalcLookups(std::span<const float> weights) {
  std::vector<float> lookups(weights.size());
  std::partial_sum(weights.begin(), weights.end(), lookups.begin());
  const float total = lookups.empty() ? 0 : lookups.back();
  // Weights 1, 1, 2 have the sums 1, 2, 4 and the shares 0.25, 0.5, 1.
  for (float& share : lookups) share /= total;
  return lookups;
}

int PrecalculatedRandomW(std::span<const float> lookups) {
  if (lookups.empty()) return -1;
  // The last share is left out of the search, so a draw above all the others yields the last index
  // and never one past it.
  return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, Random::Value()) -
                          lookups.begin());
}

}  // namespace Klemo::WeightedRandom
