/*
 * Adds a page to the hidden menu that shows and drives the adverts. Opening it sets the
 * interstitial interval to 0 and builds the page from top to bottom, with height_ as the running
 * position; closing it puts the interval back and returns the banner to the scene's rules. The
 * buttons go through AdsManager, and the status lines are fed by events from AdsManager and the
 * mediation. What must outlast the page is kept in a static OpenPage, since the menu calls static
 * functions.
 */
#include "ads/hidden_menu_ads_extension.h"

#include <memory>
#include <optional>

#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/devmenu/window_holder.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/delayed_call_handler.h"

namespace Klemo::ADS {
namespace {

using Page = HiddenMenuAdsExtension;

constexpr int kInfoPriority = 100;
constexpr int kPagePriority = -100;

constexpr float kRowHeight = 75;
constexpr float kTextHeight = 32;
constexpr float kScopeGap = 10;
constexpr float kStatusFontSize = 22;
constexpr Color kFieldColor{0.745f, 0.784f, 0.784f};
/// The share of the screen's height that the menu leaves to the banner.
constexpr float kBannerRoom = 0.17f;
constexpr float kBannerRulesDelaySeconds = 1;

/// From a position at the top to the matching one at the bottom.
constexpr int kSideStep = 3;

struct OpenPage {
  Ref<Page> instance;
  /// The interval to go back to. It is set from the opening until the close.
  std::optional<int> interstitial_interval;
};

// Counts on the three top positions being listed before the bottom ones; the same order lets
// Shifted move TopLeft to BottomLeft by adding 3.
bool IsAtBottom(BannerPosition position) { return position >= BannerPosition::BottomCenter; }
BannerPosition Shifted(BannerPosition position, int steps) {
  return BannerPosition(static_cast<int>(position) + steps);
}

/// Takes an equal share of the row, whatever it says.
Text& AddStatusLine(Node& row) {
  Text& line = CanvasConstructor::AddText(row, {0, 0}, {1, 1}, kTextHeight);
  line.color = kWhite;
  line.best_fit_max_size = kStatusFontSize;
  line.node().Add<LayoutElement>().preferred_width = 0;
  return line;
}

InputField& AddNetworkField(Node& line) {
  InputField& field = CanvasConstructor::AddInputField(line);
  field.node().rect().Stretch();
  field.node().Get<Image>()->color = kFieldColor;
  field.text_component->best_fit_max_size = kStatusFontSize;
  return field;
}

void SwitchBanner(CanvasConstructor::ChangeToggle&, bool on) {
  // A toggle that already matches must not make a request, as that would override the scene's rule
  // until the scene ends.
  if (on == AdsManager::GetBannerVisible()) return;
  on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

}  // namespace

void Page::Register() {
  namespace Menu = Utility::HiddenMenuExtensions;
  const std::string owner = "Klemo.ADS.HiddenMenuAdsExtension.";
  Menu::AddBuildInfo(owner + "AddAdsInfo", &AddAdsInfo, kInfoPriority);
  Menu::AddUtility(owner + "AddDebugModeToggle", &AddDebugModeToggle);
  Menu::AddGUIBlock(owner + "OnCreateMenu", &OnCreateMenu, kPagePriority);
  Menu::AddOnClosed(owner + "OnClosedMenu", &OnClosedMenu);
}

void Page::AddAdsInfo(std::string& text) {
  const MediationSettings& settings = Mediation().settings;
  text += fmt::format(
      "CAS: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
      Mediation().preset.version, NameOf(settings.audience), settings.interstitial_interval,
      settings.banner_refresh_interval, NameOf(settings.consent));
}

void Page::AddDebugModeToggle(Node& parent) {
  AddToggle(parent, "Debug Ads", Mediation().settings.debug_mode, [](ChangeToggle&, bool on) {
    // The log has a switch of its own, which AwakeManager sets from the debug mode at start-up;
    // changing both makes the toggle work at once.
    KlemoDebug::ADS.SetEnabled(on);
    Mediation().settings.debug_mode = on;
  });
}

float Page::OnCreateMenu(Node& parent, float contentHeight) {
  // A menu that went away without closing has left the interval at 0, which is not worth saving. It goes
  // first, so that the page reads an interstitial that has loaded as ready.
  OpenPage& open = Static<OpenPage>::Get();
  const int interval = std::exchange(Mediation().settings.interstitial_interval, 0);
  // From 30, the first opening stores 30 and leaves 0 in the settings. A second opening without a
  // close reads 0 and keeps the stored 30.
  if (!open.interstitial_interval) open.interstitial_interval = interval;

  std::unique_ptr<Page> page(new Page(parent, contentHeight));
  // The reference is taken while the page is still at hand; the next line gives ownership to a
  // holder on the page's own node, so the two end together.
  open.instance = *page;
  open.instance->baseObject->Add<WindowHolder>(std::move(page));
  return open.instance->height_;
}

void Page::OnClosedMenu() {
  // Emptied in one step, so a second close finds no interval and leaves the settings alone.
  const OpenPage open = std::exchange(Static<OpenPage>::Get(), {});
  if (!open.interstitial_interval) return;
  Mediation().settings.interstitial_interval = *open.interstitial_interval;
  if (open.instance) Destroy(open.instance->baseObject->parent());  // its handlers go with it
  // Comes after the interval is back in the settings, so the wait starts over with the real value
  // and not with 0.
  AdsManager::ResetLastInterstitialTime();
  // Drops the show, hide and position requests that were made from the page.
  DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene,
                                        kBannerRulesDelaySeconds,
                                        /*undestroyable=*/true);
}

// The height passed in is where the page begins inside the menu. Each line added moves height_ on,
// and OnCreateMenu returns the final value to the menu.
Page::HiddenMenuAdsExtension(Node& content, float height)
    : CanvasConstructor("Ads Manager", AddObject("ads", content, Placement())),
      content_(content),
      height_(height),
      ad_manager_(Mediation().Start({.enabled_kinds = Mediation().preset.kinds})) {
  RefreshParentViewForBannerPosition(IsAtBottom(AdsManager::GetAdPos()));

  Text& heading = AddText(*baseObject, NextLine(kTextHeight));
  heading.text = "- - - ADS - - -";
  heading.color = kWhite;
  for (const AdKind type : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) AddScope(type);
  AddDebuggerButtons(AddRow());

  // The handlers write into the status lines, so they are attached only after AddScope has created
  // them.
  FollowBanner();
  FollowFullscreen(format(AdKind::Interstitial), ad_manager_->interstitial, AdsManager::OnInterstitialShown(),
                   AdsManager::OnInterstitialClosed());
  FollowFullscreen(format(AdKind::Rewarded), ad_manager_->rewarded, AdsManager::OnRewardedShown(),
                   AdsManager::OnRewardedClosed());
  AdsManager::OnRewardedComplete() += {&format(AdKind::Rewarded), &AdFormat::OnCompleted};
}

Page::Placement Page::NextLine(float height) {
  // Places the line at the old height and then advances: at 100, a line of 32 starts at 100 and
  // leaves 132 for the next.
  return Line(height, std::exchange(height_, height_ + height));
}

Node& Page::AddRow() {
  return AddHorizontal(*baseObject, kRowHeight, std::exchange(height_, height_ + kRowHeight));
}

void Page::AddScope(AdKind type) {
  Node& row = AddRow();
  AddShowControl(row, type);
  AdFormat& lines = format(type);
  lines.type = type;
  lines.adReadyInfo = AddStatusLine(row);
  lines.adStatus = AddStatusLine(row);
  if (type == AdKind::Banner) AddBannerControls(AddRow());

  lines.lastAdNetwork = AddNetworkField(AddObject("LastNetwork", *baseObject, NextLine(kTextHeight)));
  height_ += kScopeGap;

  // An advert that loaded before the page opened sends no further event, so its line is filled in
  // by hand. The texts must exist by then.
  if (ad_manager_->IsReady(type)) lines.OnLoaded();
  lines.RefreshLastNetwork();
}

void Page::AddShowControl(Node& row, AdKind type) {
  if (type == AdKind::Banner) {
    AddToggle(row, "Banner", AdsManager::GetBannerVisible(), &SwitchBanner);
  } else if (type == AdKind::Rewarded) {
    AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
  } else {
    AddButton(row, "Interstitial", {this, &Page::ShowInterstitial});
  }
}

void Page::AddBannerControls(Node& row) {
  // Kept because AlignBanner reads the side from this toggle.
  banner_down_toggle_ =
      AddToggle(row, "Ad Bot|Top", IsAtBottom(AdsManager::GetAdPos()), {this, &Page::SwitchBannerSide});
  // The buttons name the top positions only; AlignBanner moves them to the bottom when the toggle
  // says so.
  AddButton(row, "Ad Left", {this, [this] { AlignBanner(BannerPosition::TopLeft); }});
  AddButton(row, "Ad Center", {this, [this] { AlignBanner(BannerPosition::TopCenter); }});
  AddButton(row, "Ad Right", {this, [this] { AlignBanner(BannerPosition::TopRight); }});
}

void Page::AddDebuggerButtons(Node& row) {
  for (int index = 0; index < std::ssize(Mediation().preset.manager_ids); ++index) {
    // The index is captured by value, since the button is pressed long after the loop has ended.
    const auto open = [index] { Mediation().Start({.manager_index = index}).OpenDebugger(); };
    AddButton(row, fmt::format("Open Debugger {}", index), {kUnowned, open});
  }
  AddButton(row, "ValidateAd", [] { Mediation().ValidateIntegration(); });
}

void Page::FollowBanner() {
  AdFormat* lines = &format(AdKind::Banner);
  AdsManager::OnBannerShown() += {lines, &AdFormat::OnShown};
  AdsManager::OnBannerHidden() += {lines, &AdFormat::OnClosed};
  const Ref<BannerView> view = AdsManager::bannerView();
  // Before the mediation has started there is no view, and the page then follows only the shown
  // and hidden events.
  if (!view) return;
  view->events.loaded += {lines, &AdFormat::OnLoaded};
  view->events.load_failed += {lines, &AdFormat::OnFailedToLoad};
  view->events.impression += {lines, &AdFormat::OnImpression};
}

// Shown and closed come from AdsManager and not from the mediation's events, because AdsManager
// also reports a close when an advert was not ready or the reward was free.
void Page::FollowFullscreen(AdFormat& lines, AdEvents& events, SafeEvent<>& shown, SafeEvent<>& closed) {
  shown += {&lines, &AdFormat::OnShown};
  closed += {&lines, &AdFormat::OnClosed};
  events.show_failed += {&lines, &AdFormat::OnFailedToShow};
  events.clicked += {&lines, &AdFormat::OnClicked};
  events.loaded += {&lines, &AdFormat::OnLoaded};
  events.load_failed += {&lines, &AdFormat::OnFailedToLoad};
}

void Page::ShowInterstitial() {
  // Added before the show and for one close only. The saved network is read again then, as this
  // page does not follow interstitial impressions.
  AdsManager::OnInterstitialClosed() += {this, &Page::OnInterstitialDone};
  AdsManager::ShowInterstitial();
}

void Page::OnInterstitialDone() {
  // Removes itself, so that further presses do not pile up handlers.
  AdsManager::OnInterstitialClosed() -= {this, &Page::OnInterstitialDone};
  format(AdKind::Interstitial).RefreshLastNetwork();
}

void Page::SwitchBannerSide(ChangeToggle&, bool bottom) {
  const BannerPosition position = AdsManager::GetAdPos();
  // Setting the same side again would only add a position request, so it is skipped.
  if (IsAtBottom(position) == bottom) return;
  AdsManager::SetBannerPosition(Shifted(position, bottom ? kSideStep : -kSideStep));
  RefreshParentViewForBannerPosition(bottom);
}

void Page::AlignBanner(BannerPosition at_top) {
  // With the toggle on, TopRight becomes BottomRight; with it off, the position is used as it is.
  AdsManager::SetBannerPosition(Shifted(at_top, banner_down_toggle_->is_on() ? kSideStep : 0));
}

// Keeps the menu clear of the banner: with the banner at the bottom the window spans 0.17 to 1 of
// the height, and with it at the top 0 to 0.83. The horizontal anchors are kept.
void Page::RefreshParentViewForBannerPosition(bool onBot) {
  RectTransform& window = content_->parent()->rect();
  window.SetAnchors({window.anchor_min().x, onBot ? kBannerRoom : 0},
                    {window.anchor_max().x, onBot ? 1 : 1 - kBannerRoom});
}

void Page::AdFormat::RefreshLastNetwork() {
  const std::string network = AdsManager::GetInfoLastActiveAd(type);
  lastAdNetwork->text =
      fmt::format("Last {}{}", NameOf(type), network.empty() ? " information not found" : ": " + network);
}

void Page::AdFormat::OnShown() {
  // Forgets a completion left from an earlier advert, so that it cannot count for this one.
  completeCalled = false;
  adStatus->text = "Visible";
}

void Page::AdFormat::OnImpression(const AdImpression&) {
  OnShown();
  RefreshLastNetwork();
}

void Page::AdFormat::OnCompleted() {
  completeCalled = true;
  adStatus->text = "Completed";
}

void Page::AdFormat::OnClosed() {
  if (type != AdKind::Rewarded) {
    adStatus->text = "Completed";
  } else {
    // Reads the completion and clears it together. A completion followed by a close gives "Reward
    // received"; a close on its own, as after a show that was not ready, gives "Reward failed".
    adStatus->text = std::exchange(completeCalled, false) ? "Reward received" : "Reward failed";
  }
}

}  // namespace Klemo::ADS
