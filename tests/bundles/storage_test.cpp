/*
 * Runs the bundle storage from launch to menu and checks which bundles are held, which voice is
 * heard and how many requests reach the server. Tests start from the streaming folder; UseServer
 * turns a test to an HTTPS server, where single replies can be replaced by errors or other
 * archives. What a launch reads, such as settings and device facts, is put in place before
 * OpenMenu plays it. Preferences and the bundle cache live on between calls of OpenMenu within a
 * test, so a second call stands for a later start of the same installation.
 */
#include "audio/audio_controller_base.h"
#include "bundle_test.h"
#include "bundles/bundle_loading_progress.h"
#include "bundles/localization_bundles.h"
#include "framework/localization/language_picker.h"
#include "framework/localization/localization_manager.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/files.h"
#include "platform/graphics/sprite.h"
#include "platform/ports/bundle_cache.h"
#include "platform/ports/preferences.h"
#include "platform/scene/resources.h"
#include "support/fixtures.h"
#include "support/https_server.h"

namespace Klemo::AssetBundles {
namespace {

using support::Reply;
using testing::ElementsAre;

constexpr char kVoiceLine[] = "klemo_rateme_dialogue";
constexpr char kManifest[] = "/AndroidBundles/AndroidBundles";

// True once the storage is ready and reports the given language as loaded, so RunUntil can wait on
// it. It can hold for English with no manifest at all, so sounds have to be asked for separately.
bool Speaks(Language language) {
  const auto& storage = *LocalizationManager::storage();
  return storage.IsLanguageReady() && storage.GetLoadedLang() == language;
}

/// Runs on what the bake has made: from the streaming folder, or from a server that holds a copy of it.
class StorageTest : public BundleTest {
 protected:
  // Comes before OpenMenu, so that the launch finds the address in its settings. A second call
  // puts the shipped manifest back in place of a reply set for it. The doubled braces are how fmt
  // writes a single one.
  void UseServer() {
    server.ServeFiles("/AndroidBundles/", facts().streaming_folder() + "/AndroidBundles");
    Configure("ProjectSettings", fmt::format(R"({{"global_bundle_storage_path": "{}"}})", server.Url()));
  }

  /// Adds entries to the list of the settings, after the two sound bundles.
  void List(const std::string& entries) {
    // Bundles are numbered by their place in this list: the sound bundles are 0 and 1, so the
    // first entry given is bundle 2. At least one entry is needed, because the text before it ends
    // in a comma.
    Configure("AssetBundlesSettings", R"({"bundles": [{"path": {"postfix": ".locale"}, "localized": true},
                                                      {"path": {"postfix": "nonlanguage.locale"}}, )" +
                                          entries + "]}");
  }

  /// Gives a new node its components before they wake.
  template <class Fill>
  static Node& Build(Fill fill) {
    Node& node = Node::Create("Widget");
    // The node sleeps while fill runs, so a component finds its fields set when it wakes.
    node.SetActive(false);
    fill(node);
    node.SetActive(true);
    return node;
  }

