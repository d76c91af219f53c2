/*
 * Runs HTTP transfers side by side on one libcurl multi handle, driven by whoever calls Poll.
 * Start wraps a transfer in a Download, which adds itself to the handle, and libcurl's callbacks
 * then write the answer straight into the shared HttpTransfer. Poll moves the bytes and marks what
 * has ended; a finished Download stays in the list until the following Poll erases it.
 */
#include "host/network/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "platform/core/text.h"

namespace host {

using namespace platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr long kMaxRedirects = 10;
constexpr int kFirstErrorStatus = 400;

// How long a server may be silent before `AwaitAnswers` takes it to have stalled.
constexpr auto kPatienceForAnswer = 10s;
// Once part of the body has come, a much shorter gap already counts as a stall.
constexpr auto kPatienceWithinBody = 300ms;
constexpr int kWaitSliceMs = 1;

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// The host comes from libcurl's own URL parser and must match exactly, so "localhost.test" is not
// loopback. A URL that cannot be parsed leaves the name null and is not loopback either.
bool IsLoopback(const std::string& url) {
  const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
  char* name = nullptr;
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parsed.get(), CURLUPART_HOST, &name, 0);
  const Handle<char, curl_free> owner(name);
  return name && (std::string_view(name) == "127.0.0.1" || std::string_view(name) == "localhost");
}

}  // namespace

class CurlHttp::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Session(const Session&) = delete;
  ~Session() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  CURLM* multi() const { return multi_; }

 private:
  CURLM* multi_;
};

/// One transfer on the wire.
class CurlHttp::Download {
 public:
  Download(const CurlHttp& http, std::shared_ptr<HttpTransfer> transfer)
      : multi_(http.session_->multi()), easy_(curl_easy_init()), transfer_(std::move(transfer)) {
    Set(CURLOPT_URL, transfer_->url.c_str());
    // Poll finds its way back from the easy handle through this pointer, so a Download must not
    // move in memory. The list therefore holds it by unique_ptr.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or an abort would hold up the frame until a name look-up has ended
    // An empty string also overrides a proxy named in the environment, through which a loopback
    // request could otherwise leave the machine.
    if (http.reach_ == Reach::LoopbackOnly) Set(CURLOPT_PROXY, "");
    Secure(http.trusted_certificates_);
    AddHeaders();
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Download::TakeHeader>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Download::TakeBody>);
    Set(CURLOPT_WRITEDATA, this);
    // An answer that announces more than it may be is refused before it comes.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer_->options.max_bytes));
    // A transfer that cannot be set up in full ends here with a failure and is never sent.
    if (refused_option_ || curl_multi_add_handle(multi_, easy_) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  Download(const Download&) = delete;
  ~Download() {
    // The easy handle has to leave the multi handle before it is cleaned up. The header list goes
    // last, because libcurl uses it without copying it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  // The flag lives in the shared transfer, so another holder can end the download by setting it;
  // the next Poll then erases it.
  bool finished() const { return transfer_->finished; }
  bool silent() const {
    return Clock::now() - heard_at_ > (transfer_->body.empty() ? kPatienceForAnswer : kPatienceWithinBody);
  }

  void Finish(CURLcode code) {
    // Only the first ending counts, so a later result cannot overwrite the failure already noted.
    if (std::exchange(transfer_->finished, true) || code == CURLE_OK) return;
    // A write error stands for the size limit because TakeBody is the only callback that refuses
    // bytes.
    const bool too_large = code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED;
    transfer_->failure = too_large ? "The answer is too large" : curl_easy_strerror(code);
    const bool good_answer = transfer_->response_code > 0 && transfer_->response_code < kFirstErrorStatus;
    // A 200 whose connection broke midway is cut short. A 404, or a connection that broke before
    // any status came, is a plain failure.
    transfer_->cut_short = good_answer && (code == CURLE_PARTIAL_FILE || code == CURLE_RECV_ERROR);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // Refusals add up, and the constructor checks them once, so a transfer never runs without an
    // option it asked for.
    refused_option_ |= curl_easy_setopt(easy_, option, value) != CURLE_OK;
  }

  void Secure(std::string trusted_certificates) {
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trusted_certificates.empty()) {
      // libcurl takes its own copy of the certificates, since this string is gone when the
      // function returns.
      curl_blob blob{trusted_certificates.data(), trusted_certificates.size(), CURL_BLOB_COPY};
      Set(CURLOPT_CAINFO_BLOB, &blob);
    }
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // What was asked for in private never comes in the clear.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(transfer_->url).starts_with("https:") ? "https" : "http,https");
  }

  void AddHeaders() {
    for (const auto& [name, value] : transfer_->options.headers) {
      const std::string line = name + ": " + value;
      // A line break inside a name or value would start another header, so it fails the whole
      // transfer.
      refused_option_ |= line.find_first_of("\r\n") != line.npos;
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers_);
  }

  // Adapts a member function to the plain function pointer that libcurl calls. Returning fewer
  // bytes than were given makes libcurl abort the transfer. Headers count as a sign of life just
  // as the body does.
  template <bool (Download::*Take)(std::string_view)>
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    auto& download = *static_cast<Download*>(receiver);
    download.heard_at_ = Clock::now();
    return (download.*Take)({bytes, count}) ? count : 0;
  }

