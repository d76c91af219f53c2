/*
 * Plays the colouring game from the outside in a simulated app: each fixture test opens a picture
 * or the menu, sends touches, keys or direct calls, lets frames run, and then checks the scene,
 * the stored record, the raised events or the log. Time moves on only through calls such as Step,
 * RunFor, RunUntil and AwaitScene, so the waits between an action and its check are part of what
 * is tested. The stored preferences carry a picture's progress over a kill or a change of scene,
 * whereas scene objects have to be looked up again afterwards. The last test needs no app and
 * compares the text of the record writer with that of the general JSON writer.
 */
#include <numeric>

#include "ads/ads_manager.h"
#include "finger_tutorial/finger_renderer.h"
#include "game/camera/camera_touch_zoom.h"
#include "game/core/app_loader.h"
#include "game/core/asset_bundle_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game/hud/color_button.h"
#include "game/painting/painting_writer.h"
#include "game/painting/point_controller.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/color_json.h"
#include "game/util/ui_util.h"
#include "game_support/game_test.h"
#include "host/ads/placeholder_card.h"
#include "menu/open_stars.h"
#include "menu/win_panel.h"
#include "platform/core/encoding.h"
#include "platform/core/json.h"
#include "platform/core/time.h"
#include "platform/ports/bundle_manifest.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"

namespace Tintaro {
namespace {

constexpr float kMillimetresPerInch = 25.4f;

// The helpers look things up in the scene or in the stored record at each call and keep nothing
// themselves, so they stay right when a test opens a picture again. Events are subscribed to with
// the fixture as the owner.
class Painting : public support::GameTest {
 protected:
  // Reads the stored record, not the scene, so it shows what would survive a kill. The names keep
  // the order of the record's list, hence comparing two results also compares the order of
  // painting. The picture must have a record already.
  static std::vector<std::string> SavedParts(int id = kSmallPicture) {
    // The local keeps the record alive while the loop walks its list.
    const JsonPartData record = Record(id).value();
    std::vector<std::string> names;
    for (const SaveInfo& step : record.names) names.push_back(step.partName);
    return names;
  }

  // Goes by what is on the screen, not by isColoured: the replay turns finished parts white again.
  // Only the first sublayer is looked at, so a part whose own colour is white would count as
  // unpainted.
  static bool LooksPainted(const PuzzlePart& part) {
    return part.sublayerParts.front()->spriteRenderer->color != kWhite;
  }
  // Smaller is nearer: spreading two fingers from 100 to 200 pixels halves this value.
  static float zoom() { return Camera::main()->orthographic_size; }
  /// The height of an em of the part's number, in pixels.
  static float EmOnScreen(const PuzzlePart& part) {
    const TextMesh& number = *part.text;
    const Node& node = number.node();
    // The top of the em is a point in the label's own space. Taking it through the node and then
    // the camera makes both the label's scale and the zoom count.
    const Vec3 top = node.ToWorld(Vec3(0, number.font_size * number.character_size, 0));
    return glm::distance(Camera::main()->WorldToScreen(top), Camera::main()->WorldToScreen(node.position()));
  }
  Vec2 middle() { return Vec2(window().pixels) / 2.0f; }
  // A finger that is switched off, or that hangs under a node that is, does not count as shown.
  static std::vector<Ref<Klemo_Tutorials::FingerRenderer>> fingers() {
    std::vector<Ref<Klemo_Tutorials::FingerRenderer>> shown;
    for (const auto& finger : SceneManager::FindComponents<Klemo_Tutorials::FingerRenderer>()) {
      if (finger->node().active_in_hierarchy()) shown.push_back(finger);
    }
    return shown;
  }

  /// The palette button of a group.
  static ColorButton& ButtonOf(int id) {
    // A colour loses its button once it is finished, and asking for it then throws. A test that
    // follows a button to its end has to take a Ref beforehand.
    for (const Ref<ColorButton>& button : SceneManager::FindComponents<ColorButton>()) {
      if (button->ColorButtonId == id) return *button;
    }
    throw std::runtime_error("no button for group " + std::to_string(id));
  }

