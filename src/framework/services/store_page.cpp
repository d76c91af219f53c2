#include "framework/services/store_page.h"

namespace Klemo::AppStore {
namespace {

/// The stores answer this old browser with plain pages.
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

Routine Await(std::shared_ptr<HttpRequest> request, Action<const HttpRequest*> on_done) {
  do {
    co_yield NextFrame();
  } while (!request->done());
  on_done(request.get());
}

}  // namespace

std::shared_ptr<HttpRequest> RequestPage(std::string url, Action<const HttpRequest*> on_done) {
  const auto request = HttpRequest::Get(std::move(url), {.headers = {{"User-Agent", kUserAgent}}});
  Routines::Start(Await(request, std::move(on_done)));
  return request;
}

bool PageReader::Skip(std::string_view marker) {
  if (!Until(marker)) return false;
  rest_.remove_prefix(marker.size());
  return true;
}

std::optional<std::string_view> PageReader::Until(std::string_view end) {
  const std::size_t length = rest_.find(end);
  if (length == rest_.npos) return std::nullopt;
  const std::string_view value = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return value;
}

std::optional<std::string_view> PageReader::Between(std::string_view marker, std::string_view end) {
  return Skip(marker) ? Until(end) : std::nullopt;
}

}  // namespace Klemo::AppStore