  // GoogleTest makes a new fixture for each test, so the request counts start from zero.
  support::HttpsServer server{*this};
};

TEST_F(StorageTest, ShippedSoundsAreHeardFromTheFirstSceneOn) {
  OpenMenu();
  EXPECT_THAT(Languages::available_languages(), ElementsAre(Language::English, Language::Russian));
  for (const char* name : {"Button - Click", "MainMenuFon", kVoiceLine}) {
    const Audio::PlayingSound sound = Audio::AudioControllerBase::Play(name).Start();
    // Measures the output itself, since a sound that is found may still be silent.
    EXPECT_GT(Loudness(1), 0.02f) << name;
    // Left playing, this sound could make the next name pass in its place.
    sound.Stop();
  }
}

TEST_F(StorageTest, EveryShippedPictureOpens) {
  OpenMenu();
  std::vector<std::string> others;
  MainManifest::GetAvailableInManifes(MainManifest::instance(), &others);
  EXPECT_THAT(others, testing::IsSupersetOf({"dorla0", "dorla1", "tutorial0", "nonlanguage.locale"}));
  // A sound bundle, which has no Contour.mesh; the names that remain are each held to that file.
  std::erase(others, "nonlanguage.locale");
  for (const std::string& name : others) {
    const auto picture = std::make_shared<ManagedBundle>(PathInfo(name, false));
    EXPECT_FALSE(picture->LoadAsync().GetHash().zero());
    ASSERT_TRUE(RunUntil([&] { return picture->isLoaded(); })) << name;
    EXPECT_TRUE(picture->loadedBundle()->FindFile("Contour.mesh")) << name;
  }
}

TEST_F(StorageTest, TheVoiceFollowsTheLanguage) {
  // No voice is shipped for German, so the launch has to fall back to English.
  facts().language = "German";
  OpenMenu();
  EXPECT_TRUE(Speaks(Language::English));
  const auto english = LocalizationManager::GetSound(kVoiceLine);

  Languages::SetLanguage(Language::Russian);
  // The old voice stays in use until the new bundle has loaded, so a line asked for in between is
  // still the English one.
  EXPECT_EQ(LocalizationManager::GetSound(kVoiceLine), english);
  ASSERT_TRUE(RunUntil([] { return Speaks(Language::Russian); }));
  EXPECT_NE(LocalizationManager::GetSound(kVoiceLine)->Samples(), english->Samples());

  // A language with no voice bundle keeps the one that is loaded, and says so; asking again says nothing.
  auto& storage = dynamic_cast<LocalizationBundles&>(*LocalizationManager::storage());
  std::vector<Language> targets;
  storage.OnTargetChanged += {this, [&targets](Language target) { targets.push_back(target); }};
  storage.InitLanguage(Language::French);
  storage.InitLanguage(Language::Russian);
  EXPECT_THAT(targets, ElementsAre(Language::Russian));
  EXPECT_TRUE(Speaks(Language::Russian));
  // A later start keeps the Russian that was chosen, although the device still reports German.
  OpenMenu();
  EXPECT_TRUE(Speaks(Language::Russian));
}

TEST_F(StorageTest, ChangingOnesMindLeavesTheRightVoice) {
  // Between 0 and 4 frames pass before the second choice, so it meets the Russian load at
  // different points. With 0, both choices fall in the same frame.
  for (int frames = 0; frames < 5; ++frames) {
    OpenMenu();
    const auto english = LocalizationManager::GetSound(kVoiceLine);
    Languages::SetLanguage(Language::Russian);
    Step(frames);
    Languages::SetLanguage(Language::English);
    // Gives an overtaken Russian load time to arrive; it must not replace the English voice.
    RunFor(0.5f);
    EXPECT_TRUE(Speaks(Language::English));
    EXPECT_TRUE(LocalizationManager::GetSound(kVoiceLine)->Samples() == english->Samples()) << frames;
  }
}

TEST_F(StorageTest, AVoiceThatFailsGivesWayToTheMainLanguage) {
  UseServer();
  facts().language = "Russian";
  // Set after UseServer, because serving the folder anew would answer for this path again.
  server.Serve("/AndroidBundles/russian.locale", Reply::Status(500));
  OpenMenu();
  EXPECT_TRUE(Speaks(Language::English));
  EXPECT_TRUE(LocalizationManager::GetSound(kVoiceLine));
  EXPECT_GT(TakeLogged("Load error"), 0);
}

TEST_F(StorageTest, AFirstLaunchWithoutTheNetworkReachesTheMenuInSilence) {
  UseServer();
  facts().reachability = Reachability::NotReachable;
  OpenMenu();
  // Nothing is cached and nothing can be fetched, so there is no manifest. The storage must report
  // English as ready all the same, and no turn may be recorded for a manifest that never came.
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  EXPECT_TRUE(Speaks(Language::English));
  EXPECT_FALSE(Preferences::HasKey(MainManifest::lastManifestCachePref));
}

TEST_F(StorageTest, TheManifestIsFetchedAnewOnlyAfterItsPeriod) {
  UseServer();
  OpenMenu();
  // One request for the manifest and one for each of the two sound bundles, english.locale and
  // nonlanguage.locale.
  EXPECT_EQ(server.requests(), 3);
  // Six days lie within the period, and the eight reached by the next skip lie beyond it. The
  // period runs from the last fetch, so the launch on day six does not start it again.
  Skip(std::chrono::days(6));
  OpenMenu();
  EXPECT_EQ(server.requests(), 3);
  EXPECT_TRUE(LocalizationManager::GetSound(kVoiceLine));

  // One short of the counter's last value: the next fetch takes it to 15 and the one after that to
  // 1.
  Preferences::SetInt(MainManifest::lastManifestCachePref, 14);
  Skip(std::chrono::days(2));
  OpenMenu();
  EXPECT_EQ(server.requests(kManifest), 2);
  // Three requests from the first launch and one more for the manifest. The sound bundles have
  // kept their hashes and come from the cache.
  EXPECT_EQ(server.requests(), 4);

  // The counter's wrap must not lose the manifest that is in the cache.
  facts().reachability = Reachability::NotReachable;
  OpenMenu();
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);