  /// Counts the raises of an event from now on.
  template <class... Args>
  std::shared_ptr<int> Count(HubEvent<Args...>& event) {
    // The handler holds its own share of the counter, so a raise after the caller has let go of
    // the result still writes to live memory.
    const auto count = std::make_shared<int>();
    event += {this, [count](Args...) { ++*count; }};
    return count;
  }
};

TEST_F(Painting, FindsABundleByItsWholeNumberAndHoldsOneAtATime) {
  // Picture 10 comes first because its bundle's name begins with that of picture 1, so a match on
  // the beginning alone could hand over the wrong one.
  OpenPicture(10);
  const Ref<const Template> earlier = AppLoader::Asset();
  OpenPicture(1);
  EXPECT_EQ(AppLoader::Asset()->name(), "dorla1");
  // A Ref does not keep its object alive: opening picture 1 let go of the asset of picture 10, and
  // the Ref taken before has turned empty.
  EXPECT_FALSE(earlier);
  EXPECT_FALSE(AssetBundleLoader::GetBundle("dorla"));
  EXPECT_EQ(AssetBundleLoader::countOfPuzzles(), 24);
}

TEST_F(Painting, ABundleThatIsHeldHandsItsAssetsOverAtOnce) {
  OpenPicture(kSmallPicture);
  const auto bundle = AssetBundleLoader::GetBundle("dorla11");
  ASSERT_TRUE(bundle && bundle->isLoaded());
  std::vector<std::string> delivered;
  for (const char* name : {"dorla11", "dorla12"}) {
    // No frame runs between these requests and the check, so both answers must come within the
    // call. The bundle has no "dorla12", yet its callback is still called, with an empty asset; a
    // caller can rely on being answered.
    AssetBundleLoader::GetAssetForNextScene<Template>(
        *bundle, name, {this, [&delivered](Ref<const Template> asset) {
                          delivered.push_back(asset ? asset->name() : "nothing");
                        }});
  }
  EXPECT_EQ(delivered, (std::vector<std::string>{"dorla11", "nothing"}));
}

TEST_F(Painting, AnExactBundleNameWinsAndAMatchFollowedByADigitNeverCounts) {
  LaunchToMenu();
  Json bundles = Json::object();
  for (const char* name : {"dorla10", "dorla1", "dorla20", "pictures/dorla2", "dorla"})
    bundles[name] = "00000000000000000000000000000001";
  // "dorla2" must pass over "dorla20", where a digit follows the match, and settle on
  // "pictures/dorla2". "dorla1" has an entry of exactly that name, which wins over "dorla10"
  // although that one is listed first.
  AssetBundleLoader::ReadMainManifest(BundleManifest::Parse(WriteJson({{"bundles", bundles}})));
  const auto found = [](const std::string& name) {
    const auto bundle = AssetBundleLoader::GetBundle(name);
    return bundle ? bundle->path.postfix : "nothing";
  };
  EXPECT_EQ(found("dorla1"), "dorla1");
  EXPECT_EQ(found("dorla2"), "pictures/dorla2");
  EXPECT_EQ(found("dorla3"), "nothing");
  // Of the five entries, the bare "dorla" has no number and is not counted as a picture.
  EXPECT_EQ(AssetBundleLoader::countOfPuzzles(), 4);
}

TEST_F(Painting, GoesToTheMenuWhenThereIsNoSuchPicture) {
  LaunchToMenu();
  for (int id = 0; id < AssetBundleLoader::countOfPuzzles(); ++id) {
    // A record, even an empty one, marks a picture as started, which leaves 7 as the only choice
    // for the random opening. Opening it gives it a record too, so the next random request finds
    // nothing and goes to the menu, as does the number 499.
    if (id != 7) JsonPartData().Save(JsonPartData::Key(id, "Dorla"));
  }
  OpenPicture(AppLoader::kRandomPuzzle);
  EXPECT_EQ(AppLoader::CurrentIdPuzzle(), 7);

  for (const int id : {AppLoader::kRandomPuzzle, 499}) {
    AppLoader::LoadLevel("Dorla", id, true);
    AwaitScene(Scenes::MainMenu);
  }
}

TEST_F(Painting, KeepsTheIdOfThePictureThatIsOnItsWay) {
  LaunchToMenu();
  AppLoader::LoadLevel("Dorla", 3, true);
  // Stops as soon as the asset of picture 3 has arrived, before waiting for its scene. The second
  // request falls into that gap, and the scene that then comes up must save its record under 3,
  // not under 4.
  ASSERT_TRUE(RunUntil([] { return bool(AppLoader::Asset()); }));
  AppLoader::LoadLevel("Dorla", 4, true);
  AwaitScene(Scenes::Dorla);
  EXPECT_TRUE(Record(3));
  EXPECT_FALSE(Record(4));
}

TEST_F(Painting, TheBackKeyPressedAgainOnTheWayOutLeavesOnce) {
  OpenPicture(kSmallPicture);
  Press(KeyCode::Escape);
  Press(KeyCode::Escape);
  AwaitScene(Scenes::MainMenu);
  // The first press starts the way out, and the second meets a change already running and is
  // turned down with a single message.
  EXPECT_EQ(TakeLogged("a scene change is under way"), 1);
}

TEST_F(Painting, ATapPaintsOnlyASelectedPartUnderIt) {
  OpenPicture(kSmallPicture);
  const auto hints = Count(Tintaro::OnPaintWithoutColor());
  PuzzlePart& first = *group(0).parts.front();
  // Taken from the last group, so that it does not belong to the colour selected below.
  PuzzlePart& other = *puzzle().colouringParts.back().parts.front();

  TapPart(first);
  EXPECT_EQ(*hints, 1);
  // Selecting a colour switches on the masks of its parts as the highlight; painting a part
  // switches its mask off again.
  Select(group(0));
  EXPECT_TRUE(first.sublayerParts.front()->spriteMask->enabled());
  TapPart(other);
  EXPECT_FALSE(first.isColoured || other.isColoured);
  TapPart(first);
  EXPECT_TRUE(LooksPainted(first));
  EXPECT_FALSE(first.sublayerParts.front()->spriteMask->enabled());
}

TEST_F(Painting, ATapWithoutAColourPointsAtTheFirstColourUntilOneIsPicked) {
  OpenPicture(kSmallPicture);
  const Ref<Node> first_colour = ButtonOf(0).node();
  EXPECT_TRUE(fingers().empty());

  for (int tap = 0; tap < 2; ++tap) {  // at the second tap, the finger is there already
    // The part is of the second colour, yet the finger must point at the first button: the hint
    // asks for a colour to be picked and does not tell which one this part needs.
    TapPart(*group(1).parts.front());
    RunFor(0.5f);
    ASSERT_EQ(fingers().size(), 1u) << "tap " << tap;
  }
  // The finger need not sit exactly on the centre of the button, so up to one button's width of
  // distance is allowed.
  EXPECT_LT(glm::distance(fingers().front()->screen_position(), CentreOf(*first_colour)),
            first_colour->rect().size().x);
  Tap(*first_colour);
  Step();
  EXPECT_TRUE(fingers().empty());
  EXPECT_EQ(PuzzleController::instance()->currentColor, group(0).colors);
}

// The lamp and the bucket point at the palette again, since they need a colour.
TEST_F(Painting, AnyOtherControlTakesThePointingFingerAwayToo) {
  OpenPicture(kSmallPicture);
  // The bucket needs a colour, so it points at the palette again; the brush, taken up, paints the next tap.
  for (const auto& [control, fingers_left] :
       {std::pair{"Bucket", 1u}, {"Whole Picture", 0u}, {"Brush", 0u}}) {
    // With no colour selected, this tap brings the finger out. That is why the brush comes last in
    // the list: once it is taken up, the next tap would paint instead.
    TapPart(*group(1).parts.front());
    Pinch(middle(), 100, 300);  // which brings out the button that returns to the whole picture
    RunFor(0.5f);
    ASSERT_EQ(fingers().size(), 1u) << control;
    Tap(*SceneManager::FindNode(control));
    Step();
    EXPECT_EQ(fingers().size(), fingers_left) << control;
    // None of these controls selects a colour itself, so the next round starts without one again.
    EXPECT_FALSE(PuzzleController::instance()->IsСolorSelect()) << control;
  }
}

TEST_F(Painting, TappingTheSamePartAgainWithAColourPaintsIt) {
  OpenPicture(kSmallPicture);
  PuzzlePart& part = *group(0).parts.front();
  // This tap fails for want of a colour. It must not be remembered in a way that makes the second
  // tap on the same part look like a repeat and be dropped.
  TapPart(part);
  Select(group(0));
  TapPart(part);
  EXPECT_TRUE(part.isColoured);
}

TEST_F(Painting, AFinishedColourHandsOnForwardsAndThenBackwards) {
  OpenPicture(kSmallPicture);
  const int last = std::ssize(puzzle().colouringParts) - 1;
  Select(group(last - 1));
  // With six groups, finishing 4 hands on to 5. After 5 there is none further on, so the search
  // turns back, passes the finished 4 and stops at 3. The picture needs at least three groups for
  // this. Paint takes the part out of its group's list, which is what ends the loop.
  for (const auto& [finished, next] : {std::pair{last - 1, last}, {last, last - 2}}) {
    while (!group(finished).parts.empty()) group(finished).parts.front()->Paint();
    EXPECT_EQ(PuzzleController::instance()->currentColor, group(next).colors);
  }
}

TEST_F(Painting, AFinishedColourChimesAndSparklesAndTheLastFinishesThePictureOnce) {
  using enum StreamGroup;
  OpenPicture(kSmallPicture);
  const GlobalSettings& settings = AppLoader::globalSettings();
  std::vector<std::string> heard;
  Tintaro::OnPainted() += {this, [&heard](PuzzlePart&) { heard.push_back("part"); }};
  Tintaro::OnCompleteColor() += {this, [&heard](const ColorList&) { heard.push_back("colour"); }};
  Tintaro::OnComplete() += {this, [&heard](int) { heard.push_back("picture"); }};

  // The size is read before the painting starts, since the list shrinks with each part.
  PaintParts(std::ssize(group(0).parts));
  EXPECT_EQ(heard.back(), "colour");
  EXPECT_TRUE(AudioController::IsSoundPlaying(settings.completeColorSound, FX));
  // The two waits bracket the start of the second sound: silent 0.9 s after the colour is
  // finished, playing at 1.1 s.
  RunFor(0.9f);
  EXPECT_FALSE(AudioController::IsSoundPlaying("magic", FX));
  RunFor(0.2f);
  EXPECT_TRUE(AudioController::IsSoundPlaying("magic", FX));

  PaintParts(PartsLeft());
  ASSERT_GE(heard.size(), 3u);
  // The last part raises all three events, from the smallest to the largest: the part, then its
  // colour, then the picture. A listener to the picture's end can count on the other two having
  // been raised.
  EXPECT_EQ(std::vector(heard.end() - 3, heard.end()),
            (std::vector<std::string>{"part", "colour", "picture"}));
  EXPECT_EQ(std::ranges::count(heard, "picture"), 1);
  EXPECT_TRUE(AudioController::IsSoundPlaying(settings.completePaintingSound, FX));
}

TEST_F(Painting, RestoresPaintedPartsInOrderAfterAKill) {
  // The stored thumbnail is compared below, so the pictures have to be really drawn.
  SetDrawing(host::Rasterise::OnDemand);
  OpenPicture(kSmallPicture);
  const std::string blank = Record(kSmallPicture)->sprite;
  const int parts = PartsLeft();
  PaintParts(5);
  const std::vector<std::string> painted = SavedParts();
  ASSERT_EQ(painted.size(), 5u);
  Kill();

  OpenPicture(kSmallPicture);
  EXPECT_EQ(PartsLeft(), parts - 5);
  // The order matters as well as the names, because the replay of a finished picture goes by this
  // list.
  EXPECT_EQ(SavedParts(), painted);
  EXPECT_NE(Record(kSmallPicture)->sprite, blank);
  EXPECT_TRUE(Record(kSmallPicture)->Thumbnail());
}

TEST_F(Painting, TheThumbnailShowsNeitherTheHighlightNorTheNumbers) {
  SetDrawing(host::Rasterise::OnDemand);
  OpenPicture(kSmallPicture);
  PaintingWriter& writer = *SceneManager::FindComponent<PaintingWriter>();
  const auto thumbnail = [&writer, this] {
    writer.SaveProgress();
    // The save is not read back at once: a few frames go by first, so that the new thumbnail has
    // reached the record.
    RunFor(0.1f);
    return Record(kSmallPicture)->sprite;
  };
  const std::string plain = thumbnail();

  Select(group(0));
  Pinch(middle(), 100, 300);
  // Without a number in sight, the comparison below would prove nothing. The pinch has also moved
  // the camera nearer, so equal thumbnails show that the zoom leaves no mark on them either.
  ASSERT_TRUE(group(0).parts.front()->text->node().active_self());
  EXPECT_EQ(thumbnail(), plain);
}

TEST_F(Painting, KeepsWhatABoosterHasPaintedHoweverItIsCutShort) {
  const std::function<void()> interruptions[] = {[this] { Quit(); }, [this] { app().SetPaused(true); },
                                                 [this] {
                                                   SceneLoader::SwitchToScene(Scenes::MainMenu);
                                                   AwaitScene(Scenes::MainMenu);
                                                 }};
  OpenPicture(kSmallPicture);
  for (std::size_t painted = 0; const auto& interrupt : interruptions) {
    Tintaro::StartUsingBooster();
    PaintParts(2);
    // While a booster is in use, painted parts are not written yet: the record still has the count
    // of the round before.
    EXPECT_EQ(SavedParts().size(), painted);
    // Each interruption has to bring the held save about by itself, since the kill right after it
    // gives no further chance.
    interrupt();
    Kill();
    OpenPicture(kSmallPicture);
    // The count goes 0, 2, 4, 6 over the three rounds, because each round paints on in the same
    // picture.
    EXPECT_EQ(SavedParts().size(), painted += 2);
  }
}

TEST_F(Painting, ARestartIsNotUndoneByASaveThatWasWaiting) {
  OpenPicture(kSmallPicture);
  const int parts = PartsLeft();
  PaintParts(2);
  // One part is painted before the booster starts and one during its use, and no frame runs before
  // the restart. Saves from either side of the booster may thus be waiting when the record is
  // cleared, and none may bring the old parts back.
  puzzle().FirstUnfinishedGroup()->parts.front()->PaintPart();
  Tintaro::StartUsingBooster();
  puzzle().FirstUnfinishedGroup()->parts.front()->PaintPart();
  Tintaro::RestartPuzzle();
  AwaitScene(Scenes::Dorla);
  EXPECT_EQ(PartsLeft(), parts);
  EXPECT_TRUE(SavedParts().empty());
}

TEST_F(Painting, ADamagedRecordCostsOnlyWhatIsDamaged) {
  OpenPicture(kSmallPicture);
  const int parts = PartsLeft();
  PaintParts(3);
  LaunchToMenu();
  const std::vector<std::string> painted = SavedParts();
  ASSERT_EQ(painted.size(), 3u);
  const std::string key = JsonPartData::Key(kSmallPicture, "Dorla");
  const std::string aside = key + "_Unread";
  const std::string saved = Preferences::GetString(key);
  // The searched text is 10 characters long, so this is the place of the first character of the
  // thumbnail's text.
  const std::size_t thumbnail = saved.find("\"sprite\":\"") + 10;
  const std::size_t second_name = saved.find('"' + painted[1] + '"') + 1;
  // Makes sure that 100 characters further on is still inside the thumbnail; otherwise the cases
  // below would damage another field than the one they name.
  ASSERT_LT(thumbnail + 100, saved.find("\"names\""));
  // Changes only the first match, and the text sought must be there, as replace throws when find
  // comes back with npos.
  const auto changed = [&saved](const std::string& from, const std::string& to) {
    std::string text = saved;
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string stray_quote = std::string(saved).insert(thumbnail + 100, "\"");
  // Each of these names has no entry of its own around it, so a search for where its entry begins would find
  // none before the record's own brace, and reading them all would cost the square of their number.
  std::string loose_names;
  // At 19 characters each, these make 5.7 million characters, well below the 17 MiB put into the
  // case that is too large, so this text is read through and not turned away for its size.
  for (int n = 0; n < 300'000; ++n) loose_names += R"("partName":"loose",)";

  // The field restored is the number of parts that are painted when the picture opens from the
  // text, and set_aside tells whether the text must be kept under the other key because nothing
  // could be read.
  struct Case {
    std::string what;
    std::string text;
    int restored;
    bool set_aside = false;
  };
  // Three parts are painted. A spoilt second name costs that part alone and leaves 2, and so does
  // a cut before the colours of the third. Where the flag says finished, every part is restored,
  // whatever the list holds. In the record with a number for a thumbnail, "gone" is no part of the
  // picture, so 1 is left. The flag is written before the thumbnail, so the first "false" is the
  // flag.
  const Case cases[] = {
      {"a stray quote in the thumbnail", stray_quote, 3},
      {"a finished one with a stray quote in the thumbnail",
       std::string(stray_quote).replace(stray_quote.find("false"), 5, "true"), parts},
      {"a thumbnail that is no text",
       R"({"sprite": 7, "names": [{"partName": "gone"}, {"partName": ")" + painted[0] + "\"}]}", 1},
      {"a name that is a number", changed('"' + painted[1] + '"', "3"), 2},
      {"a stray quote in a name", std::string(saved).insert(second_name + 1, "\""), 2},
      {"names that stand loose in the list",
       std::string(saved).insert(saved.find("\"names\":[") + 9, loose_names), 3},
      {"colours that are no list", changed("\"color\":[", "\"color\":7,\"was\":["), 3},
      {"a changed letter in the list's name", changed("\"names\":[", "\"namez\":["), 3},
      {"the list opened as an object", changed("\"names\":[", "\"names\":{"), 3},
      {"cut short in the last part", saved.substr(0, saved.rfind("\"color\"")), 2},
      {"no list of parts", R"({"names": 3})", 0, true},
      {"cut short in the thumbnail", saved.substr(0, thumbnail + 100), 0, true},
      {"no JSON at all", "\x89PNG\r\n", 0, true},
      {"too large to be a record", std::string(saved).insert(thumbnail, 17 << 20, 'A'), 0, true},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    // The copy set aside in an earlier case would otherwise still be there and spoil the check
    // that nothing was set aside in this one.
    Preferences::DeleteKey(aside);
    Preferences::SetString(key, damaged.text);
    LaunchToMenu();  // the gallery reads the record first
    OpenPicture(kSmallPicture);
    EXPECT_EQ(PartsLeft(), parts - damaged.restored);
    // What could not be read waits under a key of its own, and the log says so once.
    EXPECT_EQ(TakeLogged("cannot be read"), damaged.set_aside ? 1 : 0);
    EXPECT_EQ(Preferences::HasKey(aside), damaged.set_aside);
    if (damaged.set_aside) {
      // Compared inside EXPECT_TRUE so that a failure does not print both texts, which can be many
      // megabytes long.
      EXPECT_TRUE(Preferences::GetString(aside) == damaged.text);
    }
    // Opening the picture saved it again, with a new thumbnail and every part that was read.
    EXPECT_TRUE(Record(kSmallPicture)->Thumbnail());
    // A second opening reads what the first one saved, and must find the same parts in it.
    LaunchToMenu();
    OpenPicture(kSmallPicture);
    EXPECT_EQ(PartsLeft(), parts - damaged.restored);
  }
}

// The gallery, the finish panel and the random opening ask of a record only whether it is there, whether it
// is finished and what its thumbnail is; of one laid out as the game writes it, they read no painted part.
TEST_F(Painting, AskingAfterARecordReadsNoPaintedPartYetAgreesWithOpeningIt) {
  OpenPicture(kSmallPicture);
  PaintParts(3);
  LaunchToMenu();
  const std::string key = JsonPartData::Key(kSmallPicture, "Dorla");
  const std::string saved = Preferences::GetString(key);
  const std::string painted = SavedParts()[1];
  const auto changed = [&saved](const std::string& from, const std::string& to) {
    std::string text = saved;
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string numbered = changed('"' + painted + '"', "3");

  struct Case {
    std::string what;
    std::string text;
    // How many messages about the record Peek may log. A number in place of a name gives 0, since
    // asking skips the parts and cannot notice it. A layout other than the game's own gives 1.
    int warnings_asking;
  };
  const Case cases[] = {
      {"as written", saved, 0},
      {"finished", changed("false", "true"), 0},
      {"a name that is a number", numbered, 0},
      {"laid out otherwise", R"({ "sprite": "/9j/", "isComplete": true, "names": [{"partName": 3}] })", 1},
      {"a stray quote in the thumbnail", std::string(saved).insert(saved.find("/9j/") + 8, "\""), 1},
      {"no list of parts", R"({"isComplete": true})", 1},
  };
  for (const Case& record : cases) {
    SCOPED_TRACE(record.what);
    // Puts the same text back before each way of reading, as a read may set the record aside; Load
    // must not start from what Peek left behind.
    const auto read = [&](auto how) {
      Preferences::DeleteKey(key + "_Unread");
      Preferences::SetString(key, record.text);
      return how(key);
    };
    const auto asked = read(JsonPartData::Peek);
    EXPECT_EQ(TakeLogged("picture record"), record.warnings_asking);
    const auto opened = read(JsonPartData::Load);
    // Loading may log as well. Taking those messages out here keeps the next case's count down to
    // what Peek logs.
    TakeLogged("picture record");
    // Both must agree on whether there is a usable record at all. Where neither finds one, there
    // are no fields to compare.
    ASSERT_EQ(asked.has_value(), opened.has_value());
    if (!opened) continue;
    EXPECT_EQ(asked->isComplete, opened->isComplete);
    EXPECT_TRUE(asked->sprite == opened->sprite);
    // Holds for a sound record too: Peek leaves the list empty, so its result must not be used to
    // restore or save a picture.
    EXPECT_TRUE(asked->names.empty());
  }

  // Only the opening of the picture finds the damage.
  Preferences::SetString(key, numbered);
  LaunchToMenu();
  EXPECT_EQ(TakeLogged("is damaged"), 0);
  OpenPicture(kSmallPicture);
  EXPECT_EQ(TakeLogged("is damaged"), 1);
  EXPECT_EQ(SavedParts().size(), 2u);

  // However often the gallery asks after a damaged record, the log tells of it once in a run.
  Preferences::SetString(key, cases[4].text);
  LaunchToMenu();
  for (int visit = 0; visit < 3; ++visit) JsonPartData::Peek(key);
  EXPECT_EQ(TakeLogged("is damaged"), 1);
}

// A gallery shows many thumbnails: each is sized by its header, and its pixels are read only when it is
// drawn.
TEST_F(Painting, AThumbnailIsSizedByItsHeaderAndDecodedWhenItIsDrawn) {
  LaunchToMenu();
  const std::string jpeg = Bitmap({40, 30}, Color::Hex(0x7FDCD2)).EncodeJpeg();
  // Up to the end of the frame header, which gives the size: no pixels follow.
  const std::size_t frame = jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, jpeg.npos);
  // The two bytes after the marker give the segment's length, high byte first, counting themselves
  // but not the marker. A length of 17, as for three components, ends the header at frame + 19.
  // The casts are needed because char may be signed, and a byte from 0x80 up would turn negative.
  const std::string header =
      jpeg.substr(0, frame + 2 + (std::uint8_t(jpeg[frame + 2]) << 8 | std::uint8_t(jpeg[frame + 3])));
  // The cut text cannot be decoded as a picture, so a size found below can only come from the
  // header.
  ASSERT_FALSE(Bitmap::Decode(header));

  JsonPartData record;
  record.sprite = ToBase64(header);
  const auto thumbnail = record.Thumbnail();
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->texture->size(), Size(40, 30));
  // When decoding fails, the reader still gets a bitmap of the promised size, and the damage is
  // logged once.
  EXPECT_EQ(thumbnail->texture->ReadPixels().size(), Size(40, 30));
  EXPECT_EQ(TakeLogged("is damaged"), 1);

  record.sprite = ToBase64(jpeg);
  EXPECT_EQ(record.Thumbnail()->texture->ReadPixels().at(20, 15).a, 255);
}

TEST_F(Painting, AFinishedPictureReplaysAndCountsOnce) {
  LaunchToMenu();
  JsonPartData foreign;
  // Forty names that fit no part: opening must paint nothing for them, and the replay must not
  // spend time on them.
  foreign.names.assign(40, {.partName = "no part of this picture"});
  foreign.Save(JsonPartData::Key(kSmallPicture, "Dorla"));
  OpenPicture(kSmallPicture);
  AppLoader::SetPuzzleGrade(kSmallPicture, 2);
  const auto completions = Count(Tintaro::OnComplete());
  const auto firsts = Count(Tintaro::OnFirstFinishVideoComplete());
  const auto replays = Count(Tintaro::OnFinishVideoShowing());
  // Fetched before any painting, since painted parts leave the lists of colouringParts. The lists
  // of defParts keep them, which is why the count below goes through those.
  const PuzzlePart& last = *puzzle().colouringParts.back().parts.back();
  const auto painted_parts = [] {
    int painted = 0;
    for (const ColouringPartMassive& group : puzzle().defParts) {
      for (const Ref<PuzzlePart>& part : group.parts) painted += LooksPainted(*part);
    }
    return painted;
  };
  PaintParts(PartsLeft());
  RunFor(1);
  // After a second the replay is under way: it has begun again from white, some parts have their
  // colour back and the last is still to come.
  EXPECT_FALSE(LooksPainted(last));
  EXPECT_GT(painted_parts(), 0);

  // Pressed during the replay, the button starts it again from a white picture. It gives each painted part
  // a step, and one more for the end; a step is 2 s shared among the colours. A name that the picture lacks
  // has none.
  Tintaro::VideoAgain();
  Step();
  EXPECT_EQ(painted_parts(), 0);
  const float step = 2.0f / puzzle().defParts.size();
  const std::vector<SaveInfo> names = Record(kSmallPicture)->names;
  // With 10 colours a step lasts 0.2 s; 50 painted parts then make 51 steps, or 10.2 s.
  const float steps =
      std::ranges::count_if(names,
                            [](const SaveInfo& part) { return part.partName != "no part of this picture"; }) +
      1;
  RunFor(steps * step - 0.05f);
  EXPECT_EQ(*replays, 0);
  // A step can end only on a frame, so each may run over by up to one frame; the limit allows for
  // that and a little more.
  ASSERT_TRUE(RunUntil([&] { return *firsts == 1; }, steps * Simulator::kFrameSeconds + 0.1f));
  // Two replays were started, but the one cut off by the button must not report an end.
  EXPECT_EQ(*replays, 1);
  EXPECT_TRUE(LooksPainted(last));
  EXPECT_EQ(*completions, 1);
  EXPECT_EQ(Preferences::GetInt("CompleteGrade2"), 1);

  // Opened again, it is finished at once, and its stars come a second after it is loaded.
  Kill();
  LaunchToMenu();
  float loaded_at = 0;
  float first_at = 0;
  Tintaro::OnLoaded() += {this, [&loaded_at](int) { loaded_at = Time::now(); }};
  Tintaro::OnFirstFinishVideoComplete() += {this, [&first_at](int) { first_at = Time::now(); }};
  const auto replays_when_opened = Count(Tintaro::OnFinishVideoShowing());
  OpenPicture(kSmallPicture);
  RunFor(10);
  EXPECT_EQ(PartsLeft(), 0);
  EXPECT_EQ(*replays_when_opened, 0);
  // Both moments are taken on frame boundaries, hence the tolerance of two frames.
  EXPECT_NEAR(first_at - loaded_at, 1, 2 * Simulator::kFrameSeconds);
}

TEST_F(Painting, AFinishedPictureOffersTheFirstTwoUnstartedOnesAndEachOpensItsOwn) {
  LaunchToMenu();
  JsonPartData started;
  started.Save(JsonPartData::Key(0, "Dorla"));
  OpenPicture(kSmallPicture);
  // The panel is inactive until the picture is finished, and an ordinary search would pass it
  // over.
  const Ref<WinPanel> panel = SceneManager::FindComponent<WinPanel>(Search::IncludeInactive);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->node().active_self());
  PaintParts(PartsLeft());
  ASSERT_TRUE(RunUntil([&] { return panel->node().active_in_hierarchy(); }));
  std::vector<int> offered;
  for (const Ref<PuzzleButton>& tile : panel->m_RecommendationButtons) {
    EXPECT_TRUE(tile->node().active_in_hierarchy());
    offered.push_back(tile->idPuzzleOnScene);
  }
  // Picture 0 has a record and counts as started, so the offer begins at 1.
  EXPECT_EQ(offered, (std::vector{1, 2}));

