#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace host {

/// A file in the data folder with one event on each line, as JSON. When it is full, its older half goes.
class EventJournal {
 public:
  static constexpr std::size_t kMaxBytes = 512 << 10;

  explicit EventJournal(std::string_view file_name);

  /// Null parameters are left out. A disk that refuses costs the event and one warning.
  void Append(std::string_view event, const platform::Json& parameters);

 private:
  bool Write(const std::string& line) const;
  bool DropOlderHalf() const;

  std::string path_;
  bool warned_ = false;
};

}  // namespace host
