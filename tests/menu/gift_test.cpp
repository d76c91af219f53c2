/*
 * Checks the gift of boosters that comes due once a day, its countdown and the panel that shows
 * the boosters' counts. Hours pass by skipping the device's clock, after which the timer is
 * updated by a direct call. The time of the last gift lives in the preferences, so a test can set
 * it through LastGiftAgo() or carry it over a Relaunch().
 */
#include "game/boosters/boosters.h"
#include "game_support/game_test.h"
#include "menu/gift_controller.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"

namespace Tintaro {
namespace {

using namespace std::chrono_literals;

class Gift : public support::GameTest {
 protected:
  static GiftController& gift() {
    // Inactive nodes are searched too, because the gift switches its own node off once it has
    // handed everything over.
    return *SceneManager::FindComponent<GiftController>(Search::IncludeInactive);
  }
  static std::string countdown() { return gift().m_TimerText->text; }
  static bool due() { return gift().m_GiftButton && gift().m_GiftButton->interactable; }
  static std::string CountShown(const Ref<Node>& counter) { return counter->GetInChildren<Text>()->text; }

  /// Opens the menu again, as a new launch would.
  void Relaunch() {
    Step();  // which commits the preferences
    Kill();
    LaunchToMenu();
  }
  /// Starts the menu's gift again as if it had been taken this long ago, on a whole second, and shows it at
  /// once.
  void LastGiftAgo(TimeSpan ago) {
    // At 0.3 s past a second this skips 0.7 s. Without it, a fraction could tip the countdown to
    // the neighbouring figure.
    Skip(1s - Device::Now().time_of_day() % 1s);
    Preferences::SetString(GiftController::kLastGiftKey, (Device::Now() - ago).ToString());
    gift().Init();
    // Moves no time; it only refreshes the text.
    Later(0s);
  }
  void Later(TimeSpan span) {
    Skip(span);
    gift().UpdateTimer();
  }
};

TEST_F(Gift, IsDueAtOnceTheFirstTimeAndADayAfterItWasTaken) {
  LaunchToMenu();
  ASSERT_TRUE(due());
  gift().TakeGift();
  for (const Boosters kind : {Boosters::Bucket, Boosters::Brush, Boosters::Bomb, Boosters::Lamp}) {
    EXPECT_EQ(BoostersUtil::GetCountOfBooster(kind), 15);
  }
  // The gift is no longer due, so a second call must give nothing.
  gift().TakeGift();
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Lamp), 15);

  Relaunch();
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Bomb), 15) << "the gift was lost with the game";
  EXPECT_FALSE(due());
  LastGiftAgo(24h - 2s);
  // The text runs one second behind the time left: 2 s show as 00:00:01 and 1 s as 00:00:00, and
  // the gift is due only when nothing is left.
  EXPECT_EQ(countdown(), "00:00:01");
  Later(1s);
  EXPECT_EQ(countdown(), "00:00:00");
  EXPECT_FALSE(due());
  Later(1s);
  EXPECT_TRUE(due());
}

TEST_F(Gift, CountsDownWithoutTheDays) {
  LaunchToMenu();
  gift().TakeGift();
  Relaunch();
  // The last is a clock set back by more than a day.
  for (const auto& [ago, shown] :
       {std::pair<TimeSpan, std::string>{1s, "23:59:58"}, {12h + 30min, "11:29:59"}, {-26h, "01:59:59"}}) {
    // At -26h the last gift lies in the future and 50 hours remain. Less the one second that is 2
    // days and 01:59:59, of which the days are dropped.
    LastGiftAgo(ago);
    EXPECT_EQ(countdown(), shown);
    EXPECT_FALSE(due());
  }
}

TEST_F(Gift, ADamagedTimeIsLoggedAndTheGiftIsDue) {
  LaunchToMenu();
  Preferences::SetString(GiftController::kLastGiftKey, "yesterday");
  Relaunch();
  EXPECT_TRUE(due());
  EXPECT_EQ(TakeLogged("The time of the last gift is damaged"), 1);
}

TEST_F(Gift, ShowsNineAndThenNinePlusOnAPanelThatSlidesAwayAgain) {
  LaunchToMenu();
  // Brings the bombs to nine, the last count shown as a plain figure. The gift that makes 15
  // elsewhere makes 19 here, hence "9+".
  BoostersUtil::IncreaseBooster(Boosters::Bomb, 4);
  const Node& panel = *gift().m_MovePanel;
  EXPECT_FLOAT_EQ(panel.local_position().x, GiftController::kPanelHiddenX);
  gift().TakeGift();
  EXPECT_EQ(CountShown(gift().m_BombCountText), "9");
  RunFor(1.6f);
  EXPECT_NEAR(panel.local_position().x, GiftController::kPanelShownX, 0.5f);
  RunFor(6.5f);
  EXPECT_EQ(CountShown(gift().m_BombCountText), "9+");
  EXPECT_FALSE(gift().node().active_self()) << "once it has handed everything over";
  for (const auto& booster :
       {gift().m_BrushBooster, gift().m_BucketBooster, gift().m_BombBooster, gift().m_LampBooster}) {
    // As children of the panel they move out of sight along with it.
    EXPECT_EQ(booster->node().parent().get(), &panel);
  }
  RunFor(2);
  EXPECT_NEAR(panel.local_position().x, GiftController::kPanelHiddenX, 0.5f);
}

}  // namespace
}  // namespace Tintaro
