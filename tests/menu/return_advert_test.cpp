#include "ads/ads_manager.h"
#include "framework/services/ads_interop.h"
#include "game_support/game_test.h"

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
  adverts().settings.interstitial_interval = 0;
  ASSERT_TRUE(RunUntil([] { return Klemo::AdsManager::IsAdReady(Klemo::ADS::AdKind::Interstitial); }));
  Klemo::AdsManager::ShowInterstitial();
  Step(2);
  ASSERT_TRUE(Klemo::AdsInterop::isFullscreenAdVisible());
  GoAway();
}

}  // namespace
}  // namespace Tintaro
