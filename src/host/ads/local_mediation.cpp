/*
 * Runs an advert mediation inside the process, with one Manager for each index that has been
 * started. Start and Show merely queue work; Poll, meant to run once per frame, reports finished
 * starts, answers requests, restocks the full-screen adverts and then updates the banners. The
 * managers share the script, the open card and the interstitial interval through LocalMediation,
 * so a card opened by one manager blocks the others too.
 */
#include "host/ads/local_mediation.h"

#include <algorithm>

#include "host/ads/placeholder_banner.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"

namespace host {

using namespace platform;

namespace {

constexpr char kWhere[] = "Local mediation";

/// Tells when the application comes back from the background.
class ReturnWatcher final : public Component {
 public:
  Action<> on_return;

 private:
  void OnApplicationPause(bool paused) override {
    if (!paused) on_return();
  }
};

}  // namespace

/// Finishes its start, and answers a request to show, in the frame that follows.
class LocalMediation::Manager final : public MediationManager {
 public:
  // The supplies hold a reference to the script, so a test can change it while the manager runs.
  Manager(LocalMediation& mediation, std::string id, std::set<AdKind> enabled)
      : mediation_(mediation),
        id_(std::move(id)),
        enabled_(std::move(enabled)),
        interstitials_(AdKind::Interstitial, interstitial, mediation.script),
        rewards_(AdKind::Rewarded, rewarded, mediation.script) {}

  bool IsReady(AdKind kind) const override {
    if (!enabled_.contains(kind)) return false;
    // One ready banner of any size is enough.
    if (kind == AdKind::Banner) return AnyBanner(&PlaceholderBanner::ready);
    return kind == AdKind::Rewarded ? rewards_.loaded()
                                    : interstitials_.loaded() && mediation_.interval_passed();
  }

  void Show(AdKind kind) override {
    if (kind != AdKind::Banner) requests_.push_back(kind);
  }

  void SetEnabled(AdKind kind, bool enabled) override {
    if (enabled) {
      enabled_.insert(kind);
    } else {
      enabled_.erase(kind);
    }
  }

  void SetReturnAdsEnabled(bool enabled) override {
    // The old watcher goes first, so that enabling twice does not leave two of them, each opening
    // an advert.
    if (watcher_) Destroy(std::exchange(watcher_, nullptr));
    if (!enabled) return;
    watcher_ = Node::Create("ReturnAdverts");
    watcher_->MakePersistent();
    watcher_->Add<ReturnWatcher>().on_return = {this, &Manager::GreetReturn};
  }

  BannerView& Banner(BannerSize size) override {
    // A size that was asked for before gives the same banner again. The map never moves its
    // entries, so the reference stays valid when other sizes are added.
    return banners_.try_emplace(size, size, id_, mediation_.script).first->second;
  }

  void OpenDebugger() override {
    for (const AdKind kind : mediation_.preset.kinds) {
      const char* state = !enabled_.contains(kind) ? "off" : IsReady(kind) ? "ready" : "not ready";
      Log::Info("{} \"{}\": {} is {}", kWhere, id_, NameOf(kind), state);
    }
  }

  void ReportStartTo(const Event<const MediationReport&>& listeners) {
    // Listeners that come before the first Poll wait for it; later ones are told at once, within
    // Start.
    started_ ? Report(listeners) : waiting_.push_back(listeners);
  }

  void Poll() {
    started_ = true;
    // Both lists are emptied before they are walked, so a callback may add to them. A Show from a
    // start listener is still answered in this Poll, while one from an advert's event waits for
    // the next.
    for (const auto& listeners : std::exchange(waiting_, {})) Report(listeners);
    for (const AdKind kind : std::exchange(requests_, {})) Present(kind);
    // Loading stands still while a card is open, so the countdown to the next advert goes on only
    // after it closes.
    if (!mediation_.card()) Restock();
    for (auto& [size, banner] : banners_) banner.Poll(enabled_.contains(AdKind::Banner));
  }

  bool AnyBanner(bool (PlaceholderBanner::*test)() const) const {
    return std::ranges::any_of(banners_, [test](const auto& entry) { return (entry.second.*test)(); });
  }

 private:
  // Anything but Rewarded counts as an interstitial here; Show keeps banners out of the queue.
  AdEvents& EventsOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
  AdvertSupply& SupplyOf(AdKind kind) { return kind == AdKind::Rewarded ? rewards_ : interstitials_; }

  void Report(const Event<const MediationReport&>& listeners) {
    const MediationReport report{
        .error = {}, .manager = this, .country_code = "ZZ", .consent_status = mediation_.settings.consent};
    Guarded(kWhere, [&] { listeners(report); });
  }

