#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/klemo.h"
#include "platform/core/static.h"

namespace Klemo {

/// Values of any type that one scene leaves for another. Nothing here is stored.
class BufferManager {
 public:
  static void SetVar(const std::string& key, std::any value) { buffer()[key] = std::move(value); }
  static void RemoveVar(const std::string& key) { buffer().erase(key); }

  /// `defVar` unless a `T` is kept under `key`.
  template <class T>
  static T GetVar(const std::string& key, T defVar = T()) {
    const auto entry = buffer().find(key);
    const T* value = entry == buffer().end() ? nullptr : std::any_cast<T>(&entry->second);
    return value ? *value : defVar;
  }

 private:
  static std::map<std::string, std::any>& buffer() { return Static<BufferManager>::Get().buffer_; }

  std::map<std::string, std::any> buffer_;
};

}  // namespace Klemo
