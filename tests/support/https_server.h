#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/headless/simulator.h"

namespace support {

/// What the server does with a request.
struct Reply {
  enum class Delivery { Whole, CutShort, Stall, Hangup, Endless };

  static Reply Ok(std::string body) { return {200, std::move(body)}; }
  static Reply Status(int code, std::string body = {}) { return {code, std::move(body)}; }
  static Reply Redirect(std::string url) { return {302, {}, {{"Location", std::move(url)}}}; }
  /// Announces all of `body`, sends half of it and hangs up.
  static Reply CutShort(std::string body) { return {200, std::move(body), {}, Delivery::CutShort}; }
  /// Announces all of `body`, sends half of it and falls silent until `HttpsServer::Release`.
  static Reply Stall(std::string body) { return {200, std::move(body), {}, Delivery::Stall}; }
  /// Closes the connection without a word.
  static Reply Hangup() { return {200, {}, {}, Delivery::Hangup}; }
  /// Announces a gigabyte, and sends it until the client hangs up.
  static Reply Endless() { return {200, {}, {}, Delivery::Endless}; }

  Reply&& With(std::string header, std::string value) && {
    headers[std::move(header)] = std::move(value);
    return std::move(*this);
  }

  int code = 200;
  std::string body;
  std::map<std::string, std::string> headers;
  Delivery delivery = Delivery::Whole;
};

/// A real https server on loopback, with a certificate of its own. Just step frames while it is asked: the
/// simulator holds its clock until an answer has come, or has stalled.
class HttpsServer {
 public:
  /// A server that nobody trusts.
  HttpsServer();
  /// A server that `phone` trusts, in every launch.
  explicit HttpsServer(host::Simulator& phone);
  ~HttpsServer();

  /// "https://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path = "/") const;

  /// Answers `path`, which has no query, with `reply` from now on. Other paths are not found.
  void Serve(const std::string& path, Reply reply);
  /// Answers one request for `path` with `reply`, ahead of what `Serve` set. Several are used in order.
  void ServeOnce(const std::string& path, Reply reply);
  /// Serves each file of `folder` at `path` followed by its name.
  void ServeFiles(const std::string& path, const std::string& folder);
  /// Lets the replies that have stalled so far run to their end.
  void Release();
  /// Stops listening, so that every later request is refused.
  void Stop();

  int requests() const;
  int requests(const std::string& path) const;
  /// A header of the latest request.
  std::string RequestHeader(const std::string& name) const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
};

}  // namespace support
