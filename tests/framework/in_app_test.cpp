/*
 * Checks how the in-app review and update behave when the store answers, fails, is absent or
 * replies from another thread. ReachesMenu launches the application and runs frames until loading
 * has ended, so anything that should affect the start is set on services() or facts() before it.
 * Results are read from what the player would notice: the wait panel, the opened store page, the
 * message text and the review callback.
 */
#include <gmock/gmock.h>

#include "content/init_scene.h"
#include "content/service_overlays.h"
#include "framework/install.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/in_app_review.h"
#include "framework/services/in_app_update.h"
#include "framework/ui/service_fade.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "host/java/desktop_store.h"
#include "support/app_test.h"

namespace Klemo::Services {
namespace {

using Loader = SceneManagement::SceneLoaderBase;
using testing::ElementsAre;
using testing::IsEmpty;

// The referrer's own "=" and "&" are written as %3D and %26, so they are not read as parameters of
// the outer link.
constexpr char kStorePage[] =
    "market://details?id=com.example.tintaro&referrer=utm_source%3DOpenSelf%26utm_medium%3Dklemo_referral";

class InAppTest : public support::AppTest {
 protected:
  InAppTest() {
    Configure("ProjectSettings", R"({"first_scene_name": "Menu", "asset_bundle_storage_enabled": false})");
  }

  void Install(Application& app) override {
    Klemo::Install(app);
    app.AddScene("InitScene", &content::BuildInitScene);
    app.AddScene("Menu", [](Scene&) {});
    app.AddTemplate(ServiceFade::kTemplate, &content::BuildFadeScreen);
    app.AddTemplate(ServiceMessage::kTemplate, &content::BuildServiceMessage);
    app.AddTemplate(WarningPanel::kTemplate, &content::BuildWarningPanel);
  }

  /// A thread, if there is one, races each frame, but never falls behind by more than that.
  bool RunWithAnswersUntil(const std::function<bool()>& done) {
    return RunUntil([&] {
      // Waiting on alternate frames leaves the others free for an answer to come before, during or
      // after them. The count runs on through later calls.
      if (frames_++ % 2 == 0) service_worker().AwaitIdle();
      return done();
    });
  }

  // False means that loading did not finish in the time RunUntil allows, which is how a held start
  // is recognised.
  bool ReachesMenu() {
    Launch();
    return RunWithAnswersUntil([] { return Loader::IsSceneActive("Menu") && !Loader::IsLoadingLevel(); });
  }

  void Review() { InAppReview::Launch({this, &InAppTest::Reviewed}); }
  void Reviewed() { ++reviews; }

  static std::string Toast() {
    return ServiceMessage::Instance() ? ServiceMessage::Instance()->text->text : "";
  }

  int reviews = 0;

 private:
  int frames_ = 0;
};

TEST_F(InAppTest, ReviewShowsTheWaitPanelUntilItEnds) {
  ASSERT_TRUE(ReachesMenu());
  Review();
  EXPECT_TRUE(WarningPanel::IsShown());
  // The answer does not come within the call but with the next frame, so the panel can be seen in
  // between.
  EXPECT_EQ(reviews, 0);
  Step();
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_EQ(reviews, 1);

  InAppReview::Launch();
  Step();
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_THAT(device().opened_links, IsEmpty());
}

TEST_F(InAppTest, FailedReviewOpensTheStorePageAndStillCallsBack) {
  ASSERT_TRUE(ReachesMenu());
  services().review_fails = true;
  Review();
  RunFor(1);
  // The second failure is of another kind: the class itself is missing. Both open the store page
  // and call back, but just one logs the message taken below.
  java().Unregister(host::DesktopReview::kClassName);
  Review();
  RunFor(1);

  EXPECT_EQ(TakeLogged("Launch In-App review failed"), 1);
  EXPECT_THAT(device().opened_links, ElementsAre(kStorePage, kStorePage));
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_EQ(reviews, 2);
}

TEST_F(InAppTest, EditorCallsNeitherPlugIn) {
  facts().in_editor = true;
  // A waiting update would hold the start, so reaching the menu shows that nobody asked for it.
  // The review calls back at once, without a frame in between.
  services().update = {.total_bytes = 1};
  ASSERT_TRUE(ReachesMenu());
  Review();
  EXPECT_EQ(reviews, 1);
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_THAT(device().opened_links, IsEmpty());
}

TEST_F(InAppTest, FailedUpdateCheckDoesNotHoldTheStart) {
  services().update_check_fails = true;
  EXPECT_TRUE(ReachesMenu());
  EXPECT_EQ(TakeLogged("Check app version"), 1);
}

TEST_F(InAppTest, DownloadHoldsTheStartAndShowsItsBytes) {
  // 512 of 1024 bytes gives a progress of 0.5 and the text "0.5/1 Kb". The download does not
  // finish, so neither does the start.
  services().update = {.total_bytes = 1024, .loaded_bytes = 512};
  EXPECT_FALSE(ReachesMenu());
  const auto update = Loader::FindLoadable<InAppUpdateLoadable>();
  EXPECT_EQ(update->progress(), 0.5f);
  EXPECT_THAT(Toast(), testing::StartsWith("0.5/1 Kb"));

  // With a total of zero there is nothing to divide by, and progress stays at 0.
  update->OnBeginLoadUpdate(0);
  update->OnLoadProgressChanged(512);
  EXPECT_EQ(update->progress(), 0);
}

TEST_F(InAppTest, HearsAnswersFromAnotherThread) {
  services().threaded = true;
  services().review_fails = true;
  ASSERT_TRUE(ReachesMenu());
  Review();
  EXPECT_TRUE(RunWithAnswersUntil([this] { return reviews == 1; }));
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_THAT(device().opened_links, ElementsAre(kStorePage));

  Review();  // its answer races the end of the application
  services().update = {.total_bytes = 4096, .loaded_bytes = 1024};
  // Launches again while the review's answer may still be on its way; the new application must
  // show 1024 of 4096 bytes as "1/4 Kb" regardless.
  Launch();
  EXPECT_TRUE(RunWithAnswersUntil([] { return Toast().starts_with("1/4 Kb"); }));
}

}  // namespace
}  // namespace Klemo::Services