  const int opened = Preferences::GetInt("CountInitLevel");
  panel->m_RecommendationButtons[1]->Click();
  EXPECT_EQ(Preferences::GetInt("CountInitLevel"), opened + 1);
  // The scene left and the scene entered are both Dorla, so waiting for that scene alone could be
  // satisfied by the old one. The panel's Ref turning empty shows that the old scene is gone.
  ASSERT_TRUE(RunUntil([&] { return !panel; }));
  AwaitScene(Scenes::Dorla);
  EXPECT_EQ(AppLoader::CurrentIdPuzzle(), 2);

  // With every other picture started there is nothing to offer.
  const Ref<WinPanel> next = SceneManager::FindComponent<WinPanel>(Search::IncludeInactive);
  const int pictures = std::ssize(AppLoader::globalSettings().spritesDatabase->sprites);
  for (int id = 0; id < pictures; ++id) started.Save(JsonPartData::Key(id, "Dorla"));
  // The offer is worked out in Init, so it has to run again to see the records just saved.
  next->Init();
  EXPECT_FALSE(next->m_ReccomendationPanel->active_self());
}

TEST_F(Painting, APictureFinishedBeforeTheGalleryWasEverSeenPointsHomeInsteadOfOnwards) {
  LaunchToMenu();
  for (const bool gallery_seen : {false, true}) {
    // The launch has already been to the menu, so the mark is removed for the first round. The
    // return to the menu at the end of that round comes before the second, in which the mark is
    // left alone.
    if (!gallery_seen) Preferences::DeleteKey(ColouringOpenStarsModule::ColouringOpenStarsModule::kOpenedKey);
    Preferences::DeleteKey(JsonPartData::Key(kSmallPicture, "Dorla"));
    OpenPicture(kSmallPicture);
    const auto& guide = *SceneManager::FindComponent<ColouringOpenStarsModule::ColouringOpenStarsGame>();
    const Ref<WinPanel> panel = SceneManager::FindComponent<WinPanel>(Search::IncludeInactive);
    const Node& home = *guide.m_MainMenuButton;
    PaintParts(PartsLeft());
    const double finished_at = Time::precise_unscaled_now();
    ASSERT_TRUE(RunUntil([&] { return panel->node().active_in_hierarchy(); }));
    EXPECT_EQ(guide.m_RecommendationPanel->active_self(), gallery_seen);

    // Counts from the moment of finishing, not from the last wait, so the time the panel took to
    // appear does not push the later checks back.
    const auto run_until = [&](double seconds) {
      RunFor(static_cast<float>(finished_at + seconds - Time::precise_unscaled_now()));
    };
    run_until(13);
    const float still = home.local_scale().x;
    run_until(14.8);
    EXPECT_FLOAT_EQ(home.local_scale().x, still) << "not yet";
    float largest = still;
    // The button's size swings, so the largest value over 120 frames is kept; a single look could
    // fall on a moment when it is back at rest.
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      largest = std::max(largest, home.local_scale().x);
    }
    EXPECT_EQ(largest > still + 0.05f, !gallery_seen);
    AppLoader::LoadLevel("MainMenu");
    AwaitScene(Scenes::MainMenu);
  }
}

