/*
 * Counts taps on a node and, once enough have come, replaces the scene by an empty one with a
 * window that asks for the access code. The right code leads to a second window, which loads a
 * picture by its id. Both windows build on TesterWindow, which sets up the canvas and the column
 * of controls. The name of the scene left behind is handed from step to step, so that "Cancel" in
 * either window can load it again.
 */
#include "menu/open_puzzle_by_id.h"

#include "ads/ads_manager.h"
#include "framework/devmenu/access_gate.h"
#include "framework/devmenu/window_holder.h"
#include "framework/ui/service_fade.h"
#include "game/core/app_loader.h"
#include "game/core/asset_bundle_loader.h"
#include "platform/core/text.h"
#include "platform/motion/tween.h"
#include "platform/ui/layout_group.h"

namespace Tintaro {
namespace {

/// Of game time, since the last tap.
constexpr float kTapGapSeconds = 7;
constexpr float kFadeInSeconds = 0.5f;

constexpr int kCanvasOrder = -500;
// Leaves a margin of a fifth on every side, so the window covers the middle 60% of each dimension.
constexpr Rect kWindowAnchors = {{0.2f, 0.2f}, {0.8f, 0.8f}};
constexpr float kControlSpacing = 10;
constexpr float kControlHeight = 100;

}  // namespace

void OpenPuzzleById::OnPointerClick(const PointerEventData&) {
  // Every tap ends the running wait, and a new one starts below, so the gap is measured from tap
  // to tap and not over the whole series. With ten taps needed, the first nine each start a wait
  // and the tenth opens the window.
  m_DelayBonusTween.Kill();
  if (++m_CountOfTap < m_NeededTaps) {
    m_DelayBonusTween = tween::DelayedCall(kTapGapSeconds, {this, &OpenPuzzleById::ResetCount});
    return;
  }
  DrawEnterInterface();
  ResetCount();
}

void OpenPuzzleById::DrawEnterInterface() {
  // The screen is covered before the scene changes, and uncovered only when the window and the
  // banner are settled.
  ServiceFade::SetAlpha(1);
  ServiceFade::ShowLoadingUI();
  const std::string previous = Klemo::Utility::EnterEmptyScene(kScene);
  WindowHolder::Open<AccessWindow>(m_Password, &ShowWindow, previous, /*destroy_on_success=*/true);
  AdsManager::HideSmallBanner();
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, kFadeInSeconds);
}

// Static, so it needs no OpenPuzzleById object, whose scene has been replaced by the time the code
// is accepted.
void OpenPuzzleById::ShowWindow(const std::string& back_scene) {
  WindowHolder::Open<Hidden>(back_scene);
  AdsManager::RefreshSmallBannerForCurrentScene();
  ServiceFade::FadeScreen(0, kFadeInSeconds);
}

TesterWindow::TesterWindow(const std::string& name)
    : CanvasConstructor(name, CreateCanvas(name, RenderMode::ScreenSpaceOverlay, kCanvasOrder)) {
  baseObject->rect().SetAnchors(kWindowAnchors.min, kWindowAnchors.max);
  auto& column = baseObject->Add<VerticalLayoutGroup>();
  column.spacing = kControlSpacing;
  // Keeps the column from stretching its controls, so that the heights set in FitControls hold.
  column.expand_child_height = false;
  column.child_alignment = TextAnchor::MiddleCenter;
}

void TesterWindow::FitControls() {
  for (Node& control : baseObject->children()) {
    LayoutElement& size = control.GetOrAdd<LayoutElement>();
    // A height that a control already has is kept.
    if (!size.preferred_height) size.preferred_height = kControlHeight;
  }
}

void TesterWindow::DestroyWindow() {
  // It lives until the end of the frame, and the touch that ended an edit must not also press "Enter".
  baseObject->parent()->SetActive(false);
  Destroy(baseObject->parent());
}

void TesterWindow::LoadBackScene(const std::string& back_scene) {
  AdsManager::ResetLastInterstitialTime();
  AppLoader::LoadLevel(back_scene);
}

OpenPuzzleById::AccessWindow::AccessWindow(std::string code, Action<const std::string&> on_success,
                                           std::string back_scene, bool destroy_on_success)
    : TesterWindow("AccessWindow"),
      passwordInput(AddInputField(*baseObject)),
      targetValue(std::move(code)),
      destroyWindowOnSuccses(destroy_on_success),
      succsesArg(std::move(back_scene)) {
  OnSuccses += std::move(on_success);
  // The input field was already added in the initialiser list, so the words have to be moved up to
  // stand above it.
  Klemo::Utility::AddGateWords(*baseObject).SetAsFirstSibling();
  passwordInput->content_type = InputField::ContentType::Pin;
  // The code is checked when an edit ends as well as on "Enter", so either is enough.
  passwordInput->on_end_edit += {this, [this](const std::string& text) { CheckValidPassword(text); }};
  AddButton(*baseObject, "Enter", {this, [this] { CheckValidPassword(); }});
  AddButton(*baseObject, "Cancel", {this, &AccessWindow::LoadFirstScene});
  FitControls();
}

void OpenPuzzleById::AccessWindow::CheckValidPassword(const std::string& text) {
  // A code that does not match leaves the window open for another try.
  if (OnSuccses.empty() || !Klemo::Utility::MatchesAccessCode(targetValue, text)) return;
  // The old window goes before the handler opens the next. Its members can still be used on the
  // next line, because destruction waits for the end of the frame.
  if (destroyWindowOnSuccses) DestroyWindow();
  OnSuccses(succsesArg);
}

OpenPuzzleById::Hidden::Hidden(std::string back_scene)
    : TesterWindow("HiddenWindow"), m_BackScene(std::move(back_scene)) {
  const int count = AssetBundleLoader::countOfPuzzles();
  AddLine(fmt::format("Доступних пазлів на сервері: {}", count));
  // Ids count from 0, so 120 pictures give 119 as the highest. A count of 0 gives words instead of
  // -1.
  AddLine("Максимальне id: " + (count > 0 ? std::to_string(count - 1) : "Нe доступно"));
  puzzleId = AddInputField(*baseObject);
  puzzleId->content_type = InputField::ContentType::IntegerNumber;
  puzzleId->text = "0";
  AddButton(*baseObject, "Go Puzzle By Id", {this, &Hidden::PlayPuzzleById});
  AddButton(*baseObject, "Cancel", {this, &Hidden::LoadFirstScene});
  FitControls();
}

void OpenPuzzleById::Hidden::PlayPuzzleById() {
  // Text that does not parse as a number, such as an empty field, opens picture 0.
  const int id = ParseNumber<int>(puzzleId->text).value_or(0);
  AppLoader::LoadLevel(NameOf(AppLoader::globalSettings().gameSceneName), id, true);
}

void OpenPuzzleById::Hidden::AddLine(std::string words) {
  Text& line = AddText(*baseObject, Placement());
  line.text = std::move(words);
  line.color = kWhite;
}

}  // namespace Tintaro
