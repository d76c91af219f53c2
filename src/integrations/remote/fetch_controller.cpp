/*
 * Runs the remote fetch as a chain of callbacks: Init seeds the store, the dependency check leads
 * to the fetch, the fetch to the activation, and Activated fills the store, reports the values and
 * raises OnRemoteLoadingDone. Callbacks from the ports pass through OnMain, so the steps that
 * touch the store and the members run on the main thread. A check that ends with an error is
 * repeated once after a pause.
 */
#include "integrations/remote/fetch_controller.h"

#include "integrations/analytics/product_reporter.h"
#include "platform/core/json.h"
#include "platform/ports/device.h"

namespace Game::Scripts::FirebaseRemote {
namespace {

using Reporter = AppMetrica::AnalyticsManager;

constexpr float kRetrySeconds = 100;
constexpr std::string_view kLogPlace = "FBRemote";

struct Loading {
  Event<> done;
};

/// A callback that any thread may call, and that goes on with `action` on the main one.
template <class... Args>
auto OnMain(Action<const Args&...> action) {
  // The port is looked up now, not on the thread that calls back. The arguments are copied into
  // the bound call, since the caller's references may be gone when the action runs.
  return [service = &GetPort<AnalyticsPort>(), action = std::move(action)](const Args&... args) {
    service->ContinueOnMainThread(std::bind_front(action, args...));
  };
}

}  // namespace

EnumNames<FBRController::StateFBR> NamesOf(FBRController::StateFBR) {
  using enum FBRController::StateFBR;
  // SentEventStateFBR sends these texts to analytics, so changing one splits the data.
  static constexpr EnumName<FBRController::StateFBR> kNames[] = {
      {Default, "Default"}, {Disable, "Disable"}, {Enable, "Enable"}, {Wrong, "Wrong"}};
  return kNames;
}

EnumNames<FBRController::FBRType> NamesOf(FBRController::FBRType) {
  using enum FBRController::FBRType;
  static constexpr EnumName<FBRController::FBRType> kNames[] = {
      {RemoteConfig, "RemoteConfig"},
      {Received_remote, "Received_remote"},
      {Received_remote_first_launch, "Received_remote_first_launch"}};
  return kNames;
}

Event<>& FBRController::OnRemoteLoadingDone() { return Static<Loading>::Get().done; }

void FBRController::OnWake() {
  // Only the editor fills in a missing reference. Elsewhere it must be set beforehand, because
  // Init uses it without a test.
  if (!fBRemoteConfig && Device::facts().in_editor) fBRemoteConfig = node().GetInChildren<FBRemoteConfig>();
}

void FBRController::Init() {
  // Seeding comes first: even a failed check reads AppMetEnabled from the store.
  fBRemoteConfig->SetDefaultConfig();
  CheckDependencies();
}

void FBRController::CheckDependencies() {
  GetPort<AnalyticsPort>().CheckAndFixDependencies(
      OnMain<DependencyCheck>(Action<const DependencyCheck&>(this, &FBRController::DependenciesChecked)));
}

void FBRController::DependenciesChecked(const DependencyCheck& check) {
  Log::Info("<color=cyan> FBRemote: Initialization FBRemote</color>");
  if (!check.error.empty()) return CheckFailed(check.error);
  // Unlike an error, a status other than available ends the chain here, with no second try, no
  // state event and no OnRemoteLoadingDone.
  if (check.status != DependencyCheck::kAvailable) {
    return Log::Exception(std::runtime_error("The status of the dependencies is " + check.status), kLogPlace);
  }
  Log::Info("<color=cyan>FBRemote: intitialized successfully!</color>");
  Log::Info("FBRemote: IMMEDIATE REFRESH INTERVAL = 0.");
  GetPort<RemoteValuesPort>().Fetch(std::chrono::seconds(0),
                                    OnMain(Action<>(this, &FBRController::FetchComplete)));
}

void FBRController::CheckFailed(const std::string& error) {
  // The exchange spends the only retry: the first failure finds true and schedules another check,
  // the second finds false and reports the state from the seeded or cached value.
  if (std::exchange(_isFirstTry, false)) {
    StartRoutine(CheckAgainLater());
  } else {
    SentEventStateFBR(FBRemoteConfig::GetValue(ConfigKey::AppMetEnabled));
  }
  FBRemoteConfig::DebugLogShow();
  Log::Exception(std::runtime_error("Could not resolve all Firebase dependencies: " + error), kLogPlace);
}

Routine FBRController::CheckAgainLater() {
  co_yield WaitSeconds(kRetrySeconds);
  CheckDependencies();
}

void FBRController::FetchComplete() {
  auto& remote = GetPort<RemoteValuesPort>();
  const FetchStatus status = remote.last_fetch_status();
  if (status == FetchStatus::Pending) Log::Error("Retrieval hasn't finished.");
  if (status != FetchStatus::Success) {
    Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}",
               status == FetchStatus::Pending ? "Pending" : "Failure");
  }
  // Activation follows a failed fetch as well, so listeners still hear that loading is over, and
  // the store is refreshed from whatever values the port has.
  remote.Activate(OnMain(Action<>(this, &FBRController::Activated)));
}

void FBRController::Activated() {
  // The order matters. The report reads both this member and the refreshed AppMetEnabled, and
  // whoever listens to the last event must find the store filled.
  _remoteConfigValue = GetPort<RemoteValuesPort>().AllValues();
  for (const auto& [key, value] : _remoteConfigValue) Log::Info("{} {}", key, value);
  FBRemoteConfig::RefreshRemoteConfig(_remoteConfigValue);
  SentEventStateFBR(FBRemoteConfig::GetValue(ConfigKey::AppMetEnabled));
  FBRemoteConfig::DebugLogShow();
  OnRemoteLoadingDone()();
}

void FBRController::SentEventStateFBR(int value) const {
  // 2 gives Enable, while 3 and kMissing, which is -1, both give Wrong. The range test comes
  // before the cast, so no other number becomes a state.
  const StateFBR state =
      value >= 0 && value < static_cast<int>(StateFBR::Wrong) ? StateFBR(value) : StateFBR::Wrong;
  const std::string event = NameOf(Reporter::SessionCount() == 1 ? FBRType::Received_remote_first_launch
                                                                 : FBRType::Received_remote);
  if (state == StateFBR::Disable || state == StateFBR::Enable) {
    return Reporter::ReportEvent(event, _remoteConfigValue);
  }
  // For Default and Wrong each value is an event of its own, with the state's name nested under
  // its key. Without fetched values, nothing is sent.
  for (const auto& [key, text] : _remoteConfigValue) {
    Reporter::ReportEvent(event, Reporter::Nested({key, NameOf(state)}, text));
  }
}

}  // namespace Game::Scripts::FirebaseRemote
