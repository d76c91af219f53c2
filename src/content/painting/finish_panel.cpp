/*
 * Fills the finish node with confetti, a top bar and a bottom bar. AddFinishPanel wires restart
 * and replay to the stage's shared buttons and home to the `leave` action it is given. Outside the
 * tutorial it also adds an invitation and a row of suggested pictures, whose WinPanel sits on the
 * finish node itself. The tutorial has no such panel and hides the finish directly.
 */
#include "content/painting/finish_panel.h"

#include "content/menu/tiles.h"
#include "content/rate_me/invitations.h"
#include "content/widgets.h"
#include "game/hud/basic_ui_buttons.h"
#include "menu/open_stars.h"
#include "menu/win_panel.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/particle_graphic.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

constexpr float kBottomBarHeight = 280;
constexpr Vec2 kInvitationSize{146, 126};
constexpr float kInvitationScale = 0.7f;
constexpr float kNextTileWidth = 150;
constexpr int kNextPictures = 2;

void AddConfetti(Node& finish) {
  constexpr float kAboveTheScreen = 110;
  constexpr float kHalfWidth = 480;

  Node& node = Place(Group(finish, "Confetti"), kTop, {0, kAboveTheScreen}, {});
  ParticleSystem& confetti = node.Add<ParticleSystem>();
  confetti.sprite = LoadSprite("particles/confetti");
  confetti.colors = {kSun, kCoral, kTeal, kPink, kBlue, kViolet, kLeaf};
  // The confetti starts when its node becomes active, so showing the finish is enough to set it
  // off.
  confetti.play_on_active = true;
  confetti.duration = 1.2f;
  // 110 a second for 1.2 seconds makes about 132 pieces.
  confetti.rate_per_second = 110;
  confetti.area = {{-kHalfWidth, 0}, {kHalfWidth, 0}};
  // Angles run anticlockwise from the right, so 270 is straight down and this is 25 degrees to
  // either side of it.
  confetti.direction = {245, 295};
  confetti.speed = {300, 800};
  confetti.gravity = {0, -420};
  confetti.drag = 1;
  confetti.lifetime = {2, 3};
  confetti.size = {18, 30};
  confetti.rotation = {0, 360};
  confetti.spin = {-400, 400};
  node.Add<ParticleGraphic>();
}

/// Two pictures not yet started, to go on with. The panel picks them, and then hides the finish until the
/// picture is done. A player who has never seen the gallery is shown the way home instead.
void AddNextPictures(const PaintingScene& stage, HorizontalLayoutGroup& bottom, Node& home) {
  WinPanel& panel = stage.finish.Add<WinPanel>();
  HorizontalLayoutGroup& next = Hug(Row(bottom, "Next Pictures", kSmallGap));
  panel.m_ReccomendationPanel = next.node();
  for (int i = 0; i < kNextPictures; ++i) {
    PuzzleButton& tile =
        ChallengeTile(next, "Next" + std::to_string(i + 1), kNextTileWidth, i == 0 ? kSun : kTeal);
    // The tiles start hidden, and the panel receives them in the order in which they stand in the
    // row.
    panel.m_RecommendationButtons.push_back(Hidden(tile));
  }
  // This one goes on the logic node, which stays active, and shares the row and the home button
  // with the panel.
  auto& first_visit = stage.logic.Add<ColouringOpenStarsModule::ColouringOpenStarsGame>();
  first_visit.m_RecommendationPanel = next.node();
  first_visit.m_MainMenuButton = home;
}

}  // namespace

Node& AddFinishPanel(const PaintingScene& stage, Action<> leave) {
  AddConfetti(stage.finish);

  // It wipes the painting, so it stands well away from the buttons that a child presses next.
  Node& top = Dock(Group(stage.finish, "Top Bar"), kTop, PaintingScene::kTopBarHeight);
  Place(RoundButton(top, "Restart", "icons/restart", kCoral, kTouchSize), kRight, {-kMargin, 0}).on_click +=
      {&stage.buttons, &BasicUIButtons::RestartPuzzle};
  if (!stage.is_tutorial) {
    AddFinishInvitation(Place(Group(top, "Invitation"), kLeft, {kMargin, 0}, kInvitationSize),
                        kInvitationScale);
  }

  HorizontalLayoutGroup& bottom =
      Dock(Row(stage.finish, "Bottom Bar", kSmallGap * 1.5f), kBottom, kBottomBarHeight);
  Button& replay = RoundButton(bottom, "Replay", "icons/replay", kTeal);
  replay.on_click += {&stage.buttons, &BasicUIButtons::AgainVideo};
  Button& home = RoundButton(bottom, "Home", "icons/home");
  // `leave` is this function's own copy, so it can be moved; nothing below may use it.
  home.on_click += std::move(leave);
  if (stage.is_tutorial) {
    // Without a WinPanel nothing else here would hide the finish. In the other case it has to be
    // left active, because the panel on it does its own hiding.
    Hidden(stage.finish);
  } else {
    AddNextPictures(stage, bottom, home.node());
  }
  // The tutorial's teacher needs this button.
  return replay.node();
}

}  // namespace content
