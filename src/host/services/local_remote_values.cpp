/*
 * Fetches a JSON object of settings from a file or over https, and keeps the fetched values apart
 * from the active ones until Activate copies them over. A fetch begins on the main thread, while
 * its result is parsed and saved in work posted to the worker. The mutex guards both sets of
 * values, the fetch time and the status; the request and the waiting callbacks are left to the
 * main thread and need no lock.
 */
#include "host/services/local_remote_values.h"

#include "host/services/local_settings.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/ports/device.h"

namespace host {

using namespace platform;

namespace {

constexpr float kTimeoutSeconds = 30;
/// A handful of switches take under a kilobyte.
constexpr std::size_t kMaxBytes = 1 << 20;

// A text is stored without its quotes and anything else as its JSON, so "on" becomes on and true
// becomes true. What is not an object yields no values.
RemoteValues ValuesOf(const Json& object) {
  RemoteValues values;
  if (!object.is_object()) return values;
  for (const auto& [key, value] : object.items()) {
    values[key] = value.is_string() ? value.get<std::string>() : WriteJson(value);
  }
  return values;
}

std::optional<Json> ParseObject(const std::optional<std::string>& text, std::string_view what) {
  std::optional<Json> json = ParseJson(text.value_or(""), kMaxBytes, what);
  return json && json->is_object() ? json : std::nullopt;
}

}  // namespace

LocalRemoteValues::LocalRemoteValues(const ServiceConditions& conditions, ServiceWorker& worker)
    : conditions_(conditions), worker_(worker), path_(Device::facts().data_folder + "/" + kFile) {
  Restore();
}

void LocalRemoteValues::Fetch(std::chrono::seconds cache_age, std::function<void()> done) {
  worker_.PostToMainThread(std::bind_front(&LocalRemoteValues::BeginFetch, this, cache_age, std::move(done)));
}

void LocalRemoteValues::Activate(std::function<void()> done) {
  worker_.Post([this, done = std::move(done)] {
    // The lock ends with this if statement, so `done` runs without it and may call AllValues,
    // which takes the same mutex. Nothing is written when the values are already active.
    if (const std::lock_guard lock(mutex_); activated_ != fetched_) {
      activated_ = fetched_;
      Store();
    }
    done();
  });
}

FetchStatus LocalRemoteValues::last_fetch_status() const {
  const std::lock_guard lock(mutex_);
  return status_;
}

RemoteValues LocalRemoteValues::AllValues() const {
  const std::lock_guard lock(mutex_);
  return activated_;
}

void LocalRemoteValues::BeginFetch(std::chrono::seconds cache_age, std::function<void()> done) {
  // Values that are fresh enough leave the status as it was.
  if (IsFresh(cache_age)) return worker_.Post(std::move(done));
  waiting_.push_back(std::move(done));
  // The first to wait starts the fetch; those who join before it ends share its result.
  if (waiting_.size() > 1) return;

  const std::string source = LocalSettings::Load().remote_config_source;
  if (conditions_.fetch_fails || !Device::online()) return FinishFetch(std::nullopt);
  if (source.starts_with("https://")) return Download(source);
  // A path that starts with a slash is used as it is, any other is looked up in the shipped
  // folder.
  FinishFetch(Files::Read(source.starts_with('/') ? source : Device::facts().shipped_folder + "/" + source));
}

bool LocalRemoteValues::IsFresh(std::chrono::seconds cache_age) const {
  const std::lock_guard lock(mutex_);
  const TimeSpan age = Device::UtcNow() - fetched_at_;
  // A fetch time in the future, as after the clock was set back, counts as stale. With a cache age
  // of 60 seconds, 59 is fresh and 60 is not; a cache age of zero always fetches.
  return age >= TimeSpan::zero() && age < cache_age;
}

void LocalRemoteValues::Download(const std::string& address) {
  request_ = HttpRequest::Get(address, {.timeout_seconds = kTimeoutSeconds, .headers = {}});
  request_->on_done += {this, [this] {
                          const bool whole = request_->result() == HttpResult::Success;
                          FinishFetch(whole ? std::optional(request_->body()) : std::nullopt);
                        }};
}

void LocalRemoteValues::FinishFetch(std::optional<std::string> text) {
  // Posted ahead of the callbacks so that they find the new status and values, which relies on the
  // worker keeping that order.
  worker_.Post(std::bind_front(&LocalRemoteValues::Accept, this, std::move(text), Device::UtcNow()));
  // The list is emptied before any callback is posted, so the next Fetch starts afresh.
  for (auto& done : std::exchange(waiting_, {})) worker_.Post(std::move(done));
}

void LocalRemoteValues::Accept(const std::optional<std::string>& text, DateTime now) {
  const std::optional<Json> object = ParseObject(text, "the remote configuration");
  const std::lock_guard lock(mutex_);
  status_ = object ? FetchStatus::Success : FetchStatus::Failure;
  // A failure changes only the status; the earlier values and their time stay.
  if (!object) return;
  fetched_ = ValuesOf(*object);
  fetched_at_ = now;
  Store();
}

// Called from the constructor alone, so it takes no lock. The status stays Pending even when
// values are found.
void LocalRemoteValues::Restore() {
  const std::optional<std::string> text = Files::Read(path_);
  if (!text) return;  // nothing fetched yet
  std::optional<Json> stored = ParseObject(text, path_);
  if (!stored)
    return Log::Warning("The remote values kept in {} cannot be read, and are fetched again", path_);
  fetched_ = ValuesOf((*stored)["fetched"]);
  activated_ = ValuesOf((*stored)["activated"]);
  // Going through ValuesOf turns a time of the wrong JSON type into text that may fail to parse,
  // instead of throwing.
  fetched_at_ = DateTime::Parse(ValuesOf(*stored)["fetched_at"]).value_or(DateTime());
}

void LocalRemoteValues::Store() const {
  const Json stored = {
      {"fetched_at", fetched_at_.ToString()}, {"fetched", fetched_}, {"activated", activated_}};
  // A failed write costs only the copy on disk; the values in memory stay in use.
  if (!Files::Write(path_, WriteJson(stored))) Log::Warning("Remote values cannot be kept in {}", path_);
}

}  // namespace host