  // After 15 it starts again at 1, and asks the cache for the version of that turn.
  facts().reachability = Reachability::LocalNetwork;
  Skip(std::chrono::days(8));
  OpenMenu();
  EXPECT_EQ(Preferences::GetInt(MainManifest::lastManifestCachePref), 1);
  EXPECT_EQ(server.requests(kManifest), 3);
  const std::uint32_t version = KlemoSettings::settings().global_assets_version();
  // The cached version is the settings' version times the turn plus one, so turn 1 gives a factor
  // of 2.
  EXPECT_TRUE(BundleCache::IsCached(kManifest, Hash128::FromVersion(version * 2)));
}

TEST_F(StorageTest, ADueCheckThatBringsNoManifestKeepsWhatIsCachedAndIsMadeAgain) {
  UseServer();
  OpenMenu();
  // Brings the picture into the cache while the server still answers; the loads in the loop depend
  // on it.
  const auto picture = std::make_shared<ManagedBundle>(PathInfo("dorla0", false));
  picture->LoadAsync();
  ASSERT_TRUE(RunUntil([&] { return picture->isLoaded(); }));
  server.Serve("/AndroidBundles/dorla0", Reply::Status(503));  // what is cached must do

  const struct {
    const char* what;
    Reply reply;
    bool malformed;
  } failures[] = {
      {"the server away", Reply::Status(503), false},
      {"an archive without a manifest", Reply::Ok(support::Zip({{"text.txt", "a picture"}})), false},
      {"a malformed manifest", Reply::Ok(support::Zip({{"AssetBundleManifest.json", R"({"bundles": 7})"}})),
       true},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    // Read afresh in each round, since the successful check at the end of a round moves the
    // counter on by one.
    const int turn = Preferences::GetInt(MainManifest::lastManifestCachePref);
    const int asked = server.requests(kManifest);
    server.Serve(kManifest, failure.reply);
    Skip(std::chrono::days(8));
    // Two launches show that a failed check does not start a new period: both ask the server
    // again, hence asked + 2 below.
    for (int launch = 0; launch < 2; ++launch) {
      OpenMenu();
      EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
      // The turn picks the version looked for in the cache. Moving it on after a failure would
      // point to a manifest that was never stored.
      EXPECT_EQ(Preferences::GetInt(MainManifest::lastManifestCachePref), turn);
      const auto again = std::make_shared<ManagedBundle>(PathInfo("dorla0", false));
      again->LoadAsync();
      EXPECT_TRUE(RunUntil([&] { return again->isLoaded(); }));
      EXPECT_EQ(TakeLogged("Load error"), 1);
      EXPECT_EQ(TakeLogged("is not a manifest"), failure.malformed ? 1 : 0);
    }
    EXPECT_EQ(server.requests(kManifest), asked + 2);

    // Once the server is mended, the check is made at the next start.
    UseServer();
    OpenMenu();
    EXPECT_EQ(server.requests(kManifest), asked + 3);
    EXPECT_EQ(Preferences::GetInt(MainManifest::lastManifestCachePref), turn + 1);
  }
}

