/*
 * Builds a full-screen page with one dialogue, holding a picture, two translated lines and a retry
 * button, and an exit button in the corner. Retrying goes through a NotificationHandler on the
 * dialogue, and leaving through CloseApp on the page.
 */
#include "content/no_internet_scene.h"

#include "content/widgets.h"
#include "framework/localization/language_text.h"
#include "menu/reminder.h"
#include "menu/small_elements.h"

namespace content {

using namespace theme;

namespace {

// Adds the key beside the English text that the label was created with.
void Translate(Part label, std::string key) {
  label->Add<Klemo::Localization::LanguageTextKey>(std::move(key));
}

void AddRetryButton(Node& dialogue) {
  // Switched off, it does not lead on by itself, but only when it is asked to.
  auto& handler = dialogue.Add<Tintaro::NotificationHandler>();
  // The handler is only disabled, not left out, because the retry button calls its check directly.
  handler.SetEnabled(false);

  Button& retry = WideButton(dialogue, "Retry", "Try again", "icons/restart", kLeaf);
  // Relies on WideButton naming its caption "Label"; the result of Find is dereferenced without a
  // check.
  Translate(*retry.node().Find("Label"), "no_internet_retry");
  retry.on_click += {&handler, &Tintaro::NotificationHandler::CheckInternetCapability};
  retry.node().Add<Tintaro::PulsePauseManager>();
}

}  // namespace

void BuildNoInternetScene(Scene& scene) {
  constexpr Vec2 kPictureSize{360, 288};

  MainCamera(scene, kSky);
  Node& canvas = ScreenCanvas(scene, "Canvas");
  Backdrop(canvas, kSky, kBlue);
  Node& page = SafeArea(canvas);

  Node& dialogue = Dialogue(page, "Dialogue");
  Resize(Picture(dialogue, "Picture", "Nointernet"), kPictureSize);
  Translate(Label(dialogue, "Title", "No connection", kTitleFont, kViolet), "no_internet_title");
  Translate(Label(dialogue, "Advice", "Ask a grown-up to check the internet."), "no_internet_advice");
  AddRetryButton(dialogue);

  page.Add<Tintaro::CloseApp>()._exitButton =
      Place(RoundButton(page, "Exit", "icons/exit", kCoral), kTopRight, {-kMargin, -kMargin});
}

}  // namespace content
