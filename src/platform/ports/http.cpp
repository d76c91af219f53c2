/*
 * Runs one GET through an `HttpTransfer` that the request shares with the network port. `Get`
 * gives the transfer to the port to fill in, and starts `Watch`, which looks once a frame for the
 * time-out and the end. `finished` is the switch that ends it, and the result, error and progress
 * are worked out from the transfer whenever they are asked for.
 */
#include "platform/ports/http.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"

namespace platform {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr float kAlmostDone = 0.9999f;
/// An answer of unknown length counts as half done at this size.
constexpr double kTypicalBytes = 256 << 10;

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpOptions options) {
  const std::shared_ptr<HttpRequest> request(new HttpRequest());
  request->transfer_->url = std::move(url);
  request->transfer_->options = std::move(options);
  if (!IsWebAddress(request->url())) {
    request->Fail("Not an http or https address");
  } else if (!Device::online()) {
    request->Fail("No Internet connection");
  } else {
    GetPort<HttpPort>().Start(request->transfer_);
  }
  // Started even if the request has already failed, so that `on_done` is still raised, and the
  // caller has time to set it.
  Routines::Start(Watch(request, Time::precise_unscaled_now()));
  return request;
}

HttpResult HttpRequest::result() const {
  if (!done()) return HttpResult::InProgress;
  // Tested before the status, so an answer that began with 200 but then failed is a
  // `ConnectionError`.
  if (!transfer_->failure.empty()) return HttpResult::ConnectionError;
  return response_code() < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
}

std::string HttpRequest::error() const {
  return result() == HttpResult::ProtocolError ? fmt::format("HTTP {}", response_code()) : transfer_->failure;
}

float HttpRequest::progress() const {
  if (done() && transfer_->failure.empty()) return 1;
  const auto received = static_cast<double>(body().size());
  const auto announced = ParseNumber<std::size_t>(ResponseHeader("Content-Length")).value_or(0);
  // With no length announced, 256 KiB received gives 262144 / 524288 = 0.5, and three times as
  // much gives 0.75.
  const double expected = announced > 0 ? static_cast<double>(announced) : received + kTypicalBytes;
  // The limit holds back 1 when more arrives than was announced, or when all of it is here but the
  // transfer is not yet finished.
  return std::min(static_cast<float>(received / expected), kAlmostDone);
}

std::string HttpRequest::ResponseHeader(std::string_view name) const {
  const auto found = transfer_->response_headers.find(ToLower(name));
  return found == transfer_->response_headers.end() ? std::string() : found->second;
}

void HttpRequest::Abort() { Fail("Request aborted"); }

Routine HttpRequest::Watch(std::weak_ptr<HttpRequest> watched, double sent_at) {
  for (;;) {
    co_yield NextFrame();
    const auto request = watched.lock();
    if (!request) co_return;
    const float timeout = request->transfer_->options.timeout_seconds;
    // Needs no test of `done`, as `Fail` leaves a finished transfer alone.
    if (timeout > 0 && Time::precise_unscaled_now() - sent_at >= timeout) request->Fail("Request timeout");
    if (request->done()) {
      // The handlers are taken out before they run, so one that changes `on_done` does not disturb
      // the call in progress.
      std::exchange(request->on_done, {})();
      co_return;
    }
  }
}

void HttpRequest::Fail(std::string reason) {
  // The first ending wins. The destructor's `Abort` thus changes nothing in a transfer that has
  // finished, though the port may still hold it.
  if (!std::exchange(transfer_->finished, true)) transfer_->failure = std::move(reason);
}

bool IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace platform