TEST_F(Painting, PinchingShowsTheNumbersAndAllowsPanningUntilTheCameraIsHomeAgain) {
  OpenPicture(kSmallPicture);
  const Node& camera = Camera::main()->node();
  const Node& label = group(0).parts.front()->text->node();
  // The probe covers as much of the screen at every zoom.
  const Node& probe = SceneManager::FindComponent<PointController>()->node();
  const float probe_at_home = probe.local_scale().x;
  const float home = zoom();
  // At the home zoom the whole picture is in view, and a drag must leave the camera where it is.
  Drag(middle(), middle() + Vec2(100, 0));
  EXPECT_EQ(Vec2(camera.position()), Vec2(0));
  EXPECT_FALSE(label.active_self());

  Pinch(middle(), 100, 200);
  EXPECT_NEAR(zoom(), home / 2, 0.01f);
  EXPECT_NEAR(probe.local_scale().x / probe_at_home, zoom() / home, 1e-4f);
  EXPECT_TRUE(label.active_self());
  Drag(middle(), middle() + Vec2(100, 0));
  // The picture follows the finger: a drag to the right moves the camera to the left.
  EXPECT_LT(camera.position().x, 0);
  // Sixty times the distance asks for far more than is allowed, and the zoom stops exactly at its
  // limit.
  Pinch(middle(), 10, 600);
  EXPECT_EQ(zoom(), CameraTouchZoom::kMinOrtho);

  Pinch(middle(), 600, 10);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(zoom(), home);
  EXPECT_EQ(Vec2(camera.position()), Vec2(0));
  EXPECT_FLOAT_EQ(probe.local_scale().x, probe_at_home);
  EXPECT_FALSE(label.active_self());
}

