/*
 * Tries small interface components one at a time, by setting their fields, letting time run and
 * looking at what became of their nodes. Most of the tests run in a bare scene with nothing but a
 * camera; the last needs a real banner, so it launches the game and opens a picture. Components go
 * in through Wake, which fills in their fields before they wake, since several of them act on
 * those fields at that moment. Handlers are given with an owner, either the test or the component
 * that they call.
 */
#include <functional>
#include <set>
#include <stdexcept>

#include "ads/ads_manager.h"
#include "content/layout.h"
#include "framework/ui/canvas_constructor.h"
#include "game/util/animation_controller.h"
#include "game/util/banner_safe_area.h"
#include "game/util/panel_visible_jump.h"
#include "game/util/particles_pool.h"
#include "game/util/scroll_helpers.h"
#include "game_support/game_test.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/scrollbar.h"
#include "support/app_test.h"

namespace Tintaro {
namespace {

/// Adds a `T` to `node`, which wakes once `fill` has set its fields.
template <class T>
T& Wake(Node& node, const std::function<void(T&)>& fill = nullptr) {
  // Adding to an active node would wake the component at once, with its default fields. Other
  // components already on the node are switched off and on with it.
  node.SetActive(false);
  T& component = node.Add<T>();
  if (fill) fill(component);
  node.SetActive(true);
  return component;
}

Node& Root(const char* name) { return SceneManager::active().AddRoot(name); }

class InterfaceHelpers : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  void Install(Application& app) override {
    app.AddScene("First", [](Scene& scene) { content::MainCamera(scene); });
  }
};

TEST_F(InterfaceHelpers, APoolMakesMoreWhenItRunsDryAndLendsTheLongestIdleFirst) {
  constexpr float kSeconds = 0.4f;
  ParticlesPool& pool = Wake<ParticlesPool>(Root("Pool"), [](ParticlesPool& pool) {
    pool.particleTemplate = [](Node& node) { node.Add<ParticleSystem>().duration = kSeconds; };
  });
  // The pool makes these three when it wakes; the test sets no size.
  EXPECT_EQ(pool.node().child_count(), 3);

  std::vector<ParticleSystem*> lent;
  // The fourth request finds the pool empty, so it has to make one more. The set below shows that
  // none was lent twice.
  for (int i = 0; i < 4; ++i) lent.push_back(&pool.GetFromPool());
  EXPECT_EQ(pool.node().child_count(), 4);
  EXPECT_EQ(std::set(lent.begin(), lent.end()).size(), 4u);

  Node& target = Root("Target");
  // A scale other than 1 shows that the reset is relative to the new parent: the particles must
  // take on the target's scale, not make up for it.
  target.SetLocalScale(2);
  // Number 2 comes back before number 0, so it has been idle longer and must be lent first, though
  // it was made later.
  pool.ReturnToPool(*lent[2]);
  pool.ReturnToPool(*lent[0]);
  ParticleSystem& first = pool.GetFromPool(target, /*reset=*/true);
  EXPECT_EQ(&first, lent[2]);
  EXPECT_EQ(first.node().parent(), &target);
  EXPECT_EQ(first.node().local_position(), Vec3(0));
  EXPECT_EQ(first.node().local_scale(), Vec3(1));
  EXPECT_TRUE(first.node().active_self());

  // Played once, it comes back by itself after its duration.
  EXPECT_FLOAT_EQ(pool.PlayParticleOnce(target, Vec3(5, 6, 0)), kSeconds);
  // With number 2 lent again, number 0 was the only idle one, so this must be the system that
  // plays.
  EXPECT_EQ(lent[0]->node().parent(), &target);
  EXPECT_EQ(lent[0]->node().local_position(), Vec3(5, 6, 0));
  EXPECT_TRUE(lent[0]->emitting());
  // At 0.3 s of 0.4 s it is still lent; at 0.5 s it must be back.
  RunFor(kSeconds - 0.1f);
  EXPECT_EQ(lent[0]->node().parent(), &target);
  RunFor(0.2f);
  EXPECT_EQ(lent[0]->node().parent(), &pool.node());
  EXPECT_FALSE(lent[0]->node().active_self());
  EXPECT_EQ(&pool.GetFromPool(), lent[0]);
}

TEST_F(InterfaceHelpers, APanelHidesItsOwnSizeAndMoreAwayAndComesBack) {
  Node& panel = Klemo::CanvasConstructor::CreateSimpleCanvas().AddChild("Panel");
  panel.rect().SetSize({200, 300});
  panel.rect().SetAnchoredPosition({10, 20});
  PanelVisibleJump& jump = Wake<PanelVisibleJump>(panel, [](PanelVisibleJump& jump) {
    // Down uses the height of `size` and Left its width. The two values differ, so a mix-up would
    // show.
    jump._hidePanelHideDirection = PanelHideDirection::Down;
    jump.size = {7, 40};
  });
  Step();
  EXPECT_EQ(panel.rect().anchored_position(), Vec2(10, 20)) << "a rectangle is not moved when it wakes";

  int called = 0;
  EXPECT_FALSE(jump.Hide({this, [&called] { ++called; }}, /*quick=*/true));
  // A quick hide calls back before it returns.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(jump.IsVisible());
  // The panel goes down by its own height, 300, and by the extra 40, from 20 to -320. The 7 has no
  // part in it.
  EXPECT_EQ(panel.rect().anchored_position(), Vec2(10, 20 - 300 - 40));

  jump.Show({this, [&called] { ++called; }});
  // The panel counts as visible from the start of the move, but the handler is called only at its
  // end.
  EXPECT_TRUE(jump.IsVisible());
  RunFor(jump.showDuration - 0.1f);
  EXPECT_EQ(called, 1);
  RunFor(0.2f);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(panel.rect().anchored_position(), Vec2(10, 20));

  // Without a rectangle, only the extra distance counts, and it starts hidden.
  Node& plain = Root("Plain");
  plain.SetLocalPosition(Vec3(1, 2, 3));
  Wake<PanelVisibleJump>(plain, [](PanelVisibleJump& jump) {
    jump._hidePanelHideDirection = PanelHideDirection::Left;
    jump.size = {4, 40};
  });
  // Left takes the width 4 from x, so 1 becomes -3. The move also sets z to 0, whatever it was.
  EXPECT_EQ(plain.local_position(), Vec3(-3, 2, 0));
}

TEST_F(InterfaceHelpers, AnAnimationEventForTheNextTimeOnlyIsHeardOnceAndMayThenBeAskedForAgain) {
  Node& figure = Root("Bomb");
  SkeletonAnimation& skeleton = figure.Add<SkeletonAnimation>("skeletons/bomb");
  AnimationController& animation = Wake<AnimationController>(
      figure, [&skeleton](AnimationController& animation) { animation.m_SkeletonAnimation = skeleton; });
  Step();
  // Plays to the end without an end handler, so `ends` must not change by it.
  const auto play = [&] {
    animation.SetAnimation("ExplodeBombEndJump", false);
    RunFor(animation.AnimationDuration() + 0.1f);
  };

  int once = 0;
  int every = 0;
  int ends = 0;
  animation.AddEventToOneUsageHandler("Explode", {this, [&once] { ++once; }});
  animation.AddEventToHandler("Explode", {this, [&every] { ++every; }});
  // A name can be waiting in only one of the two ways, and only once, so either kind of request
  // for a name already taken throws.
  EXPECT_THROW(animation.AddEventToOneUsageHandler("Explode", {this, [] {}}), std::invalid_argument);
  EXPECT_THROW(animation.AddEventToHandler("Explode", {this, [] {}}), std::invalid_argument);
  animation.SetAnimation("ExplodeBombEndJump", false, {this, [&ends] { ++ends; }});
  RunFor(animation.AnimationDuration() + 0.1f);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(every, 1);
  EXPECT_EQ(ends, 1);

  play();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(every, 2);
  // An end handler belongs to the one SetAnimation call that it was given to.
  EXPECT_EQ(ends, 1);
  // Hearing the event freed the name for one more single use, though the lasting handler for it is
  // still there.
  animation.AddEventToOneUsageHandler("Explode", {this, [&once] { ++once; }});
  play();
  EXPECT_EQ(once, 2);
}

TEST_F(InterfaceHelpers, AScrollBarShowsItsImagesOnlyBeforeItsEnd) {
  Node& bar = Klemo::CanvasConstructor::CreateSimpleCanvas().AddChild("Bar");
  Scrollbar& scrollbar = bar.Add<Scrollbar>();
  ScrollBarHider& hider = Wake<ScrollBarHider>(bar, [&](ScrollBarHider& hider) {
    hider.m_ScrollBar = scrollbar;
    hider.m_ScrollBg = bar.AddChild("Background").Add<Image>();
    hider.m_ScrollHandler = bar.AddChild("Handle").Add<Image>();
  });
  scrollbar.on_value_changed += {&hider, [&hider](float) { hider.ChangeValue(); }};

  // The limit itself, 0.99, already counts as the end. The values go from hidden to shown and
  // back, so the later two must each change the images.
  for (const auto& [value, shown] : {std::pair{0.995f, false}, {0.5f, true}, {0.99f, false}}) {
    scrollbar.SetValue(value);
    EXPECT_EQ(hider.m_ScrollBg->enabled(), shown) << value;
    EXPECT_EQ(hider.m_ScrollHandler->enabled(), shown) << value;
  }
}

using BannerSafeAreaTest = support::GameTest;

TEST_F(BannerSafeAreaTest, AnElementGivesWayToTheBannerByItsHeightOnTheDevicesItIsFor) {
  OpenPicture(kSmallPicture);
  // The banner takes a while to appear, and its height is only of use once it is there.
  ASSERT_TRUE(RunUntil([] { return AdsManager::GetBannerVisible(); }, 10));
  const float height = AdsManager::GetBannerSizeInPX().y;
  ASSERT_GT(height, 0);
  ASSERT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);

  Node& element = Root("Element");
  element.SetLocalPosition(Vec3(1, 2, 0));
  // Half of the banner's height: a banner of 100 would lift the element from 2 to 52.
  Wake<BannerSafeArea>(element, [](BannerSafeArea& area) { area._sizePercent = 50; });
  EXPECT_EQ(element.local_position(), Vec3(1, 2 + height / 2, 0));
  AdsManager::HideSmallBanner();
  RunFor(0.5f);
  EXPECT_EQ(element.local_position(), Vec3(1, 2, 0));

  AdsManager::ShowSmallBanner();
  ASSERT_TRUE(RunUntil([] { return AdsManager::GetBannerVisible(); }, 2));
  Node& elsewhere = Root("For Tablets");
  Wake<BannerSafeArea>(elsewhere, [](BannerSafeArea& area) {
    area._affectOnDeviceType = DeviceScreenUtils::DeviceType::Tablet;
  });
  EXPECT_EQ(elsewhere.local_position(), Vec3(0));
  // The lift starts again from the element's own place, so hiding and showing the banner does not
  // add up.
  EXPECT_EQ(element.local_position(), Vec3(1, 2 + height / 2, 0));
}

}  // namespace
}  // namespace Tintaro