TEST_F(StorageTest, ACachedManifestThatDoesNotOpenOrLacksItsManifestIsFetchedAgain) {
  UseServer();
  OpenMenu();
  const int turn = Preferences::GetInt(MainManifest::lastManifestCachePref);
  // The cache names the file by its version, which with turn 1 is twice the settings' version.
  const Hash128 version =
      Hash128::FromVersion(KlemoSettings::settings().global_assets_version() * (turn + 1));
  const std::string cached =
      fmt::format("{}/bundles/AndroidBundles/{}", facts().cache_folder, version.ToString());
  // With a wrong path the writes below would only make a stray file and leave the cached manifest
  // whole.
  ASSERT_TRUE(Files::Exists(cached));
  for (const std::string& bytes : {std::string("no archive"), support::Zip({{"text.txt", "a picture"}})}) {
    ASSERT_TRUE(Files::Write(cached, bytes));
    const int asked = server.requests(kManifest);
    OpenMenu();
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    // One request mends the entry under the same turn, as no periodic check was due.
    EXPECT_EQ(server.requests(kManifest), asked + 1);
    EXPECT_EQ(Preferences::GetInt(MainManifest::lastManifestCachePref), turn);
    const auto kept = BundleCache::Open(kManifest, version);
    EXPECT_TRUE(kept && kept->FindFile("AssetBundleManifest.json"));
  }
}

TEST_F(StorageTest, TheUpdateButtonFetchesWhatHasChanged) {
  UseServer();
  OpenMenu();
  // English keeps its hash and nonlanguage.locale gets another, so only the latter has to be
  // fetched again. Russian is left out, which takes it from the available languages.
  const std::string hashes = fmt::format(
      R"({{"bundles": {{"english.locale": "{}", "nonlanguage.locale": "{}"}}}})",
      MainManifest::instance()->HashOf("english.locale").ToString(), Hash128::FromVersion(7).ToString());
  server.Serve(kManifest, Reply::Ok(support::Zip({{"AssetBundleManifest.json", hashes}})));
  server.Serve("/AndroidBundles/nonlanguage.locale",
               Reply::Ok(support::Zip({{"new.wav", support::ToneWav(1)}})));

  auto& button = Node::Create("Update").Add<UpdateAssetBundlesButton>();
  button.OnPointerClick({});
  ASSERT_TRUE(RunUntil(&Loader::IsLoadingLevel));
  // A click during the reload must do nothing; a second update would raise the request count above
  // 3 + 2.
  button.OnPointerClick({});
  EXPECT_EQ(Settle(), "MainMenu");
  EXPECT_TRUE(LocalizationManager::GetSound("new"));
  EXPECT_EQ(server.requests(), 3 + 2);
  EXPECT_THAT(Languages::available_languages(), ElementsAre(Language::English));
}

TEST_F(StorageTest, BundlesComeAndGoWithTheirScenes) {
  // These become bundles 2 to 5, so 6 is the first number out of range. The missing one stands
  // ahead of dorla3 to show that its failure does not hold up the next.
  List(R"({"path": {"postfix": "dorla1"}, "dependentScenesArray": ["Dorla"], "unloadOnOtherScenes": true},
          {"path": {"postfix": "dorla2"}, "dependentAllScenes": true},
          {"path": {"postfix": "missing"}, "awakePrepare": true},
          {"path": {"postfix": "dorla3"}, "awakePrepare": true})");
  const auto held = [](const char* name) { return BundlesManager::GetBundle(name)->isLoaded(); };
  Launch();
  ASSERT_TRUE(RunUntil([] { return Loader::GetCurrentSceneName() == "MainMenu"; }));
  EXPECT_TRUE(held("dorla2"));
  // The menu does not wait for awakePrepare bundles: dorla3 arrives a little later, whereas
  // dorla2, needed by all scenes, is there from the start.
  EXPECT_FALSE(held("dorla1") || held("dorla3"));
  Settle();
  RunFor(0.2f);
  EXPECT_TRUE(held("dorla3"));

  Visit("Dorla");
  EXPECT_TRUE(held("dorla1"));
  // The scene already holds dorla1, so progress is 1 and the receiver has the bundle without a
  // frame passing.
  EXPECT_EQ(BundlesManager::LoadForNextScene(2, Receiver()).progress(), 1);
  EXPECT_EQ(received, BundlesManager::GetBundle(2)->loadedBundle());
  Visit("MainMenu");
  EXPECT_FALSE(held("dorla1"));
  EXPECT_THROW(BundlesManager::GetBundle(6), std::out_of_range);
}

