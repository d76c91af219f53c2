#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform {

/// The objects that are enrolled in something, such as the active cameras, in the order in which they
/// joined. Members may join and leave during a walk, and must leave before they are destroyed.
template <class T>
class Roster {
 public:
  void Add(T& member) {
    if (walks_ == 0 && members_.size() > 2 * places_.size()) CloseGaps();
    if (places_.try_emplace(&member, members_.size()).second) members_.push_back(&member);
  }

  void Remove(T& member) {
    const auto place = places_.find(&member);
    if (place == places_.end()) return;
    members_[place->second] = nullptr;
    places_.erase(place);
  }

  /// Visits those who were members when the walk began, and still are when their turn comes.
  template <class Visit>
  void ForEach(Visit visit) {
    if (walks_ == 0 && members_.size() > 2 * places_.size()) CloseGaps();
    const Walk walk(walks_);
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i]) visit(*members_[i]);
    }
  }

  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }

 private:
  struct Walk {
    explicit Walk(int& walks) : count(++walks) {}
    ~Walk() { --count; }
    int& count;
  };

  void CloseGaps() {
    std::erase(members_, nullptr);
    for (std::size_t i = 0; i < members_.size(); ++i) places_[members_[i]] = i;
  }

  std::vector<T*> members_;
  std::unordered_map<T*, std::size_t> places_;
  int walks_ = 0;
};

}  // namespace platform