TEST_F(Painting, NumbersCanBeReadWhenTheyAppearAndTheLampShowsAFewOfThemOnEveryScreen) {
  constexpr float kLegibleMillimetres = 1.6f;
  constexpr float kLargestShareOfTheScreen = 0.15f;
  constexpr std::size_t kFewestNumbersAroundTheLamp = 4;
  for (const auto& [pixels, dpi] :
       {std::pair{Size(720, 1280), 320}, {{1080, 2340}, 400}, {{1536, 2048}, 264}}) {
    const std::string screen_name = fmt::format("{}x{}", pixels.x, pixels.y);
    window().pixels = pixels;
    window().dots_per_inch = dpi;
    OpenPicture(kLargePicture);
    const Rect screen{{0, 0}, Vec2(pixels)};
    const auto shown = [&screen] {
      std::vector<Ref<PuzzlePart>> parts;
      for (const ColouringPartMassive& group : puzzle().colouringParts) {
        for (const Ref<PuzzlePart>& part : group.parts) {
          // A number counts only if it is switched on and its part's place lies on the screen; at
          // a near zoom many are on but out of view.
          if (part->text->node().active_self() && screen.Contains(PlaceOf(*part))) parts.push_back(part);
        }
      }
      return parts;
    };

    // Only just far enough in for the first numbers.
    const float home = zoom();
    // Ends at (home - 0.1) / 1.01, a hair nearer than 0.1 below home. With a home of 10, the
    // fingers spread from 100 to about 102 pixels and the zoom becomes about 9.8.
    Pinch(middle(), 100, 101 * home / (home - 0.1f));
    ASSERT_FALSE(shown().empty()) << screen_name;
    for (const Ref<PuzzlePart>& part : shown()) {
      // Pixels over dots per inch gives inches, then millimetres. At 400 dpi, 25 pixels are 1.59
      // mm and fail, while 26 are 1.65 mm and pass.
      EXPECT_GE(EmOnScreen(*part) / dpi * kMillimetresPerInch, kLegibleMillimetres) << screen_name;
    }

    for (const int index : {0, 4, 9}) {
      Select(group(index));
      const PuzzlePart& shown_by_the_lamp = *group(index).parts.front();
      Tintaro::UseBooster(Tintaro::Boosters::Lamp);
      RunFor(1.5f);
      ASSERT_EQ(zoom(), CameraTouchZoom::kMinOrtho);
      // The other bound: at the nearest zoom one number must not fill the view. On a screen 1280
      // pixels high, its em stays below 192.
      EXPECT_LT(EmOnScreen(shown_by_the_lamp), kLargestShareOfTheScreen * pixels.y) << screen_name;
      EXPECT_GE(shown().size(), kFewestNumbersAroundTheLamp) << screen_name << ", colour " << index;
    }
  }
}

