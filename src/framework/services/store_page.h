#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/klemo.h"
#include "platform/core/action.h"
#include "platform/ports/http.h"

namespace Klemo::AppStore {

/// Asks for a public page of a store as a browser would. The request and `on_done` are kept until the answer
/// has come, which is never before the next frame.
std::shared_ptr<HttpRequest> RequestPage(std::string url, Action<const HttpRequest*> on_done);

/// Picks values out of a page from front to back. Each search starts where the last successful one stopped,
/// and none can leave the page.
class PageReader {
 public:
  explicit PageReader(std::string_view page) : rest_(page) {}

  /// Moves to just behind the marker.
  bool Skip(std::string_view marker);
  /// The text from here to `end`, and moves to `end`.
  std::optional<std::string_view> Until(std::string_view end);
  /// The text between the next `marker` and `end`.
  std::optional<std::string_view> Between(std::string_view marker, std::string_view end);

 private:
  std::string_view rest_;
};

}  // namespace Klemo::AppStore
