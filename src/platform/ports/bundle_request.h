#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ports/asset_bundle.h"
#include "platform/ports/http.h"

namespace platform {

/// Brings one bundle into memory, in a later frame: from the streaming folder if its address is a path, else
/// from the cache, else from the server and into the cache. Letting go of the last pointer to it aborts it.
class BundleRequest {
 public:
  /// A path needs neither version nor time-out. The time-out is in unscaled time; 0 is no limit.
  static std::shared_ptr<BundleRequest> Start(std::string address, const Hash128& version = {},
                                              float timeout_seconds = 0);

  const std::string& url() const { return address_; }
  bool done() const { return result_ != HttpResult::InProgress; }
  /// How the transfer went. If what came is no archive, this is `Success` and `bundle` is null.
  HttpResult result() const { return result_; }
  /// Empty unless the transfer has failed.
  const std::string& error() const { return error_; }
  const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }
  /// Whether the bundle came out of the cache, rather than from the server or the streaming folder.
  bool from_cache() const { return from_cache_; }
  /// From 0 to 1, and exactly 1 only once all has come.
  float progress() const;

  // As for an `HttpRequest`. They stay 0, false and empty unless the server is asked.
  int response_code() const { return download_ ? download_->response_code() : 0; }
  bool cut_short() const { return download_ && download_->cut_short(); }
  std::size_t downloaded_bytes() const { return download_ ? download_->body().size() : 0; }
  std::string ResponseHeader(std::string_view name) const;

  void Abort();

 private:
  BundleRequest() = default;

  static Routine Run(std::weak_ptr<BundleRequest> running);
  void Advance();
  void Deliver(std::shared_ptr<AssetBundle> bundle);

  std::string address_;
  Hash128 version_;
  float timeout_seconds_ = 0;
  std::shared_ptr<HttpRequest> download_;
  HttpResult result_ = HttpResult::InProgress;
  std::string error_;
  std::shared_ptr<AssetBundle> bundle_;
  bool from_cache_ = false;
};

}  // namespace platform