  void Restock() {
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
      if (enabled_.contains(kind)) SupplyOf(kind).Poll();
    }
  }

  void Present(AdKind kind) {
    AdEvents& events = EventsOf(kind);
    // These two refusals come before Take, so the advert stays in stock. Of two requests in one
    // Poll, the second fails here if the first has opened a card.
    if (mediation_.card()) return events.show_failed("Another advert is showing");
    if (!IsReady(kind)) return events.show_failed("Not ready");
    SupplyOf(kind).Take();
    // The scripted failure works once, and comes after Take: the advert is used up, and a new one
    // has to load.
    if (const auto failure = std::exchange(mediation_.script.show_failure, std::nullopt)) {
      return events.show_failed(*failure);
    }
    PlaceholderCard& card = OpenCard(kind);
    card.on_clicked += {this, [&events] { events.clicked(); }};
    card.on_closed += {this, [kind, &events](bool watched) {
                         // The reward is announced before the closing, and not at all if the card
                         // was closed early.
                         if (kind == AdKind::Rewarded && watched) Guarded(kWhere, events.completed);
                         events.closed();
                       }};
    events.shown();
    SupplyOf(kind).ReportImpression(id_);
  }

  PlaceholderCard& OpenCard(AdKind kind) {
    PlaceholderCard& card = PlaceholderCard::Open(kind);
    mediation_.card_ = card;
    if (kind == AdKind::Interstitial) {
      // The interval runs from the closing of the advert, not from its opening, and adverts on
      // return restart it as well.
      card.on_closed += {this, [this](bool) { mediation_.RestartInterstitialInterval(); }};
    }
    return card;
  }

  /// The game did not ask for this one, so it hears nothing of it.
  void GreetReturn() {
    // A request that is still waiting goes first; otherwise this advert would take its stock and
    // make it fail.
    if (mediation_.card() || !requests_.empty() || !IsReady(AdKind::Interstitial)) return;
    interstitials_.Take();
    OpenCard(AdKind::Interstitial);
  }

  LocalMediation& mediation_;
  std::string id_;
  std::set<AdKind> enabled_;
  AdvertSupply interstitials_;
  AdvertSupply rewards_;
  std::map<BannerSize, PlaceholderBanner> banners_;
  bool started_ = false;
  std::vector<Event<const MediationReport&>> waiting_;
  std::vector<AdKind> requests_;
  Ref<Node> watcher_;
};

LocalMediation::LocalMediation() {
  preset = {.version = "1.0",
            .manager_ids = {"main"},
            .kinds = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded},
            .banner_size = BannerSize::AdaptiveBanner};
  settings.audience = AdAudience::Children;
  settings.interstitial_interval = kInterstitialIntervalSeconds;
}

LocalMediation::~LocalMediation() = default;

MediationManager& LocalMediation::Start(const MediationSetup& setup) {
  // Unlike show_failure this is not cleared, so every Start throws until the script is changed.
  if (script.start_failure) std::rethrow_exception(script.start_failure);
  const std::string& id = preset.manager_ids.at(setup.manager_index);
  std::unique_ptr<Manager>& manager = managers_[setup.manager_index];
  // A second Start with the same index gets the running manager, and its enabled_kinds are
  // ignored. An index beyond the preset's ids has already thrown in at().
  if (!manager) manager = std::make_unique<Manager>(*this, id, setup.enabled_kinds);
  manager->ReportStartTo(setup.on_finished);
  return *manager;
}

void LocalMediation::RestartInterstitialInterval() { interval_began_ = Time::precise_unscaled_now(); }

void LocalMediation::ValidateIntegration() {
  Log::Info("{} {}: {} of {} managers started, {}", kWhere, preset.version, managers_.size(),
            preset.manager_ids.size(), Device::online() ? "online" : "offline, so there is no fill");
}

void LocalMediation::Poll() {
  for (const auto& entry : managers_) Guarded(kWhere, [&entry] { entry.second->Poll(); });
}

bool LocalMediation::banner_on_screen() const {
  return std::ranges::any_of(
      managers_, [](const auto& entry) { return entry.second->AnyBanner(&PlaceholderBanner::on_screen); });
}

bool LocalMediation::interval_passed() const {
  // Without a start time there is nothing to wait for, so the first interstitial may come at once.
  // With the interval at 45, one closed at 100 s allows the next from 145 s on.
  return !interval_began_ ||
         Time::precise_unscaled_now() - *interval_began_ >= settings.interstitial_interval;
}

}  // namespace host
