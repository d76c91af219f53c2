/*
 * Runs a bundle load as nested routines that are resumed frame by frame. GetInstruction picks a
 * local read or a download; a download loops over Request, which fetches, and Judge, which turns
 * the outcome into the next step. Success and failure meet in OnLoadDoneReturn, which marks the
 * load done and hands the bundle, or null, to the callbacks. The counter run_ ties the routines
 * together: starting, resetting or disposing raises it, and a routine with an older number must
 * stop before it touches load_operation_. The choice of server is shared between loads, while
 * attempts and errors belong to one.
 */
#include "bundles/load_asset_bundle.h"

#include <limits>
#include <optional>
#include <utility>

#include "bundles/bundles_manager.h"
#include "framework/log/klemo_debug.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/analytics_manager.h"
#include "framework/services/wait_allow_internet.h"
#include "framework/settings/klemo_settings.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "platform/core/maths.h"
#include "platform/core/static.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ports/bundle_cache.h"
#include "platform/ports/bundle_request.h"
#include "platform/ports/device.h"

namespace Klemo::AssetBundles {
namespace {

using SceneManagement::SceneLoaderBase;

constexpr const Utility::LogChannel& kLog = KlemoDebug::AssetBundles;
constexpr int kNotFound = 404;
constexpr float kRetrySeconds = 3;
constexpr float kEditorRetrySeconds = 0.5f;
/// How much longer than the request's own time-out a download may stand still.
constexpr float kStallGraceSeconds = 5;

struct ServerChoice {
  bool alternative = false;
};

/// Notices a download whose progress has stood still for too long.
class StallWatch {
 public:
  explicit StallWatch(float patience_seconds) : patience_seconds_(patience_seconds) {}

  // The first unchanged reading starts the clock, and a changed one stops it until the next
  // unchanged reading. With a patience of 25 seconds, progress that stands still from second 100
  // sets the deadline to 125, and the first call after that returns true. A download that never
  // leaves 0 is caught too, since last_progress_ begins at 0.
  bool HasStalled(float progress) {
    const double now = Time::precise_unscaled_now();
    if (!Approximately(progress, last_progress_)) {
      last_progress_ = progress;
      deadline_ = kNever;
    } else if (deadline_ == kNever) {
      deadline_ = now + patience_seconds_;
    }
    return now > deadline_;
  }

 private:
  static constexpr double kNever = std::numeric_limits<double>::max();

  float patience_seconds_;
  float last_progress_ = 0;
  double deadline_ = kNever;
};

void Report(const std::string& step) {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, LoadAssetBundle::analyticsTable, step);
}

std::string AlternativeStorage() {
  const BundlesSettingsData* settings = BundlesManager::settings();
  return settings ? settings->global_bundle_storage_alernativePath : std::string();
}

void ShowWaitPanel(Ref<WarningPanel>& panel, bool show) {
  if (show && !panel) {
    panel = WarningPanel::Show(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), true, true);
  } else if (!show && panel) {
    std::exchange(panel, nullptr)->HideMessage();
  }
}

}  // namespace

LoadAssetBundle::LoadAssetBundle(std::string address) : LoadableObject(std::move(address)) {}

LoadAssetBundle::~LoadAssetBundle() = default;

bool LoadAssetBundle::isUsingAlternativeServer() { return Static<ServerChoice>::Get().alternative; }

bool LoadAssetBundle::IsEditorOrStandalone() {
  const DeviceFacts& facts = Device::facts();
  return facts.in_editor || facts.platform == RuntimePlatform::MacOS ||
         facts.platform == RuntimePlatform::Windows;
}

LoadAssetBundle& LoadAssetBundle::OnComplete(BundleCallback callback) {
  on_load_done_ += std::move(callback);
  return *this;
}

