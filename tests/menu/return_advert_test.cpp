/*
 * Tests the advert that greets a player who comes back to the game. Leaving and returning are
 * played by taking the focus away, skipping the clock and giving the focus back. The cases cover
 * adverts that are not ready, one already on screen, too short an absence and leaving by the home
 * key.
 */
#include "ads/ads_manager.h"
#include "framework/services/ads_interop.h"
#include "game_support/game_test.h"
#include "host/ads/local_mediation.h"
#include "host/ads/placeholder_card.h"

namespace Tintaro {
namespace {

using namespace std::chrono_literals;

class ReturnAdvert : public support::GameTest {
 protected:
  /// Leaves the game for a minute and comes back.
  void GoAway() {
    app().SetFocused(false);
    Skip(60s);
    app().SetFocused(true);
    RunFor(0.5f);
  }
};

TEST_F(ReturnAdvert, IsLeftOutWhereNoAdvertCanShow) {
  LaunchToMenu();
  ASSERT_FALSE(Klemo::AdsManager::IsAdReady(Klemo::ADS::AdKind::Interstitial));  // they start a moment later
  GoAway();

  // Back while an advert shows.
  ASSERT_TRUE(RunUntil([] { return bool(Klemo::AdsManager::current()); }));
  // No waiting time between interstitials, so that only the rule under test can hold one back.
  adverts().settings.interstitial_interval = 0;
  ASSERT_TRUE(RunUntil([] { return Klemo::AdsManager::IsAdReady(Klemo::ADS::AdKind::Interstitial); }));
  Klemo::AdsManager::ShowInterstitial();
  Step(2);
  ASSERT_TRUE(Klemo::AdsInterop::isFullscreenAdVisible());
  GoAway();
}

TEST_F(ReturnAdvert, ComesAfterMoreThanHalfAMinuteAwayUnlessTheHomeKeyWasPressed) {
  LaunchToMenu();
  ASSERT_TRUE(RunUntil([] { return bool(Klemo::AdsManager::current()); }));
  adverts().settings.interstitial_interval = 0;
  // Tells whether an advert came up on return, and closes it so that the next call starts without
  // one. It is also false if no advert became ready.
  const auto away = [this](std::chrono::seconds span, bool home) {
    if (!RunUntil([] { return Klemo::AdsManager::IsAdReady(Klemo::ADS::AdKind::Interstitial); }))
      return false;
    app().SetFocused(false);
    if (home) Press(KeyCode::Home);
    Skip(span);
    app().SetFocused(true);
    Step(3);
    if (!adverts().card()) return false;
    // The interstitial has to run its time before its close button is tapped.
    RunFor(host::PlaceholderCard::kInterstitialSeconds + 0.5f);
    Tap(adverts().card()->close_button());
    Step(2);
    return true;
  };
  // The bound is exclusive: 30 s bring none and 31 s do. With the home key even 60 s bring none.
  EXPECT_FALSE(away(30s, false));
  EXPECT_TRUE(away(31s, false));
  EXPECT_FALSE(away(60s, true));
}

}  // namespace
}  // namespace Tintaro
