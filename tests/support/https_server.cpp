/*
 * Runs an https server on threads of its own, whose replies a test scripts from outside. The
 * test's calls and the request handlers meet in one shared state behind one mutex: the test sets
 * routes and reads counts, while each request picks its reply, records itself and leaves. Replies
 * that are cut short or stall are sent later by a content provider, which waits for a release or
 * for the shutdown. Stopping must therefore wake those waiting replies before it joins the
 * server's thread.
 */
#include "support/https_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/core/files.h"

namespace support {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr long kValiditySeconds = 60 * 60;
/// Each stalled reply holds one.
constexpr int kThreads = 16;
constexpr std::size_t kEndlessBytes = std::size_t{1} << 30;
constexpr std::size_t kEndlessChunkBytes = 64 << 10;

/// A new key, and a certificate for the loopback address that it has signed itself.
class Identity {
 public:
  Identity() {
    X509* certificate = certificate_.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // The certificate is valid from an hour before its creation to an hour after it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kValiditySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kValiditySeconds);
    X509_set_pubkey(certificate, key());

    // Authorities are looked up by name, so two servers of one test must not share theirs.
    const std::string label = fmt::format("Test server {:x}", reinterpret_cast<std::uintptr_t>(this));
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(label.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate, name);

    // Clients match an address in a URL against this extension, not against the common name above.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_EXTENSION_free(address);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate, key(), EVP_sha256());
  }

  EVP_PKEY* key() const { return key_.get(); }
  X509* certificate() const { return certificate_.get(); }

  std::string CertificatePem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(memory.get(), certificate());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // `text` points into the memory of the BIO, so the bytes are copied out before that is freed.
    return std::string(text, size);
  }

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), &X509_free};
};

// What one path answers: the queued replies first, each used once, then the standing one for as
// long as it is asked.
struct Route {
  Reply standing = Reply::Status(404);
  std::deque<Reply> queued;
  int requests = 0;
};

}  // namespace

/// The server's threads, and what they share with the test.
class HttpsServer::Listener {
 public:
  struct Shared {
    std::map<std::string, Route> routes;
    httplib::Headers latest_headers;
    int requests = 0;
    // A count rather than a flag, so that a release frees the replies already stalled and not
    // those that stall afterwards.
    int releases = 0;
    bool closing = false;
  };