TEST_F(Painting, OnlyAShortStillPressIsATap) {
  OpenPicture(kSmallPicture);
  int taps = 0;
  CameraTouchZoom::OnTap() += {this, [&taps](Vec2) { ++taps; }};
  // A press may wander 40 pixels in this window and still be a tap, but not 41. Held for 0.45 s,
  // it is none even without moving.
  for (const auto& [pixels, seconds, expected] : {std::tuple{40, 0.3f, 1}, {41, 0.3f, 0}, {0, 0.45f, 0}}) {
    Drag(middle(), middle() + Vec2(pixels, 0), seconds);
    // The exchange sets the counter back to zero for the next row.
    EXPECT_EQ(std::exchange(taps, 0), expected) << pixels << " pixels in " << seconds << " s";
  }
}

TEST_F(Painting, ATouchThatBeginsOnTheControlsNeitherTapsNorPans) {
  OpenPicture(kSmallPicture);
  int taps = 0;
  CameraTouchZoom::OnTap() += {this, [&taps](Vec2) { ++taps; }};
  Pinch(middle(), 100, 200);  // so that a drag would pan
  const Vec3 camera_at = Camera::main()->node().position();
  Ref<Node> button;
  for (const Ref<ColorButton>& colour : SceneManager::FindComponents<ColorButton>()) {
    if (colour->ColorButtonId == 0) button = colour->node();
  }
  ASSERT_TRUE(button);

  Tap(*button);
  // The drag leaves the button and ends 300 pixels away. Where a touch begins decides whom it
  // belongs to, not where it goes.
  Drag(CentreOf(*button), CentreOf(*button) - Vec2(0, 300));
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(Camera::main()->node().position(), camera_at);
  // Shows that the handler does hear taps, so the zero above means something.
  Tap(middle());
  EXPECT_EQ(taps, 1);
}

