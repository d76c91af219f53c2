#pragma once

#include <iterator>

namespace Tintaro::DictionaryUtill {

/// The place of `key` in a walk over the map; -1 if it is not there.
template <class Map>
int GetIndex(const Map& keyValuePairs, const typename Map::key_type& key) {
  const auto found = keyValuePairs.find(key);
  return found == keyValuePairs.end() ? -1 : static_cast<int>(std::distance(keyValuePairs.begin(), found));
}

}  // namespace Tintaro::DictionaryUtill
