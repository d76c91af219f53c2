#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/ports/port.h"

namespace platform {

enum class HttpResult {
  InProgress,
  Success,
  /// No whole answer came: offline, unreachable, untrusted, cut short, too large, timed out or aborted.
  ConnectionError,
  /// The server answered with an error status. The body is that of its answer.
  ProtocolError,
};

using HttpHeaders = std::map<std::string, std::string>;

struct HttpOptions {
  /// For the whole request, in unscaled time; 0 is no limit.
  float timeout_seconds = 0;
  HttpHeaders headers;
  std::size_t max_bytes = 16 << 20;
};

/// One GET, as the adapter fills it in. The adapter drops it once it is `finished`, whoever set that.
struct HttpTransfer {
  std::string url;
  HttpOptions options;

  int response_code = 0;
  /// The names are in lower case.
  HttpHeaders response_headers;
  std::string body;
  /// Why no whole answer came.
  std::string failure;
  bool cut_short = false;
  bool finished = false;
};

/// The network. It speaks http and https only, follows redirects, and always verifies certificates.
class HttpPort : public Port {
 public:
  /// The transfer moves on in `Poll`.
  virtual void Start(std::shared_ptr<HttpTransfer> transfer) = 0;
};

/// A GET that runs while frames go by. Letting go of the last pointer to it aborts it.
///
///     const auto request = HttpRequest::Get(url);
///     while (!request->done()) co_yield NextFrame();
class HttpRequest {
 public:
  /// Sends the request. On a device that is offline it has failed by the time this returns.
  static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
  HttpRequest(const HttpRequest&) = delete;
  ~HttpRequest() { Abort(); }

  const std::string& url() const { return transfer_->url; }
  bool done() const { return transfer_->finished; }
  HttpResult result() const;
  /// Empty unless it has failed.
  std::string error() const;
  /// Whether the connection ended before all of a good answer had come.
  bool cut_short() const { return transfer_->cut_short; }
  /// From 0 to 1, and exactly 1 only for a whole answer. It moves with every byte.
  float progress() const;

  /// 0 until the server has answered.
  int response_code() const { return transfer_->response_code; }
  /// The name is matched ignoring case. Empty if there is no such header, or none yet.
  std::string ResponseHeader(std::string_view name) const;
  /// What has arrived so far.
  const std::string& body() const { return transfer_->body; }

  void Abort();

  /// Raised once, however the request ends, and never before the frame after `Get`.
  Event<> on_done;

 private:
  HttpRequest() = default;

  static Routine Watch(std::weak_ptr<HttpRequest> watched, double sent_at);
  void Fail(std::string reason);

  std::shared_ptr<HttpTransfer> transfer_ = std::make_shared<HttpTransfer>();
};

/// Whether `address` begins with "http://" or "https://".
bool IsWebAddress(std::string_view address);

}  // namespace platform