TEST_F(Painting, TheWheelZoomsWhereThereIsAMouse) {
  OpenPicture(kSmallPicture);
  CameraTouchZoom::instance()->useMouse = true;
  const float home = zoom();
  const Vec2 aside = middle() + Vec2(100, 0);
  Input::FeedWheel(1, aside);
  Step();
  EXPECT_FLOAT_EQ(zoom(), home / 2);
  // The pointer is 100 pixels right of the middle, so the camera has to move right to keep the
  // same spot of the picture under it.
  EXPECT_GT(Camera::main()->node().position().x, 0);  // towards the pointer, which stays on its spot

  Input::FeedWheel(-1, aside);
  Step();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(zoom(), home);
  EXPECT_EQ(Vec2(Camera::main()->node().position()), Vec2(0));
}

TEST_F(Painting, AnInterstitialMayFollowThePictureButNeverTheMenu) {
  LaunchToMenu();
  ASSERT_TRUE(RunUntil([] { return bool(Klemo::AdsManager::current()); }));
  // Without this, the pause between two advertisements could hold the card back and the test would
  // say nothing about the scenes.
  adverts().settings.interstitial_interval = 0;
  ASSERT_TRUE(RunUntil([] { return Klemo::AdsManager::IsAdReady(Klemo::ADS::AdKind::Interstitial); }));
  int shown = 0;
  Klemo::AdsManager::OnInterstitialShown() += {this, [&shown] { ++shown; }};

  OpenPicture(kSmallPicture);
  EXPECT_EQ(shown, 0);
  SceneLoader::SwitchToScene(Scenes::MainMenu);
  const auto card = [] { return SceneManager::FindComponent<host::PlaceholderCard>(); };
  // The card is looked up again at each try, since it comes up only during the change of scene,
  // and its close button may appear later still.
  ASSERT_TRUE(RunUntil([&] { return card() && card()->close_button().active_in_hierarchy(); }));
  Tap(card()->close_button());
  AwaitScene(Scenes::MainMenu);
  EXPECT_EQ(shown, 1);
}