LoadAssetBundle& LoadAssetBundle::Unsubscribe(const BundleCallback& callback) {
  on_load_done_ -= callback;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetHash(const Hash128& hash) {
  options_.hash = hash;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
  return SetVersion(KlemoSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
  options_.allow_wait_connection = wait;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allowed) {
  options_.allow_update_app_dialogue = allowed;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(bool allowed) {
  return AllowRestartAfterError(allowed ? kDefaultAttempts : 0);
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
  options_.allowed_attempts = attempts;
  return *this;
}

LoadAssetBundle& LoadAssetBundle::MustHold(std::string asset, std::function<bool(AssetBundle&)> holds) {
  options_.requirement = Requirement{std::move(asset), std::move(holds)};
  return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
  BundleCache::ClearAllVersions(bundle_url());
  return *this;
}

LoadAssetBundle& LoadAssetBundle::SetURL(std::string url) {
  SetIdentifier(std::move(url));
  content_length = 0;
  return Reset();
}

// Callbacks and options survive this; the run, the done mark and loadPrepared do not.
LoadAssetBundle& LoadAssetBundle::Reset() {
  AbandonRun();
  SetDone(false);
  loadPrepared = false;
  return *this;
}

bool LoadAssetBundle::IsCached() const { return BundleCache::IsCached(bundle_url(), options_.hash); }

float LoadAssetBundle::progress() const {
  if (isDone()) return 1;
  return load_operation_ ? load_operation_->progress() : 0;
}

SharedBundle LoadAssetBundle::Load() {
  const auto self = weak_from_this().lock();  // a callback may let go of it
  SharedBundle bundle = AssetBundle::FromFile(bundle_url());
  CallLoadDoneEvent(bundle);
  Dispose();
  return bundle;
}

void LoadAssetBundle::CallLoadDoneEvent(SharedBundle bundle) {
  // The list is emptied before it is called, so a callback that subscribes again lands in the new
  // list and is not run in this round.
  std::exchange(on_load_done_, {})(std::move(bundle));
}

void LoadAssetBundle::Dispose() {
  LoadableObject::Dispose();
  AbandonRun();
  on_load_done_.Clear();
}

std::shared_ptr<LoadAssetBundle> LoadAssetBundle::Renew() {
  auto fresh = std::make_shared<LoadAssetBundle>(bundle_url());
  fresh->options_ = options_;
  // Copied ahead of Dispose, which clears the callbacks of this load.
  fresh->on_load_done_ = on_load_done_;
  Dispose();
  return fresh;
}

void LoadAssetBundle::AbandonRun() {
  // The routines of the earlier run now fail their Runs test. They make that test before they use
  // load_operation_, which is null from here on.
  ++run_;
  load_operation_ = nullptr;
  ShowWaitPanel(network_panel_, false);
}

Routine LoadAssetBundle::GetInstruction() {
  const int run = ++run_;
  // A zero hash counts as no version. It has to be replaced before Download looks in the cache,
  // which needs the final hash.
  if (options_.hash.zero()) SetGlobalVersion();
  const Routine work = IsValidURL() ? Download(run) : LoadLocal(run);
  co_yield work;
  // Whoever ends here is marked done, so a run that was replaced waits for its successor.
  while (run != run_ && loadPrepared && !isDone()) co_yield NextFrame();
}

Routine LoadAssetBundle::LoadLocal(int run) {
  kLog.Log("Start Local load: {}", bundle_url());
  if (IsWebAddress(bundle_url())) {
    kLog.Error("Load error: not a valid https address. URL: {}", bundle_url());
    OnLoadDoneReturn(nullptr);
    co_return;
  }
  load_operation_ = BundleRequest::Start(bundle_url());
  while (Runs(run) && !load_operation_->done()) co_yield NextFrame();
  // Tested again because the loop also ends when the run is abandoned, and then there is no
  // operation to ask.
  if (Runs(run)) OnLoadDoneReturn(load_operation_->bundle());
}

Routine LoadAssetBundle::Download(int run) {
  attempts_left_ = options_.allowed_attempts;
  cached_version_ = IsCached();
  kLog.Log("Start Load: {} Cached: {}", bundle_url(), cached_version_);
  if (!cached_version_) {
    co_yield WaitForNetwork(run);
    if (Runs(run)) Report("Started");
  }

  while (Runs(run)) {
    co_yield Request(run);
    if (!Runs(run)) break;
    // Judge works on a reference to the request and may end the load, which drops load_operation_,
    // so this pointer keeps the request alive.
    const std::shared_ptr<BundleRequest> request = std::exchange(load_operation_, nullptr);
    // End needs no branch: the load is done by then, so Runs is false. RequestAtOnce goes straight
    // round the loop.
    const Next next = Judge(*request);
    if (next == Next::RequestLater) {
      co_yield WaitSeconds(Device::facts().in_editor ? kEditorRetrySeconds : kRetrySeconds);
    }
    while (next == Next::WaitForUpdate && Runs(run)) co_yield NextFrame();
  }
}

Routine LoadAssetBundle::WaitForNetwork(int run) {
  kLog.Log("Is Cached: {} Cached: {}", bundle_url(), cached_version_);
  // The wait is given a condition to check, so replacing the run or switching waiting off can end
  // it. Where waiting is not allowed, an offline device ends the load at once with null.
  if (options_.allow_wait_connection) {
    const Routine wait = NetworkReachabilityHandler::WaitAllowLoading(
        [this, run] { return Runs(run) && StillWaitReachable(); }, [this] { return StillShowDialog(); });
    co_yield wait;
  } else if (!Device::online()) {
    kLog.Log("Skip Load: {} Not Reachable network", bundle_url());
    BreakLoad(nullptr);
  }
}

Routine LoadAssetBundle::Request(int run) {
  const auto timeout = static_cast<float>(KlemoSettings::settings().asset_bundle_request_timeout);
  const std::string url = isUsingAlternativeServer() ? AlternativeURL().value_or(bundle_url()) : bundle_url();
  // Kept apart from the options, as SetHash may be called during the download and the cache must
  // then be cleaned by the version that was really asked for.
  requested_hash_ = options_.hash;
  load_operation_ = BundleRequest::Start(url, requested_hash_, timeout);
  stalled_ = false;

  // The watch is 5 seconds more patient than the request's own time-out, so the request has the
  // first chance to give up: a time-out of 20 gives 25.
  StallWatch watch(timeout + kStallGraceSeconds);
  while (Runs(run) && !load_operation_->done()) {
    if (watch.HasStalled(load_operation_->progress())) {
      stalled_ = true;
      load_operation_->Abort();
      break;
    }
    if (!cached_version_) {
      if (content_length == 0) {
        content_length =
            ParseNumber<std::int64_t>(load_operation_->ResponseHeader("Content-Length")).value_or(0);
      }
      HandleNotReachableMessage();
    }
    co_yield NextFrame();
  }
}

// The order decides. A stall comes first because the request was aborted and its result says
// nothing more, and a 404 comes before the change of server, so a missing bundle does not move the
// downloads to the other storage. The change itself costs no attempt and is followed by a request
// at once.
LoadAssetBundle::Next LoadAssetBundle::Judge(const BundleRequest& request) {
  if (stalled_) return OnError("Timeout");
  if (request.response_code() == kNotFound) return OnNotFound(request);
  if (request.result() == HttpResult::Success || request.cut_short()) return OnDownloaded(request);
  if (AlternativeURL() && !isUsingAlternativeServer()) {
    UseAlternativeServer();
    return Next::RequestAtOnce;
  }
  return OnError(fmt::format("{}|Code:{}", request.error(), request.response_code()));
}

LoadAssetBundle::Next LoadAssetBundle::OnNotFound(const BundleRequest& request) {
  // Where no update is to be offered, a missing bundle is a plain failure. Otherwise the load is
  // not marked done, and Download idles until it is reset or disposed of.
  if (!options_.allow_update_app_dialogue || IsEditorOrStandalone()) {
    BreakLoad(nullptr);
    return Next::End;
  }
  ServiceMessage::Hide(0);
  Report("Not found " + request.url());
  WarningPanel::ShowUpdateApplication();
  return Next::WaitForUpdate;
}

// The cache never holds a part of a bundle, so the versions that it does hold stay: they may be all that the
// player has while the server is away.
LoadAssetBundle::Next LoadAssetBundle::OnCutShort(const BundleRequest& request) {
  Report("Not fully downloaded");
  kLog.Log("Bundle was loaded not fully: {}:{}/{}", request.url(), request.downloaded_bytes(),
           content_length);
  if (attempts_left_ <= 0) kLog.Error("Load error: Not fully downloaded. URL: {}", bundle_url());
  return SpendAttempt() ? Next::RequestAtOnce : Next::End;
}

LoadAssetBundle::Next LoadAssetBundle::OnDownloaded(const BundleRequest& request) {
  kLog.Log("Complete: {} Cached: {}", request.url(), cached_version_);
  if (request.cut_short()) return OnCutShort(request);
  if (!request.bundle()) return OnError(fmt::format("Bundle is Null|Code:{}", request.response_code()));
  const auto& requirement = options_.requirement;
  if (requirement && !requirement->holds(*request.bundle())) return OnIncomplete(request);
  if (!cached_version_) {
    Report("Done");
    // Other versions go only after the new bundle has passed the checks above, so a failed
    // download does not cost the player the old copy.
    PathInfo::ClearOtherCachedVersions(bundle_url(), requested_hash_);
  }
  BreakLoad(request.bundle());
  return Next::End;
}

LoadAssetBundle::Next LoadAssetBundle::OnIncomplete(const BundleRequest& request) {
  const std::string& asset = options_.requirement->asset;
  BundleCache::ClearVersion(bundle_url(), requested_hash_);  // a download enters the cache as it comes
  // A download that lacks the asset goes through OnError and costs attempts, which bounds the
  // loop. Dropping a cached copy costs none.
  if (!request.from_cache())
    return OnError(fmt::format("Bundle lacks {}|Code:{}", asset, request.response_code()));
  kLog.Warning("The cached bundle {} lacks {}, so it is dropped and downloaded again",
               BundleNameOf(bundle_url()), asset);
  // From here it counts as a fresh download, so the size is read, the network panel can show and
  // OnDownloaded clears the other versions.
  cached_version_ = false;
  return Next::RequestAtOnce;
}

LoadAssetBundle::Next LoadAssetBundle::OnError(const std::string& message) {
  if (IsBreakOnError(message)) return Next::End;
  // Where nobody waits for the network, each failure costs two attempts.
  const bool impatient = !options_.allow_wait_connection || IsEditorOrStandalone();
  // The second call passes the message just stored, so it spends an attempt without a second
  // report. With 3 attempts allowed, an impatient load ends at its second failure, a patient one
  // at its fourth.
  return impatient && IsBreakOnError(last_error_) ? Next::End : Next::RequestLater;
}

// The message comes by value because OnError passes last_error_ itself, which is written below.
bool LoadAssetBundle::IsBreakOnError(std::string error_message) {
  if (error_message.empty()) error_message = "Skip on lost connection";
  kLog.Error("Load error: {}. URL: {}", error_message, bundle_url());
  if (error_message != last_error_) Report(error_message);
  if (!SpendAttempt()) return true;
  last_error_ = std::move(error_message);
  return false;
}

bool LoadAssetBundle::SpendAttempt() {
  if (attempts_left_ <= 0) {
    BreakLoad(nullptr);
    return false;
  }
  // The count goes down inside this call, so the line is more than a message and must stay.
  kLog.Log("Attempts left:{}", --attempts_left_);
  return true;
}

void LoadAssetBundle::UseAlternativeServer() {
  Static<ServerChoice>::Get().alternative = true;
  kLog.Error("Change server from: {} to: {}", KlemoSettings::settings().global_bundle_storage_path,
             AlternativeStorage());
  Report("Change server");
}

std::optional<std::string> LoadAssetBundle::AlternativeURL() const {
  const std::string& storage = KlemoSettings::settings().global_bundle_storage_path;
  const std::string alternative = AlternativeStorage();
  // If either is empty there is no second server, and Judge treats the failure as an error.
  // Otherwise the storage part is swapped: with storages named main and spare, main/voices becomes
  // spare/voices.
  if (storage.empty() || alternative.empty()) return std::nullopt;
  return ReplaceAll(bundle_url(), storage, alternative);
}

bool LoadAssetBundle::StillShowDialog() const {
  return loadMode == LoadMode::modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

void LoadAssetBundle::HandleNotReachableMessage() {
  if (last_error_.empty())
    ShowWaitPanel(network_panel_, SceneLoaderBase::IsLoadingLevel() && !Device::online());
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) { ShowWaitPanel(server_panel_, isShow); }

// Ends a download in success as well as in failure. The messages are taken down first, so they are
// gone when the callbacks run.
void LoadAssetBundle::BreakLoad(SharedBundle result) {
  ServiceMessage::Hide(0);
  ShowWaitPanel(network_panel_, false);
  OnLoadDoneReturn(std::move(result));
}

void LoadAssetBundle::OnLoadDoneReturn(SharedBundle bundle) {
  // Done first, so that a callback that asks for another try is not taken for a second start of this one.
  SetDone(true);
  load_operation_ = nullptr;
  if (bundle && on_load_done_.empty()) {
    kLog.Error(
        "Load '{}' bundle has no receiver for OnComplete callback. Is left in memory permanently. "
        "It is strongly recommended to manage the downloaded AssetBundles for free resources.",
        bundle->name());
  }
  CallLoadDoneEvent(std::move(bundle));
}

}  // namespace Klemo::AssetBundles
