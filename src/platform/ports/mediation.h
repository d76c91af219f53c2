#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/core/ref.h"
#include "platform/ports/port.h"

namespace platform {

enum class AdKind { Banner, Interstitial, Rewarded };

enum class BannerPosition {
  TopCenter,
  TopLeft,
  TopRight,
  BottomCenter,
  BottomLeft,
  BottomRight,
  MiddleCenter,
  MiddleLeft,
  MiddleRight,
  Undefined,
};

enum class BannerSize {
  NotChosen,
  Banner,
  AdaptiveBanner,
  SmartBanner,
  Leaderboard,
  MediumRectangle,
  AdaptiveFullWidth,
  ThinBanner,
};

enum class AdAudience { Mixed, Children, NotChildren };
enum class AdConsent { Undefined, Accepted, Denied };

std::string_view NameOf(AdKind kind);
std::string_view NameOf(BannerPosition position);
std::string_view NameOf(AdAudience audience);
std::string_view NameOf(AdConsent consent);

struct AdError {
  /// No network had an advert to give.
  static constexpr int kNoFill = 3;

  int code = 0;
  std::string message;
};

/// One advert that was seen.
struct AdImpression {
  AdKind kind = AdKind::Banner;
  std::string network;
  /// May be empty.
  std::string creative_id;
  std::string unit_id;
  /// US dollars for a thousand such impressions.
  double cpm = 0;
};

/// What happens to the adverts of one kind. All of it is reported on the main thread.
struct AdEvents {
  Event<> loaded;
  Event<const AdError&> load_failed;
  Event<const AdImpression&> impression;
  Event<> clicked;

  // Full-screen adverts only. A show ends in either `show_failed` or `closed`.
  Event<> shown;
  Event<const std::string&> show_failed;
  /// A rewarded advert was watched to its end. It comes before `closed`.
  Event<> completed;
  Event<> closed;
};

/// A strip of advertising above all that the game draws.
class BannerView : public Object {
 public:
  virtual bool ready() const = 0;
  virtual BannerPosition position() const = 0;
  virtual void SetPosition(BannerPosition position) = 0;
  /// It is on the screen while it is both active and ready.
  virtual void SetActive(bool active) = 0;
  /// In screen pixels.
  virtual Rect rect() const = 0;

  AdEvents events;
};

/// Keeps one advert of each enabled kind loaded, and shows them on request.
class MediationManager : public Object {
 public:
  /// An interstitial is not ready until the interval has passed.
  virtual bool IsReady(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;
  virtual void SetEnabled(AdKind kind, bool enabled) = 0;
  /// Whether an advert greets the player who comes back from the background.
  virtual void SetReturnAdsEnabled(bool enabled) = 0;
  /// There is one view for each size, made when it is first asked for.
  virtual BannerView& Banner(BannerSize size) = 0;
  virtual void OpenDebugger() = 0;

  AdEvents interstitial;
  AdEvents rewarded;
};

/// How the start of a manager went.
struct MediationReport {
  /// Empty if all went well.
  std::string error;
  Ref<MediationManager> manager;
  std::string country_code;
  bool consent_required = false;
  AdConsent consent_status = AdConsent::Undefined;
};

/// What a manager is started with.
struct MediationSetup {
  /// Into the preset's `manager_ids`.
  int manager_index = 0;
  std::set<AdKind> enabled_kinds{};
  /// Passed on to the advert networks.
  std::map<std::string, std::string> extras{};
  Event<const MediationReport&> on_finished{};
};

/// How the mediation was configured for this build.
struct MediationPreset {
  std::string version;
  std::vector<std::string> manager_ids;
  std::set<AdKind> kinds;
  BannerSize banner_size = BannerSize::NotChosen;
};

/// What may be changed at any time, for all managers.
struct MediationSettings {
  bool debug_mode = false;
  bool muted = false;
  /// An interstitial may stand in for a video that pays less.
  bool interstitial_for_cheaper_video = false;
  AdAudience audience = AdAudience::Mixed;
  AdConsent consent = AdConsent::Undefined;
  /// Seconds from one interstitial to the next.
  int interstitial_interval = 0;
  /// Seconds on the screen before a banner gives way to the next.
  int banner_refresh_interval = 30;
};

class MediationNotSupported : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The advert networks, behind one service that chooses among them.
class MediationPort : public Port {
 public:
  /// Starts a manager, which lives as long as the port. One that runs already keeps its setup, and only
  /// reports to `on_finished`: at once, if its start is over. May throw `MediationNotSupported`.
  virtual MediationManager& Start(const MediationSetup& setup) = 0;
  /// No interstitial is ready until the whole interval has passed again.
  virtual void RestartInterstitialInterval() = 0;
  /// Checks the preset and the networks, and reports in the log.
  virtual void ValidateIntegration() = 0;

  MediationPreset preset;
  MediationSettings settings;
};

inline MediationPort& Mediation() { return GetPort<MediationPort>(); }

}  // namespace platform
