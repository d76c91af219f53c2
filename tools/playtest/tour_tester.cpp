/*
 * Drives the app through its hidden windows as a tester would, and throws Failure when a screen
 * lacks what it should show. Testing() returns the stops as closures, and nothing is tapped until
 * a caller plays them. A stop starts from the screen that the one before it left, so they have to
 * run in order and from the first, which launches the app. The helpers above it find controls by
 * path, by caption or, for the overlay, by the words it draws. A few values measured in one stop
 * are kept for later ones.
 */
#include "playtest/tour_tester.h"

#include <memory>

#include "framework/localization/languages.h"
#include "game/core/app_loader.h"
#include "game/core/scenes.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/gui.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace playtest {
namespace {

using Klemo::Scenes;
using Klemo::Languages::Language;
namespace Languages = Klemo::Languages;

// Typed at both gates, so it has to stay equal to the access_code in kSettings.
constexpr char kCode[] = "2468";
constexpr char kSettings[] = R"({"ProjectSettings": {"access_code": "2468"}})";
/// For a new language's texts to arrive.
constexpr float kLanguageSeconds = 0.5f;
constexpr int kTapsForTheMenu = 6;
constexpr int kTapsForTheTesterWindow = 10;
/// For the scene that a tap target leaves to go, in frames.
constexpr int kSceneGoing = 3;
/// Of the screen's height from its foot: the developer menu leaves that free on every screen.
constexpr float kFreeHeight = 0.2f;
constexpr float kDragSeconds = 0.5f;
/// For a countdown of the advert card, in seconds.
constexpr float kAdvertLongest = 30;

/// What every extension puts into the developer menu: a control or a line each, and the advert page.
constexpr const char* kMenuCaptions[] = {
    "Rate app",     "Test Helper", "Clear data",     "Close",     "Debug Klemo",     "Unlock progress",
    "Enable Music", "Debug Ads",   "Update bundles", "Test Push", "- - - ADS - - -", "Interstitial",
    "Rewarded",     "Banner",      "Ad Bot|Top",     "ValidateAd"};
// Looked for inside the BuildInfo text, so what follows them may vary; the captions above have to
// match a whole text.
constexpr const char* kBuildInfoLines[] = {"CAS: <b>", "Rate Me "};

// Compares the whole text: "Close" does not match "Close all". It looks once and does not wait, so
// the screen has to be ready before the call.
bool Reads(std::string_view words) {
  for (const Ref<Text>& text : SceneManager::FindComponents<Text>()) {
    if (text->text == words) return true;
  }
  return false;
}

/// The first active control whose caption reads so, as a tester finds a button of the windows built in code.
Ref<Node> Captioned(std::string_view caption) {
  for (const Ref<Selectable>& control : SceneManager::FindComponents<Selectable>()) {
    // A control without a text below it, such as a bare icon, gives null here and is passed over.
    const Ref<Text> text = control->node().GetInChildren<Text>();
    if (text && text->text == caption) return control->node();
  }
  return nullptr;
}

void TapCaptioned(Phone& phone, std::string_view caption) {
  Ref<Node> control;
  // The search runs again on each check, so the window may still be building when this is called.
  // The tap below dereferences `control`, and so relies on Await returning only once the condition
  // has held.
  phone.Await(fmt::format("a control captioned \"{}\"", caption), [&] {
    control = Captioned(caption);
    return control && Phone::CanTap(*control);
  });
  phone.TapOn(*control);
}

/// Taps the one field of the window, empties it and types `text`.
void Enter(Phone& phone, const std::string& text) {
  Ref<InputField> field;
  phone.Await("an input field", [&] {
    field = SceneManager::FindComponent<InputField>();
    return field && Phone::CanTap(field->node());
  });
  phone.TapOn(field->node());
  // The length is read once, before the first press, so the loop ends even if the field does not
  // shrink: "123" gets three presses.
  for (std::size_t typed = field->text.size(); typed > 0; --typed) phone.Press(KeyCode::Backspace);
  phone.Type(text);
}

void TapTimes(Phone& phone, std::string_view path, int times) {
  for (int tap = 0; tap < times; ++tap) phone.TapOn(path);
  phone.Step(kSceneGoing);
}

/// Where the test overlay shows a control that reads so. It has no nodes, so it is found by what it reads.
Rect AwaitOverlay(Phone& phone, std::string_view words) {
  // Holds the place as of the last check only. After the overlay has moved, ask again rather than
  // reuse an earlier rectangle.
  std::optional<Rect> control;
  phone.Await(fmt::format("the test overlay to show \"{}\"", words), [&] {
    control = Gui::Showing(words);
    return control.has_value();
  });
  return *control;
}

void AwaitSceneNamed(Phone& phone, const std::string& scene) {
  phone.Await("the scene " + scene, [&] { return SceneManager::active().name() == scene; });
}

// Call it only once BuildInfo is on the screen: the node is dereferenced without a test, and the
// captions are looked up without waiting. It stops at the first one missing.
void CheckEveryExtension() {
  for (const char* caption : kMenuCaptions) {
    if (!Reads(caption)) throw Failure(fmt::format("The developer menu lacks \"{}\"", caption));
  }
  const std::string& info = Phone::Look("BuildInfo")->Get<Text>()->text;
  for (const char* line : kBuildInfoLines) {
    if (info.find(line) == std::string::npos) {
      throw Failure(fmt::format("The developer menu's build information lacks \"{}\": {}", line, info));
    }
  }
}

/// The largest id that the tester window offers, as it reads on the screen.
int LargestId() {
  // Has to match the window's label to the last space, since the number is parsed from right
  // behind it: "Максимальне id: 350" gives 350. A label whose rest is no number is skipped, and
  // the search goes on.
  constexpr std::string_view kLargest = "Максимальне id: ";
  for (const Ref<Text>& text : SceneManager::FindComponents<Text>()) {
    if (!text->text.starts_with(kLargest)) continue;
    if (const auto id = ParseNumber<int>(std::string_view(text->text).substr(kLargest.size()))) return *id;
  }
  throw Failure("The tester window does not say which ids there are");
}

/// Chooses a language in the open settings, and checks that their title reads in it.
void SwitchTo(Phone& phone, Language language) {
  // Two languages are told apart: whatever is not Russian takes the English button and the title
  // "Settings".
  const bool russian = language == Language::Russian;
  phone.TapOn(russian ? "Language/Controls/Russian" : "Language/Controls/English");
  // The title is checked once, without waiting, so without this pause the old language could still
  // be read.
  phone.Wait(kLanguageSeconds);
  const char* title = russian ? "Настройки" : "Settings";
  if (!Reads(title))
    throw Failure(fmt::format("The settings do not read \"{}\" in {}", title, Klemo::NameOf(language)));
}

}  // namespace

