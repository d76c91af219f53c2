/*
 * Checks the screen that opens when the player presses a booster button with none left, and what
 * it does to adverts, music and rewards while open. The fixture empties the bombs, so that the
 * bomb button opens the screen, and notes each reward the game announces. An advert's end is
 * raised as an event, which lets the tests place it before or after the closing without playing
 * one. State that the screen takes over, such as the banner and the sound groups, is checked both
 * while it is open and after it closes.
 */
#include "game/hud/booster_screen.h"

#include "ads/ads_manager.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/hud/basic_ui_buttons.h"
#include "game_support/game_test.h"
#include "host/services/local_analytics.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "support/journal.h"

namespace Tintaro {
namespace {

class BoosterScreenTest : public support::GameTest {
 protected:
  /// After the first scene.
  static constexpr float kAdvertsStart = 5.5f;

  // The first opening of the screen is left to the tests, because it differs from later ones. The
  // run beforehand gets past the start of the adverts.
  void SetUp() override {
    OpenPicture(kSmallPicture);
    RunFor(kAdvertsStart);
    BoostersUtil::DecreaseBooster(Boosters::Bomb, 100);
    Tintaro::OnBoosterRewardComplete() += {this, [this](Boosters kind) { rewarded_.push_back(kind); }};
  }

  static BasicUIButtons& buttons() { return *SceneManager::FindComponent<BasicUIButtons>(); }
  static Ref<BillingManagerMenu> screen() {
    return SceneManager::FindComponent<BillingManagerMenu>(Search::IncludeInactive);
  }
  static bool open() { return screen()->node().active_self(); }
  int Openings() {
    // Counts the openings that the local analytics wrote to its journal on disk, so it checks what
    // was really reported and not just the screen's state.
    return std::ssize(support::ReadJournal(folder() + "/" + host::LocalAnalytics::kFile, {"open_shop"}));
  }
  void Open() {
    // With no bombs left this opens the screen instead of starting a bomb.
    buttons().BombButton();
    Step();
  }
  static void Close() { screen()->node().SetActive(false); }
  static void AdvertWatched() { AdsManager::OnRewardedComplete().Invoke(); }

  std::vector<Boosters> rewarded_;
};

TEST_F(BoosterScreenTest, OpensForABoosterThatHasRunOutAndTellsEachOpening) {
  std::vector<bool> told;
  BillingManagerMenu::BillingManagesActive() += {this, [&told](bool active) { told.push_back(active); }};
  Open();
  EXPECT_TRUE(open());
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Bomb), 0);
  Close();
  Open();
  Close();
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(Openings(), 2);
}

TEST_F(BoosterScreenTest, HidesTheBannerWhileItIsOpen) {
  // The banner has to be up first, or finding it hidden later would prove nothing.
  ASSERT_TRUE(RunUntil([] { return AdsManager::GetBannerVisible(); }, 2));
  Open();
  RunFor(0.5f);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  Close();
  EXPECT_TRUE(RunUntil([] { return AdsManager::GetBannerVisible(); }, 1));
}

TEST_F(BoosterScreenTest, AWatchedAdvertGrantsTheChosenKindOnce) {
  Open();
  // Remembers the chosen kind, which the end of the advert then grants.
  screen()->RewardVideo(Boosters::Bomb);
  EXPECT_EQ(screen()->chosen(), Boosters::Bomb);
  AdvertWatched();
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Bomb), 1);
  EXPECT_EQ(rewarded_, std::vector{Boosters::Bomb});

  // The first reward used up the choice, so a second completion finds None: it logs one message,
  // adds nothing and announces nothing.
  AdvertWatched();
  EXPECT_EQ(TakeLogged("RewardComplete try to get Boosters.None!"), 1);
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Bomb), 1);
  EXPECT_EQ(rewarded_.size(), 1u);
}

TEST_F(BoosterScreenTest, AnAdvertThatEndsAfterTheScreenHasClosedGrantsNothing) {
  Open();
  screen()->RewardVideo(Boosters::Brush);
  const int brushes = BoostersUtil::GetCountOfBooster(Boosters::Brush);
  // Closing drops the choice, so the completion that follows must leave the brushes alone and
  // raise no reward.
  Close();
  AdvertWatched();
  EXPECT_EQ(BoostersUtil::GetCountOfBooster(Boosters::Brush), brushes);
  EXPECT_TRUE(rewarded_.empty());
}

TEST_F(BoosterScreenTest, TheButtonsRiseOnlyAtTheFirstOpeningEver) {
  Open();
  Node& close = *screen()->node().Find("SafeArea/Panel/Close");
  // At the first opening the close button is held back while the reward buttons rise, and it
  // appears within 1.1 seconds.
  EXPECT_FALSE(close.active_self());
  RunFor(1.1f);
  EXPECT_TRUE(close.active_self());
  EXPECT_EQ(Preferences::GetInt(ShopAnimation::kShownKey), 1);
  // Where they have risen to, they sit on the card.
  const Rect card = close.parent()->rect().world_rect();
  for (const Ref<Node>& button : SceneManager::FindComponent<ShopAnimation>()->m_RewardBoosters) {
    const Rect place = button->rect().world_rect();
    EXPECT_TRUE(card.Contains(place.min) && card.Contains(place.max)) << button->name();
  }

  // The shown flag is in the preferences and outlives the scene, so after reopening the picture
  // the close button is there at once.
  OpenPicture(kSmallPicture);
  Open();
  EXPECT_TRUE(screen()->node().Find("SafeArea/Panel/Close")->active_self());
}

TEST_F(BoosterScreenTest, HasItsOwnMusicAloneAndGivesTheGameItsTuneBack) {
  using enum StreamGroup;
  // The game may be playing whichever tune is in its list, so any one of them counts.
  const auto tune_playing = [] {
    return std::ranges::any_of(AppLoader::globalSettings().gameMusic, [](const std::string& name) {
      return AudioController::IsSoundPlaying(name, MUSIC);
    });
  };
  // Muted before the opening so that the closing can be checked for restoring the earlier state:
  // the effects, which the screen muted itself, come back, while the voices stay muted.
  AudioController::MuteStreams(VOICE, true, false);  // the player's own choice
  Open();
  EXPECT_TRUE(AudioController::IsSoundPlaying("Hello5", MUSIC));
  EXPECT_FALSE(tune_playing());
  EXPECT_TRUE(AudioController::GetGroup(FX).IsMuted());
  EXPECT_EQ(AudioController::GetGroupVolume(MUSIC), 1);

  Close();
  Step();
  EXPECT_FALSE(AudioController::IsSoundPlaying("Hello5", MUSIC));
  EXPECT_TRUE(tune_playing());
  EXPECT_FALSE(AudioController::GetGroup(FX).IsMuted());
  EXPECT_TRUE(AudioController::GetGroup(VOICE).IsMuted());
  // The music group is at full volume while the screen is open and returns to the game's lower
  // level afterwards.
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(MUSIC), 0.72f);
}

}  // namespace
}  // namespace Tintaro
