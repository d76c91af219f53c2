#include "content/menu/main_menu_scene.h"

#include "content/menu/challenge_card.h"
#include "content/menu/gallery.h"
#include "content/menu/gift.h"
#include "content/menu/header.h"
#include "content/menu/settings_panel.h"
#include "content/rate_me/invitations.h"
#include "framework/devmenu/hidden_information.h"
#include "framework/ui/quit_menu.h"
#include "game/core/scene_sounds.h"
#include "menu/open_puzzle_by_id.h"
#include "menu/open_stars.h"

namespace content {
namespace {

/// Above the first run's pointing finger, and below the services' overlays, such as the quit question.
constexpr int kSettingsSortingOrder = 31000;

/// Testers tap the logo for the developer menu, and the name for a picture by its id. Neither answers a
/// child's taps with a sound.
void AddHiddenTapTargets(const MenuHeader& header) {
  header.logo.Get<Graphic>()->raycast_target = true;
  header.logo.Add<Klemo::HiddenInformation>();
  header.name.Get<Graphic>()->raycast_target = true;
  header.name.Add<Tintaro::OpenPuzzleById>();
}

}  // namespace

void BuildMainMenu(Scene& scene) {
  MainCamera(scene);
  Node& canvas = ScreenCanvas(scene, "Canvas");
  Backdrop(canvas);
  Node& safe_area = SafeArea(canvas);

  Node& logic = scene.AddRoot("Menu");
  logic.Add<Tintaro::InitMainMenuVolume>();
  logic.Add<Klemo::QuitMenu>();
  auto& loader = logic.Add<Tintaro::MainMenuLoader>();
  auto& grades = logic.Add<ColouringOpenStarsModule::ColouringOpenStarsController>();
  grades.m_OpenStarChallengePanel = Group(safe_area, "GradeStars");

  constexpr float kInvitationScale = 0.7f;  // of the 150x130 place
  const MenuHeader header = AddMenuHeader(safe_area);
  AddGalleryInvitation(header.invitation_place, kInvitationScale);
  AddHiddenTapTargets(header);
  AddGallery(safe_area, loader);
  AddGift(canvas, header.gift_place);
  AddChallengeReward(canvas, loader);
  AddSettings(ScreenCanvas(scene, "SettingsCanvas", kSettingsSortingOrder), header.settings_place);
}

}  // namespace content
