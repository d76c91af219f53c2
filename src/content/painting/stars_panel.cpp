#include "content/painting/stars_panel.h"

#include "content/painting/effects.h"
#include "content/widgets.h"
#include "game/hud/stars_controller.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

// In canvas units.
constexpr int kStarCount = 3;
constexpr float kStarSide = 150;
constexpr float kStarGap = 20;
constexpr float kRowFromTop = PaintingScene::kTopBarHeight + 120;
constexpr Vec2 kChallengePanelSize{420, 150};
constexpr float kSlotSide = 104;
constexpr float kSlotPitch = 124;
/// How far beyond the top of the screen it waits. It comes to the middle of the finished top bar, which is
/// free.
constexpr float kPanelHiddenMargin = 260;

void AddSparkles(Node& star) {
  Pop(star, "Sparkles",
      {.sprite = "particles/sparkle",
       .colors = {kSun, kWhite, kPink},
       .count = 18,
       .speed = {140, 320},
       .size = {16, 30},
       .drag = 2});
}

void AddStarRow(Node& finish, StarsController& stars) {
  // A row, so that the stars that a picture earns stand in the middle, however many there are.
  Node& row = Place(Row(finish, "Stars", kStarGap).node(), kTop, {0, -kRowFromTop},
                    {kStarCount * (kStarSide + kStarGap), kStarSide});
  for (int i = 0; i < kStarCount; ++i) {
    Image& place =
        Hidden(Resize(Picture(row, "Star " + std::to_string(i + 1), "stars/empty"), Vec2(kStarSide)));
    Image& full = Hidden(Stretch(Picture(place, "Full", "stars/full")));
    AddSparkles(place.node());
    stars.m_RewardColouredImages.push_back(place);
    stars.m_RewardTransforms.push_back(full);
  }
}

void AddChallengePanel(Node& canvas, StarsController& stars) {
  Image& panel = Place(Picture(canvas, "Challenge Panel", "ui/panel", kPaper), kTop,
                       {0, -PaintingScene::kTopBarHeight / 2}, kChallengePanelSize);
  for (int i = 0; i < 3; ++i) {
    stars.m_ColouredBGOnPanels.push_back(
        Place(Picture(panel, "Slot " + std::to_string(i + 1), "stars/super_empty"), kCentre,
              {(i - 1) * kSlotPitch, 0}, Vec2(kSlotSide)));
  }
  PanelVisibleJump& jump = panel.node().Add<PanelVisibleJump>();
  jump._hidePanelHideDirection = PanelHideDirection::Up;
  jump.size = {0, kRowFromTop + kPanelHiddenMargin};
  jump.quickHideOnStart = true;
  stars.m_starsPanelVisibleController = jump;
}

}  // namespace

void AddStars(const PaintingScene& stage) {
  StarsController& stars = stage.logic.Add<StarsController>();
  stars.m_SuperStarSprite = LoadSprite("stars/super");
  AddStarRow(stage.finish, stars);
  AddChallengePanel(stage.canvas, stars);
}

}  // namespace content