TEST_F(StorageTest, WidgetsShowABundlesProgressAndItsSprites) {
  UseServer();
  List(R"({"path": {"postfix": "dorla1"}})");
  OpenMenu();
  const std::string picture = support::Zip({{"blank.png", *Resources::LoadBytes("Tintaro/Blanks/1.png")}});
  // Holds the download about halfway until Release, so the percentage stands still long enough to
  // be read.
  server.Serve("/AndroidBundles/dorla1", Reply::Stall(picture));
  const Node& widget = Build([](Node& node) {
    auto& bar = node.Add<BundleLoadingProgress>();
    bar.bundle = 2;
    bar.percent = node.AddChild("Percent").Add<Text>();
  });
  const Text& percent = *widget.GetInChildren<Text>();
  BundlesManager::LoadAsync(2);
  Step(5);
  EXPECT_THAT(percent.text, testing::AnyOf("49%", "50%"));
  server.Release();
  // When loading ends the text becomes a single space, neither empty nor 100%.
  EXPECT_TRUE(RunUntil([&] { return percent.text == " "; }));

  const Node& image = Build([](Node& node) {
    node.Add<Image>();
    auto& source = node.Add<ImageFromBundle>();
    source.bundle = 2;
    source.sprite_name = "blank";
  });
  // No frame has been stepped: the bundle is already loaded, so the sprite is set as the component
  // wakes. The name is given without the .png of the archive entry.
  EXPECT_TRUE(image.Get<Image>()->sprite);
}

TEST_F(StorageTest, TheLanguageButtonIsDimOnlyWhileAVoiceIsOnItsWay) {
  OpenMenu();
  const Node& button = Build([](Node& node) {
    node.Add<Image>();
    node.Add<Localization::LangButton>().lang_array = {LoadSprite("flags/English"),
                                                       LoadSprite("flags/Russian")};
    node.AddChild("Fill").Add<Image>();
    node.Add<LanguageBundleProgress>();
  });
  const Image& fill = *button.child(0).Get<Image>();
  Step(3);
  for (const Language language : {Language::Russian, Language::English}) {
    Languages::SetLanguage(language);
    // Checked without a step, so the button has to dim within the call that changes the language.
    EXPECT_NE(button.Get<Image>()->color, kWhite);
    EXPECT_TRUE(fill.enabled() && fill.sprite);
    RunFor(0.2f);
    EXPECT_EQ(button.Get<Image>()->color, kWhite);
    EXPECT_FALSE(fill.enabled());
  }
}

TEST_F(StorageTest, WithStorageSwitchedOffAllOfItIsIdle) {
  Configure("ProjectSettings", R"({"asset_bundle_storage_enabled": false})");
  OpenMenu();
  EXPECT_FALSE(BundlesManager::settings());
  EXPECT_FALSE(MainManifest::GetManifest([](SharedManifest manifest) { EXPECT_FALSE(manifest); }));
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  const Ref<Component> image = Node::Create("Image").Add<ImageFromBundle>();
  // The widget removes itself when there is no storage, and the Ref turns false after a frame.
  Step();
  EXPECT_FALSE(image);
}

}  // namespace
}  // namespace Klemo::AssetBundles