std::vector<Stop> Testing() {
  // These three outlive this function because the stops hold them by shared pointer; captured by
  // reference, they would dangle after the return. Each is meaningful only after the stop that
  // fills it has run.
  const auto first = std::make_shared<Language>();
  const auto button = std::make_shared<Vec2>();
  const auto id = std::make_shared<int>();
  return {
      {"gallery-with-an-access-code",
       [](Phone& phone) {
         // Set ahead of Launch, so that the app has the access code from its start.
         phone.settings = kSettings;
         phone.Launch();
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
      {"settings-in-the-other-language",
       [first](Phone& phone) {
         phone.TapOn("SettingsPlace/Settings");
         phone.Wait(kLook);
         *first = Languages::GetLanguage();
         // Starting in English, this taps Russian and expects "Настройки"; the next stop then goes
         // back to English and expects "Settings".
         SwitchTo(phone, *first == Language::Russian ? Language::English : Language::Russian);
       }},
      {"settings-in-the-first-language", [first](Phone& phone) { SwitchTo(phone, *first); }},
      {"developer-gate",
       [](Phone& phone) {
         phone.TapOn("Panel/Close");
         phone.Wait(kLook);
         TapTimes(phone, "Header/Logo", kTapsForTheMenu);
         phone.Await("the access gate", [] { return bool(Phone::Look("AccessGate")); });
         phone.Wait(kLook);
       }},
      {"developer-menu",
       [](Phone& phone) {
         Enter(phone, kCode);
         TapCaptioned(phone, "Enter");
         // Both conditions count: the check that follows does not wait, so it would fail on a menu
         // that is still loading.
         phone.Await("the developer menu",
                     [] { return Phone::Look("BuildInfo") && !Phone::Look("Loading"); });
         CheckEveryExtension();
         phone.Wait(kLook);
       }},
      {"test-overlay",
       [](Phone& phone) {
         TapCaptioned(phone, "Test Helper");
         AwaitOverlay(phone, "Hide");
         phone.Wait(kLook);
       }},
      {"test-overlay-moved",
       [button](Phone& phone) {
         // Down towards the foot of the screen, away from the menu's first rows.
         const Vec2 from = AwaitOverlay(phone, "Hide").centre();
         // Only the height changes, so the drag is straight down. On a screen 2000 high the target
         // is 400 from the foot.
         const Vec2 to(from.x, Screen::height() * kFreeHeight);
         phone.Drag(from, to, kDragSeconds);
         phone.Wait(kLook);
         *button = AwaitOverlay(phone, "Hide").centre();
         // The place is measured anew after the drag, and may be off by one unit: 400.6 passes for
         // 400, 402 does not. The next two stops tap at this measured point.
         if (glm::distance(*button, to) > 1)
           throw Failure("The test overlay's button does not follow the finger");
       }},
      {"test-overlay-folded",
       [button](Phone& phone) {
         // Taps a remembered point, because a folded overlay no longer reads "Hide" and could not
         // be found by it.
         phone.Tap(*button);
         phone.Wait(kLook);
         if (Gui::Showing("Hide")) throw Failure("The test overlay does not fold");
       }},
      {"test-overlay-unfolded",
       [button](Phone& phone) {
         // Folded, the same button shows the frame rate.
         phone.Tap(*button);
         AwaitOverlay(phone, "Hide");
         phone.Wait(kLook);
       }},
      {"advert-counting-down",
       [](Phone& phone) {
         TapCaptioned(phone, "Interstitial");
         // RunUntil reports the outcome instead of leaving it to Await, so the failure can name
         // the interstitial.
         if (!phone.RunUntil([] { return bool(Phone::Look("PlaceholderCard/Page")); })) {
           throw Failure("The advert page's interstitial does not show");
         }
         phone.Wait(kLook);
       }},
      {"advert-closed",
       [](Phone& phone) {
         phone.TapOn("PlaceholderCard/Page/Close");
         phone.Await(
             "the advert to close", [] { return !Phone::Look("PlaceholderCard/Page"); }, kAdvertLongest);
         phone.Wait(kLook);
       }},
      {"test-overlay-off",
       [](Phone& phone) {
         TapCaptioned(phone, "Test Helper");
         phone.Wait(kLook);
         // A folded overlay does not read "Hide" either, so this proves something only because an
         // earlier stop left it unfolded.
         if (Gui::Showing("Hide")) throw Failure("The test overlay stays after its switch is off");
         if (Time::scale() != 1) throw Failure(fmt::format("The time runs at {} times", Time::scale()));
       }},
      {"gallery-from-the-developer-menu",
       [](Phone& phone) {
         TapCaptioned(phone, "Close");
         AwaitSceneNamed(phone, "MainMenu");
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
      {"tester-gate",
       [](Phone& phone) {
         TapTimes(phone, "Header/Name", kTapsForTheTesterWindow);
         phone.Await("the tester window's gate", [] { return bool(Phone::Look("AccessWindow")); });
         phone.Wait(1);
       }},
      {"tester-window",
       [id](Phone& phone) {
         Enter(phone, kCode);
         TapCaptioned(phone, "Enter");
         phone.Await("the tester window", [] { return bool(Phone::Look("HiddenWindow")); });
         *id = LargestId();
         // The id comes from the window itself, so the tour needs no fixed number that a change of
         // pictures would outdate.
         Enter(phone, std::to_string(*id));
         phone.Wait(kLook);
       }},
      {"picture-by-id",
       [id](Phone& phone) {
         TapCaptioned(phone, "Go Puzzle By Id");
         phone.AwaitScene(Scenes::Dorla);
         // Reaching the scene does not show which picture opened, so the id is compared too.
         if (Tintaro::AppLoader::CurrentIdPuzzle() != *id) {
           throw Failure(fmt::format("The tester asked for the picture {}, and got {}", *id,
                                     Tintaro::AppLoader::CurrentIdPuzzle()));
         }
         phone.Wait(kLook);
       }},
      {"gallery-from-the-picture-by-id",
       [](Phone& phone) {
         phone.TapOn("Top Bar/Back");
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
  };
}

}  // namespace playtest
