#pragma once

#include <array>
#include <string>

#include "ads/ads_manager.h"
#include "framework/ui/canvas_constructor.h"

namespace Klemo::ADS {

/// The advert page of the developer menu, on which every kind can be tried by hand. While it is open,
/// interstitials need no interval.
class HiddenMenuAdsExtension final : public CanvasConstructor {
 public:
  /// Adds the page, a line of facts and the debug toggle to the menu.
  static void Register();

 private:
  /// The status lines of one kind.
  struct AdFormat : Object {
    void RefreshLastNetwork();

    void OnLoaded() { adReadyInfo->text = "Ready"; }
    void OnFailedToLoad(const AdError& error) { adReadyInfo->text = "Failed: " + error.message; }
    void OnShown();
    void OnImpression(const AdImpression& impression);
    void OnFailedToShow(const std::string& error) { adStatus->text = "Show failed: " + error; }
    void OnClicked() { adStatus->text = "Clicked"; }
    void OnCompleted();
    void OnClosed();

    AdKind type = AdKind::Banner;
    bool completeCalled = false;
    Ref<Text> adStatus;
    Ref<Text> adReadyInfo;
    Ref<InputField> lastAdNetwork;
  };

  static void AddAdsInfo(std::string& text);
  static void AddDebugModeToggle(Node& parent);
  static float OnCreateMenu(Node& parent, float contentHeight);
  static void OnClosedMenu();

  HiddenMenuAdsExtension(Node& content, float height);

  AdFormat& format(AdKind type) { return ad_formats_[static_cast<int>(type)]; }
  /// A rectangle below all that has been added.
  Placement NextLine(float height);
  Node& AddRow();
  void AddScope(AdKind type);
  void AddShowControl(Node& row, AdKind type);
  void AddBannerControls(Node& row);
  void AddDebuggerButtons(Node& row);
  void FollowBanner();
  void FollowFullscreen(AdFormat& lines, AdEvents& events, SafeEvent<>& shown, SafeEvent<>& closed);

  void ShowInterstitial();
  void OnInterstitialDone();
  void SwitchBannerSide(ChangeToggle&, bool bottom);
  void AlignBanner(BannerPosition at_top);
  void RefreshParentViewForBannerPosition(bool onBot);

  Ref<Node> content_;
  float height_;
  Ref<MediationManager> ad_manager_;
  Ref<Toggle> banner_down_toggle_;
  std::array<AdFormat, 3> ad_formats_;
};

}  // namespace Klemo::ADS