TEST_F(Painting, ThePaletteNumbersTheUnfinishedColoursByTheirPlaceAndStripesTheMixedOnes) {
  OpenPicture(kSmallPicture);
  // The group that each button stands for, checked against what the button shows.
  const auto palette = [] {
    std::vector<int> ids;
    for (const Ref<ColorButton>& button : SceneManager::FindComponents<ColorButton>()) {
      const int id = button->ColorButtonId;
      ids.push_back(id);
      const ColorList& colours = *group(id).colors;
      const Text& number = *button->node().GetInChildren<Text>();
      EXPECT_EQ(number.text, std::to_string(id + 1));
      // The first colour is not a stripe. Three colours give two stripes: colours[2] with a fill
      // of 0.5, then colours[1] with 0.25. A plain colour gives none and its number has no
      // outline.
      const int stripes = std::ssize(colours) - 1;
      EXPECT_EQ(static_cast<bool>(number.node().Get<Outline>()), stripes > 0) << "button " << id;
      EXPECT_EQ(button->_colorsHolder->child_count(), stripes);
      int i = stripes;
      for (const Node& stripe : button->_colorsHolder->children()) {
        EXPECT_EQ(stripe.name(), fmt::format("Color {} of {}", i, stripes));
        EXPECT_EQ(stripe.Get<Image>()->color, colours[i]);
        EXPECT_FLOAT_EQ(stripe.Get<Image>()->fill_amount, i * 0.5f / stripes);
        --i;
      }
    }
    // The search promises no order, so the numbers are sorted before they are compared.
    std::ranges::sort(ids);
    return ids;
  };
  std::vector<int> all(puzzle().colouringParts.size());
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(palette(), all);

  PaintParts(std::ssize(group(0).parts));
  RunFor(1);
  // The remaining buttons keep their numbers when the first colour goes: a number is the colour's
  // place in the whole picture, not in the palette. Opening the picture again must give the same.
  all.erase(all.begin());
  EXPECT_EQ(palette(), all);

  OpenPicture(kSmallPicture);
  EXPECT_EQ(palette(), all);
}

TEST_F(Painting, TheSelectedColourGrowsWithARingAndItsButtonFillsAsItIsPainted) {
  OpenPicture(kSmallPicture);
  const auto looks = [](int id) {
    const ColorButton& button = ButtonOf(id);
    return std::pair{button._buttonColorRoot->local_scale().x, button._focusImage->node().active_self()};
  };
  using Looks = std::pair<float, bool>;
  const Looks chosen{ColorButton::IsCurrentColorScale, true};
  const Looks other{ColorButton::NoCurrentColorScale, false};

  Select(group(1));
  // The scales are compared exactly, so the change of size has to be over; the extra 0.05 s sees
  // to that.
  RunFor(ColorButton::ChangeColorDuration + 0.05f);
  EXPECT_EQ(looks(0), other);
  EXPECT_EQ(looks(1), chosen);
  Select(group(2));
  RunFor(ColorButton::ChangeColorDuration + 0.05f);
  EXPECT_EQ(looks(1), other);
  EXPECT_EQ(looks(2), chosen);

  const int parts = std::ssize(group(2).parts);
  // With a single part, the colour would be finished by the painting below and its button would go
  // away. With four, the fill becomes 0.25.
  ASSERT_GT(parts, 1);
  group(2).parts.front()->Paint();
  EXPECT_FLOAT_EQ(ButtonOf(2)._progressImage->fill_amount, 1.0f / parts);
}

TEST_F(Painting, AColourFinishedOutOfViewLosesItsButtonAtOnceAndOneInViewFliesAwayFirst) {
  OpenPicture(kSmallPicture);
  const auto finish = [](int id) {
    Select(group(id));
    while (!group(id).parts.empty()) group(id).parts.front()->Paint();
  };
  // Both Refs are taken while the buttons exist; they turn empty when the buttons are destroyed,
  // which is what is checked.
  const Ref<ColorButton> far = ButtonOf(1);
  const Ref<ColorButton> near = ButtonOf(0);
  // Twice the width of the visible area puts the button out of view wherever it was.
  far->node().SetPosition(far->node().position() + Vec3(2 * UIUtil::VisibleAreaByX, 0, 0));
  finish(1);
  Step();
  EXPECT_FALSE(far);

  finish(0);
  // The button in view is still there after 0.8 s and gone by 0.9 s, which leaves its flight time
  // to finish.
  RunFor(0.8f);
  EXPECT_TRUE(near);
  RunFor(0.1f);
  EXPECT_FALSE(near);
}

// Each save adds only the new parts to the text of the others, and must still write the stored layout
// exactly.
TEST(RecordWriter, WritesWhatTheWholeRecordWouldAtEverySave) {
  JsonPartData record;
  // One writer serves all the saves, so the text it keeps from earlier ones is put to the test.
  RecordWriter writer;
  Json names = Json::array();
  const auto whole = [&] {
    return WriteJson({{"isComplete", record.isComplete}, {"sprite", record.sprite}, {"names", names}});
  };
  // A quote, a backslash, an accented letter and a byte that is not valid UTF-8: the kept text has
  // to treat each just as the general writer does.
  for (const std::string name : {"Part 1", "a \"quoted\" \\ part", "Pièce", "bad \xff byte", "Part 5"}) {
    const ColorList colours = {Color{0.1f, 0.2f, 0.3f, 1}, Color::Hex(0x7FDCD2)};
    record.names.push_back({name, colours});
    names.push_back({{"partName", name}, {"color", colours}});
    record.isComplete = record.names.size() == 5;
    // The thumbnail and the finished flag can change at any save, so only the text of the parts
    // may be carried over.
    record.sprite = "/9j/" + std::to_string(record.names.size()) + "==";
    EXPECT_EQ(writer.Text(record), whole()) << name;
  }
  // Begun again, as after a restart.
  record.names.resize(1);
  names.erase(names.begin() + 1, names.end());
  EXPECT_EQ(writer.Text(record), whole());
  // A new writer gives the same text, so the result depends on the record alone and not on the
  // saves before it.
  EXPECT_EQ(RecordWriter().Text(record), whole());
}

}  // namespace
}  // namespace Tintaro