  Listener() : server_(identity_.certificate(), identity_.key()) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_.set_keep_alive_max_count(1);  // an idle connection would hold up the end of the test
    server_.set_tcp_nodelay(true);
    server_.Get(".*", [this](const auto& request, auto& response) { Answer(request, response); });
    // Binding before the thread starts makes the port known, and a failure throw, in the
    // constructor.
    port_ = server_.bind_to_any_port(kAddress);
    if (port_ < 0) throw std::runtime_error("The test server cannot listen");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();  // or `stop` would be missed
  }

  ~Listener() { Stop(); }

  void Stop() {
    // Makes a second call harmless, as when a test has stopped the server before the destructor
    // does.
    if (!thread_.joinable()) return;
    // This comes before the join, because a stalled reply would otherwise wait on and its thread
    // would never finish.
    With([](Shared& shared) { shared.closing = true; });
    server_.stop();
    thread_.join();
  }

  template <class Use>
  auto With(Use use) -> std::invoke_result_t<Use, Shared&> {
    const std::lock_guard lock(mutex_);
    // Waiters can be notified before `use` has run, since they need the mutex to look at the state
    // and get it only after the change.
    changed_.notify_all();
    return use(shared_);
  }

  const Identity& identity() const { return identity_; }
  int port() const { return port_; }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    // An unknown path gets a new route here, which answers 404 and counts its requests like the
    // others.
    Route& route = shared_.routes[request.path];
    ++route.requests;
    ++shared_.requests;
    shared_.latest_headers = request.headers;
    // A copy, since the queued original is popped next and the providers below outlive this call.
    const Reply reply = route.queued.empty() ? route.standing : route.queued.front();
    if (!route.queued.empty()) route.queued.pop_front();

    response.status = reply.code;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    switch (reply.delivery) {
      case Reply::Delivery::Whole:
        return response.set_content(reply.body, kContentType);
      case Reply::Delivery::Hangup:
        // Shuts the socket beneath the TLS session, so no response can reach the client.
        shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        return;
      case Reply::Delivery::Endless:
        return response.set_content_provider(kEndlessBytes, kContentType, [](auto, auto left, auto& sink) {
          static const std::string zeros(kEndlessChunkBytes, '\0');
          // The library calls again with what is left until the gigabyte is sent or a write fails.
          return sink.write(zeros.data(), std::min(left, zeros.size()));
        });
      case Reply::Delivery::CutShort:
      case Reply::Delivery::Stall:
        break;
    }
    response.set_content_provider(reply.body.size(), kContentType,
                                  [this, reply, releases = shared_.releases](auto, auto, auto& sink) {
                                    return SendInHalves(reply, releases, sink);
                                  });
  }

  bool SendInHalves(const Reply& reply, int releases_so_far, httplib::DataSink& sink) {
    const std::size_t half = reply.body.size() / 2;
    // The full size has been announced, so the client knows that bytes are missing. A body of 5
    // bytes goes out as 2 and then 3.
    sink.write(reply.body.data(), half);
    if (reply.delivery == Reply::Delivery::CutShort) return false;
    std::unique_lock lock(mutex_);
    // A reply stalled at count 0 goes on once the count is 1, while one that stalls after that
    // waits for 2.
    changed_.wait(lock, [&] { return shared_.closing || shared_.releases > releases_so_far; });
    if (shared_.closing) return false;
    // A slow client must not hold the mutex, which other requests and the test's own calls need.
    lock.unlock();
    return sink.write(reply.body.data() + half, reply.body.size() - half);
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  Shared shared_;
  Identity identity_;
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

HttpsServer::HttpsServer() : listener_(std::make_unique<Listener>()) {}

HttpsServer::HttpsServer(host::Simulator& phone) : HttpsServer() {
  phone.network().Trust(listener_->identity().CertificatePem());
}

HttpsServer::~HttpsServer() = default;

std::string HttpsServer::Url(const std::string& path) const {
  return fmt::format("https://{}:{}{}", kAddress, listener_->port(), path);
}

void HttpsServer::Serve(const std::string& path, Reply reply) {
  // Replaces only the standing reply: queued ones still go first, and the path's request count
  // goes on.
  listener_->With([&](auto& shared) { shared.routes[path].standing = std::move(reply); });
}

void HttpsServer::ServeOnce(const std::string& path, Reply reply) {
  listener_->With([&](auto& shared) { shared.routes[path].queued.push_back(std::move(reply)); });
}

void HttpsServer::ServeFiles(const std::string& path, const std::string& folder) {
  for (const std::string& name : platform::Files::List(folder)) {
    // The name follows `path` directly, so a folder needs its slash: "/files/" and "a.bin" give
    // "/files/a.bin".
    Serve(path + name, Reply::Ok(platform::Files::Read(folder + "/" + name).value()));
  }
}

void HttpsServer::Stop() { listener_->Stop(); }

void HttpsServer::Release() {
  listener_->With([](auto& shared) { ++shared.releases; });
}

int HttpsServer::requests() const {
  return listener_->With([](auto& shared) { return shared.requests; });
}

int HttpsServer::requests(const std::string& path) const {
  return listener_->With([&](auto& shared) { return shared.routes[path].requests; });
}

std::string HttpsServer::RequestHeader(const std::string& name) const {
  return listener_->With([&](auto& shared) {
    const auto found = shared.latest_headers.find(name);
    return found == shared.latest_headers.end() ? std::string() : found->second;
  });
}

}  // namespace support
