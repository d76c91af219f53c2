/*
 * Loads one bundle as a small state machine that a routine moves on once a frame. `Start` only
 * stores the arguments and launches `Run`; `Advance` then chooses the file, the cache or a
 * download, and ends in `Deliver` or with the download's failure. `result_` is the switch: the
 * routine goes on while it is `InProgress`, and stops at any other value.
 */
#include "platform/ports/bundle_request.h"

#include "platform/ports/bundle_cache.h"

namespace platform {
namespace {

constexpr std::size_t kMaxDownloadBytes = 128 << 20;

}  // namespace

std::shared_ptr<BundleRequest> BundleRequest::Start(std::string address, const Hash128& version,
                                                    float timeout_seconds) {
  const std::shared_ptr<BundleRequest> request(new BundleRequest());
  request->address_ = std::move(address);
  request->version_ = version;
  request->timeout_seconds_ = timeout_seconds;
  Routines::Start(Run(request));
  return request;
}

// Without a download there are no steps between: it goes from 0 straight to 1.
float BundleRequest::progress() const {
  if (download_) return download_->progress();
  return result_ == HttpResult::Success ? 1 : 0;
}

std::string BundleRequest::ResponseHeader(std::string_view name) const {
  return download_ ? download_->ResponseHeader(name) : std::string();
}

void BundleRequest::Abort() {
  if (done()) return;
  if (download_) download_->Abort();
  result_ = HttpResult::ConnectionError;
  error_ = "Request aborted";
}

Routine BundleRequest::Run(std::weak_ptr<BundleRequest> running) {
  for (;;) {
    co_yield NextFrame();
    // Locked anew in each pass and let go before the next yield, so the routine does not keep
    // alive a request that its owner has dropped.
    const auto request = running.lock();
    if (!request || request->done()) co_return;
    request->Advance();
  }
}

void BundleRequest::Advance() {
  if (!IsWebAddress(address_)) return Deliver(AssetBundle::FromFile(address_));
  if (!download_) {
    // Asked only before there is a download; later frames go straight to the download's result.
    if (auto cached = BundleCache::Open(address_, version_)) {
      from_cache_ = true;
      return Deliver(std::move(cached));
    }
    download_ =
        HttpRequest::Get(address_, {.timeout_seconds = timeout_seconds_, .max_bytes = kMaxDownloadBytes});
  }
  if (download_->result() == HttpResult::Success) {
    return Deliver(BundleCache::Admit(address_, version_, download_->body()));
  }
  // While the download runs this copies `InProgress`, so the request stays open and the next frame
  // comes here again.
  result_ = download_->result();
  error_ = download_->error();
}

void BundleRequest::Deliver(std::shared_ptr<AssetBundle> bundle) {
  bundle_ = std::move(bundle);
  result_ = HttpResult::Success;
}

}  // namespace platform