  bool TakeHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {  // each redirect begins a new answer
      long code = 0;
      curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
      transfer_->response_code = static_cast<int>(code);
      transfer_->response_headers.clear();
    } else if (const auto colon = line.find(':'); colon != line.npos) {
      // Names are stored in lower case, so "ETag" is found under "etag". When a name is repeated,
      // the last value stays.
      transfer_->response_headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    return true;
  }

  bool TakeBody(std::string_view bytes) {
    // Also covers answers that did not announce their length. With a limit of 100 and 90 bytes
    // held, 10 more are taken and 11 are refused.
    if (transfer_->body.size() + bytes.size() > transfer_->options.max_bytes) return false;
    transfer_->body += bytes;
    return true;
  }

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::shared_ptr<HttpTransfer> transfer_;
  Clock::time_point heard_at_ = Clock::now();
  bool refused_option_ = false;
};

CurlHttp::CurlHttp(Reach reach) : reach_(reach) {}

// Defined here, where Session and Download are complete types. Members are destroyed in reverse
// order of declaration, so the downloads leave the multi handle before the session cleans it up.
CurlHttp::~CurlHttp() = default;

void CurlHttp::Start(std::shared_ptr<HttpTransfer> transfer) {
  // Fails as an unknown host would, before libcurl is even set up.
  if (reach_ == Reach::LoopbackOnly && !IsLoopback(transfer->url)) {
    transfer->failure = curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST);
    transfer->finished = true;
    return;
  }
  if (!session_) session_ = std::make_unique<Session>();
  downloads_.push_back(std::make_unique<Download>(*this, std::move(transfer)));
}

void CurlHttp::Poll() {
  std::erase_if(downloads_, [](const auto& download) { return download->finished(); });
  if (downloads_.empty()) return;

  int remaining = 0;
  curl_multi_perform(session_->multi(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(session_->multi(), &remaining)) {
    Download* download = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &download);
    if (message->msg == CURLMSG_DONE) download->Finish(message->data.result);
  }
}

void CurlHttp::AwaitAnswers() {
  const auto awaited = [](const auto& download) { return !download->finished() && !download->silent(); };
  Poll();
  while (!downloads_.empty()) {
    // Even a silent server is given one slice, so that it is heard when it speaks again.
    curl_multi_poll(session_->multi(), nullptr, 0, kWaitSliceMs, nullptr);
    Poll();
    // Silent downloads are not dropped; they stay in the list for later polls.
    if (std::ranges::none_of(downloads_, awaited)) return;
  }
}

}  // namespace host
