/*
 * Checks how the game settles on a language, finds that language's texts and sounds, and passes a
 * change on to labels, the language button and its list of toggles. Settings and served files are
 * prepared first, then OpenMenu launches the game and waits for the main menu, by which time the
 * texts have been loaded or given up. Launching again within a test stands for the player's next
 * start: the saved language and the cached tables carry over, while labels are made anew. Log
 * messages are taken with their count, which also shows that a problem is not reported twice.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/service_overlays.h"
#include "framework/install.h"
#include "framework/localization/language_picker.h"
#include "framework/localization/language_text.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/settings/klemo_settings.h"
#include "framework/ui/service_fade.h"
#include "host/java/desktop_java.h"
#include "platform/core/files.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/resources.h"
#include "support/app_test.h"
#include "support/fixtures.h"
#include "support/https_server.h"

namespace Klemo::Localization {
namespace {

using enum Languages::Language;
using LocalizationManager::GetSound;
using LocalizationManager::GetString;
using SceneManagement::SceneLoaderBase;
using support::HttpsServer;
using support::Reply;

// Doubled braces are fmt's escape for single ones: Table("Hi") gives {"data": [{"key": "hello",
// "text": "Hi"}]}.
std::string Table(std::string_view greeting) {
  return fmt::format(R"({{"data": [{{"key": "hello", "text": "{}"}}]}})", greeting);
}

class LocalizationTest : public support::AppTest {
 protected:
  LocalizationTest() {
    Set(R"("first_scene_name": "MainMenu", "asset_bundle_storage_enabled": false, "locale_text_format": "JsonSingleRoot")");
  }

  void Install(Application& app) override {
    Klemo::Install(app);
    for (const char* name : {"InitScene", "MainMenu"}) app.AddScene(name, [](Scene&) {});
    app.AddTemplate(ServiceFade::kTemplate, &content::BuildFadeScreen);
  }

  void Set(const std::string& fields) { Configure("ProjectSettings", "{" + fields + "}"); }

  // The language's name in lower case and ".json" follow the prefix, so English is fetched from
  // /texts/english.json.
  void UseServer(const HttpsServer& server) {
    Set(fmt::format(R"("localized_text_path": {{"prefix": "{}", "postfix": ""}})", server.Url("/texts/")));
  }

  void OpenMenu() {
    Launch();
    ASSERT_TRUE(RunUntil([] { return SceneLoaderBase::IsSceneActive("MainMenu"); }, 100));
  }

  // The game's version is part of the file name, which is why a new version does not see old
  // tables. This gives the name for 1.0.0.
  std::string CacheFile(const std::string& language) {
    return facts().cache_folder + "/CachedText/" + language + "1.0.0.t";
  }

  // The authored text goes in before the key, because adding the key translates the label at once.
  // A key without a text leaves the authored one standing.
  static Text& AddLabel(const std::string& key, const std::string& authored) {
    Node& node = Node::Create("Label");
    Text& text = node.Add<Text>();
    text.text = authored;
    node.Add<LanguageTextKey>(key);
    return text;
  }
};

TEST_F(LocalizationTest, DetectsTheNearestAvailableLanguage) {
  // A saved language wins if it is available; otherwise the device's counts, even when unchecked.
  // The check then swaps an unavailable language for a near one (Ukrainian to Russian), else for
  // English, else for the first in the list (Japanese to German). Catalan becomes Spanish even
  // without the check, and Afrikaans, which has no counterpart, becomes None.
  const struct {
    std::vector<Language> available;
    const char* device;
    Language saved, checked, unchecked;
  } cases[] = {
      {{English, Russian}, "Ukrainian", None, Russian, Ukrainian},
      {{English, Russian}, "English", Russian, Russian, Russian},
      {{German, French}, "Japanese", Russian, German, Japanese},
      {{}, "French", None, English, French},
      {{English, Spanish}, "Catalan", None, Spanish, Spanish},
      {{French, English}, "ChineseSimplified", None, English, Chinese},
      {{English}, "Afrikaans", None, English, None},
  };
  Launch();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    KlemoSettings::SetAvailableLanguages(c.available);
    facts().language = c.device;
    // None is saved as well, so no row sees the choice of the row before it.
    Languages::SaveSetting(c.saved);
    EXPECT_EQ(Languages::DetectLanguage(true), c.checked);
    EXPECT_EQ(Languages::DetectLanguage(false), c.unchecked);
  }
}

TEST_F(LocalizationTest, AsksJavaForALanguageThatThePlatformCannotName) {
  Launch();
  facts().language = "Unknown";
  const auto locale = std::make_shared<JavaProxy>("java.util.Locale");
  // This class has no members yet, so asking it for the default locale fails and English is the
  // answer.
  java().Register(locale);
  EXPECT_EQ(Languages::GetOSLanguage(), English);

  const auto kazakh = std::make_shared<JavaProxy>("java.util.Locale");
  // The name comes in lower case and is still matched to Kazakh.
  kazakh->Define("getDisplayLanguage", [](const JavaArguments&) { return std::string("kazakh"); });
  locale->Define("getDefault", [kazakh](const JavaArguments&) { return JavaRef(kazakh); });
  locale->SetField("US", JavaRef(kazakh));
  EXPECT_EQ(Languages::GetOSLanguage(), Kazakh);

  // The Java class stays registered, yet its answer is no longer used on this platform.
  facts().platform = RuntimePlatform::IOS;
  EXPECT_EQ(static_cast<int>(Languages::GetOSLanguage()), 42);
}

TEST_F(LocalizationTest, LabelsFollowTheChosenLanguageWhichOutlivesARelaunch) {
  OpenMenu();
  Text& play = AddLabel("play_btn", "?");
  const Text& unknown = AddLabel("no_such_key", "Authored");
  EXPECT_EQ(play.text, "Play");

  // Two languages are available, so the next after English is Russian, and further down the next
  // after Russian is English again.
  Languages::SetLanguage(Languages::GetNextLanguage());
  EXPECT_EQ(play.text, "Играть");
  EXPECT_EQ(unknown.text, "Authored");
  // Spoils the label on purpose: it can only recover if refusing German announces Russian again.
  play.text = "stale";
  Languages::SetLanguage(German);
  EXPECT_EQ(TakeLogged("Language are not available for project German"), 1);
  EXPECT_EQ(play.text, "Играть") << "the language in use is announced again";

  OpenMenu();
  EXPECT_EQ(Languages::GetLanguage(), Russian);
  EXPECT_EQ(Languages::GetNextLanguage(), English);
  EXPECT_EQ(GetString("play_btn"), "Играть");
  // Keys are matched by exact case, unlike the names of sounds.
  EXPECT_EQ(GetString("PLAY_BTN"), "####");
  EXPECT_EQ(GetString("PLAY_BTN", ""), "####");
  // Two lookups of the same missing key leave a single report.
  EXPECT_EQ(TakeLogged("Text with key 'PLAY_BTN'  does not exist ."), 1);
}

TEST_F(LocalizationTest, ShipsEveryTextOnceInBothLanguages) {
  Launch();
  const auto keys_of = [](const std::string& language) {
    const auto table = LocalizationText::TryParse(Resources::LoadText("LanguageText/Text" + language).value(),
                                                  TextFormat::JsonSingleRoot, "");
    std::set<std::string> keys;
    for (const LocalTextData& entry : table->data) {
      // The insertion fails for a key that is already there, so this catches duplicates as well as
      // empty texts.
      EXPECT_TRUE(keys.insert(entry.key).second && !entry.text.empty()) << entry.key << " in " << language;
    }
    return keys;
  };
  EXPECT_THAT(keys_of("russian"), testing::ContainerEq(keys_of("english")));
}

TEST_F(LocalizationTest, ReadsXmlAndCsvTables) {
  const auto xml = LocalizationText::TryParse(
      R"(<LocalizationText><data><String key="a" text="A &amp; B"/></data></LocalizationText>)",
      TextFormat::XmlSeveralRoot, "");
  EXPECT_EQ(xml->Get("a", "?"), "A & B");
  // A wrong root element throws, while a sheet without the wanted language, as below, gives an
  // empty result.
  EXPECT_ANY_THROW(LocalizationText::TryParse("<html/>", TextFormat::XmlSingleRoot, ""));

  // The line ends are mixed on purpose: \r\n, \n\r and a lone \r each end one row. The row without
  // a key is dropped, which leaves two. The quoted cell keeps its comma and loses its backslash,
  // and numbers are rewritten in short form, 007 as 7 and 1.50 as 1.5.
  constexpr char kSheet[] = "Keys,English,Russian\r\nagent,007,1.50\n\r,skipped\rlist,\"a, \\b\"\n";
  const auto english = LocalizationText::TryParse(kSheet, TextFormat::Obsolete, "English");
  EXPECT_EQ(english->data.size(), 2u);
  EXPECT_EQ(english->Get("agent", "?"), "7");
  EXPECT_EQ(english->Get("list", "?"), "a, b");
  EXPECT_EQ(LocalizationText::TryParse(kSheet, TextFormat::Obsolete, "Russian")->Get("agent", "?"), "1.5");
  EXPECT_FALSE(LocalizationText::TryParse(kSheet, TextFormat::Obsolete, "German"));

  // A sheet can be read, but the game does not load its texts from one.
  Set(R"("locale_text_format": "Obsolete")");
  OpenMenu();
  EXPECT_EQ(TakeLogged("LoadableLangText are not supported text format Obsolete"), 1);
  EXPECT_EQ(GetString("play_btn", "Play?"), "Play?");
  EXPECT_EQ(TakeLogged("You try to get the string [play_btn] early."), 1);
}

TEST_F(LocalizationTest, DownloadsATableOnceForEachVersionOfTheGame) {
  HttpsServer server(*this);
  server.Serve("/texts/english.json", Reply::Ok(Table("Hello")));
  UseServer(server);
  OpenMenu();
  EXPECT_EQ(GetString("hello"), "Hello");
  EXPECT_EQ(Files::Read(CacheFile("english")), Table("Hello"));

  // The server now has another text, but the cached table is used and no second request is made.
  server.Serve("/texts/english.json", Reply::Ok(Table("Hi")));
  OpenMenu();
  EXPECT_EQ(GetString("hello"), "Hello");
  EXPECT_EQ(server.requests(), 1);

  // A new version means a new cache file name, so the old table is not found and the new text is
  // fetched.
  facts().version = "1.0.1";
  OpenMenu();
  EXPECT_EQ(GetString("hello"), "Hi");
}

TEST_F(LocalizationTest, UsesADownloadedTableThatCannotBeCachedAndFetchesItAgainNextTime) {
  HttpsServer server(*this);
  server.Serve("/texts/english.json", Reply::Ok(Table("Hello")));
  UseServer(server);
  const std::string in_the_way = facts().cache_folder + "/CachedText";
  // A plain file under the folder's name makes it impossible to create the folder, so writing the
  // cache fails.
  Files::Write(in_the_way, "a file where the folder belongs");
  for (int launch = 1; launch <= 2; ++launch) {
    OpenMenu();
    EXPECT_EQ(GetString("hello"), "Hello");
    EXPECT_EQ(TakeLogged("LoadableLangText: Write cache error:"), 1);
    // With nothing cached, each launch costs one request; the downloaded table is used all the
    // same.
    EXPECT_EQ(server.requests(), launch);
  }
  EXPECT_EQ(Files::Read(in_the_way), "a file where the folder belongs");
}

TEST_F(LocalizationTest, RefusesAnUntrustedCertificate) {
  // Made without the test fixture, unlike the other servers, so the game has no reason to accept
  // its certificate. The connection ends before a request is sent, hence the count of 0.
  HttpsServer impostor;
  impostor.Serve("/texts/english.json", Reply::Ok(Table("Hello")));
  UseServer(impostor);
  OpenMenu();
  EXPECT_EQ(impostor.requests(), 0);
  EXPECT_FALSE(Files::Exists(CacheFile("english")));
  EXPECT_EQ(TakeLogged("Text file for English not found !"), 1);
  EXPECT_EQ(GetString("hello", "default"), "default");
  EXPECT_EQ(TakeLogged("You try to get the string [hello] early."), 1);
}

TEST_F(LocalizationTest, DropsABadCacheAndFallsBackToTheMainLanguageIfTheDownloadIsBadToo) {
  HttpsServer server(*this);
  server.Serve("/texts/english.json", Reply::Ok(Table("Hello")));
  UseServer(server);
  facts().language = "Russian";
  // Several replies carry a well-formed table, so it is the status, the broken transfer or the
  // size that must rule them out. In the last one 5 << 20 spaces, 5242880 bytes, follow valid
  // JSON.
  for (const Reply& bad : {Reply::Ok("<html>"), Reply::Ok("{}"), Reply::Ok(""),
                           Reply::Status(404, Table("?")), Reply::CutShort(Table("?")),
                           Reply::Stall(Table("?")), Reply::Ok(Table("?") + std::string(5 << 20, ' '))}) {
    server.Serve("/texts/russian.json", bad);
    // Written anew for each reply, because the broken cache file is deleted once reading it has
    // failed.
    Files::Write(CacheFile("russian"), "{\"data\": [");
    OpenMenu();
    EXPECT_EQ(GetString("hello"), "Hello");
    // Only the texts fall back to English; the player's language stays Russian.
    EXPECT_EQ(Languages::GetLanguage(), Russian);
    EXPECT_FALSE(Files::Exists(CacheFile("russian")));
    EXPECT_EQ(TakeLogged("Read cache error"), 1);
  }
  EXPECT_EQ(server.requests("/texts/russian.json"), 7);
  // Taken after the loop, so these counts cover all seven replies together.
  EXPECT_EQ(TakeLogged("LoadableLangText: could not read"), 2);
  EXPECT_EQ(TakeLogged("Refused the text table"), 1);

  // The version goes into the file name, and this one would lead out of the cache folder, so no
  // path is given.
  facts().version = "/../../../escape";
  EXPECT_FALSE(LoadableLangText::GetCachePath("https://example.com/english"));
  EXPECT_EQ(TakeLogged("cannot name a cache file"), 1);
}

TEST_F(LocalizationTest, ALateTableReachesTheLabelsOnlyIfItsLanguageIsStillChosen) {
  HttpsServer server(*this);
  server.Serve("/texts/english.json", Reply::Ok(Table("Hello")));
  server.Serve("/texts/russian.json", Reply::Ok(Table("Привет")));
  UseServer(server);
  OpenMenu();
  const Text& label = AddLabel("hello", "?");

  Languages::SetLanguage(Russian);
  // Goes back to English before the Russian table can arrive; when it does, the label must not
  // change.
  Languages::SetLanguage(English);
  RunFor(1);
  EXPECT_EQ(label.text, "Hello");

  // The first download may have filled the cache. Without this file the table has to come from the
  // server, so it is late again, this time for the language still chosen.
  Files::Remove(CacheFile("russian"));
  Languages::SetLanguageByName("Russian");
  RunFor(1);
  EXPECT_EQ(label.text, "Привет");
}

TEST_F(LocalizationTest, FindsTheLanguagesClipBeforeTheCommonOne) {
  Set(R"("locale_text_format": "none")");
  // The lengths tell the clips apart: 1 second for the common one, 2 for the English one. Russian
  // has no clip of its own and gets the common one.
  Ship("resources/Sounds/NonLanguage/Hello.wav", support::ToneWav(1));
  Ship("resources/Sounds/MultiLanguage/English/hello.wav", support::ToneWav(2));
  Launch();
  EXPECT_FLOAT_EQ(GetSound("HELLO")->length(), 2);
  Languages::SetLanguage(Russian);
  EXPECT_FLOAT_EQ(GetSound("hello")->length(), 1);

  LocalizationManager::AddSound(GetSound("hello"), false);
  EXPECT_EQ(TakeLogged("Can't add sound [Hello]"), 1);
  EXPECT_FALSE(GetSound("bye"));
  // The second search for "bye" runs with no common sounds at all. Both find nothing, but one
  // report is left.
  LocalizationManager::storage()->nonlanguage_sounds.clear();
  EXPECT_FALSE(GetSound("bye"));
  EXPECT_EQ(TakeLogged("Sound [bye] not found!"), 1);

  // With bundle storage on, the shipped clips are not ready after the launch, so even "hello"
  // comes too early.
  Set(R"("asset_bundle_storage_enabled": true)");
  Launch();
  EXPECT_FALSE(GetSound("hello"));
  EXPECT_EQ(TakeLogged("You try to get the AudioClip [hello] early."), 1);
}

TEST_F(LocalizationTest, BuildsPathsForEachLanguageAndPlatform) {
  Set(R"("global_bundle_storage_path": "https://example.com/a/b/", "custom_global_assets_version": 12,
         "localized_local_storage": ["Russian"])");
  Launch();
  const PathInfo voices(".locale", false);
  // Storage path, platform folder, version 12, then the language in lower case with the extension.
  // Russian is listed as local, so it comes from the streaming folder and has no version in its
  // path.
  EXPECT_EQ(voices.Path(English), "https://example.com/a/b/AndroidBundles/12/english.locale");
  EXPECT_EQ(voices.Path(Russian), facts().streaming_folder() + "/AndroidBundles/russian.locale");
  // With true as the second argument the list of local languages counts; with false Russian is
  // remote like the rest.
  EXPECT_TRUE(voices.IsHttps(English, true) && voices.IsLocal(Russian, true) &&
              voices.IsHttps(Russian, false));
  EXPECT_EQ(voices.PathResource(Russian, true, false), "b/russian.locale");
  EXPECT_EQ(voices.ToString(), "https://example.com/a/b/.locale");
  EXPECT_EQ(PathInfo("x.bundle", true).Path(None, "L", "P", "V", false, true), "L/P/x.bundle");
  EXPECT_EQ(PathInfo("LanguageText/Text", "").PathResource(Russian, true, false), "LanguageText/Textrussian");
}

TEST_F(LocalizationTest, AButtonWithNothingToChooseHidesItsSettingsAndKeepsItsFlagWhenOneIsMissing) {
  Set(R"("available_languages": ["English"])");
  OpenMenu();
  Node& settings = Node::Create("Settings");
  Node& node = Node::Create("Button");
  // Inactive until its fields are filled, so that the button finds its flags and settings when it
  // wakes.
  node.SetActive(false);
  const Image& image = node.Add<Image>();
  auto& button = node.Add<LangButton>();
  button.parentSettings = settings;
  for (const char* name : {"english", "Klingon"}) {
    button.lang_array.push_back(std::make_shared<Sprite>(Sprite{.name = name}));
  }
  node.SetActive(true);
  // With English as the one available language there is nothing to choose.
  EXPECT_FALSE(settings.active_self());
  EXPECT_EQ(TakeLogged("Icon Key should be language name, but is: Klingon"), 1);
  EXPECT_EQ(image.sprite, button.lang_array.front());

  // There is no Russian flag in the array, so the image keeps the English one.
  button.SetSprite(Russian);
  EXPECT_EQ(TakeLogged("Language icon not found for name: Russian"), 1);
  EXPECT_EQ(image.sprite, button.lang_array.front());
}

/// A language button with five flags, over a sliding list of their toggles.
class LanguagePickerTest : public LocalizationTest {
 protected:
  void SetUp() override {
    Set(R"("available_languages": ["French", "German", "English", "Russian", "Polish"])");
    OpenMenu();
    app().AddTemplate("Toggle", [](Node& root) {
      root.Add<Image>();
      root.Add<Toggle>();
    });

    Node& root = Node::Create("Picker");
    // Nothing wakes until all parts are joined. AddPanel must run before the arrow and the button
    // are added, since it creates the panel and the list they refer to.
    root.SetActive(false);
    AddPanel(root.AddChild("Panel"));
    panel->Rotator = root.AddChild("Arrow").rect();
    AddButton(root.AddChild("Button"));
    root.SetActive(true);
    Step();
  }

  void AddPanel(Node& node) {
    node.rect().SetSize({100, 200});
    panel = node.Add<SlidingPanel>();
    // The panel moves by its own height in this direction: 200 downwards, from 0 to -200.
    panel->slide_direction = {0, -1};
    list = node.AddChild("List");
    list->Add<ToggleGroup>();
    // Higher than the panel's 200, so there are 300 to scroll.
    list->rect().SetSize({100, 500});
    node.Add<ScrollRect>().content = list->rect();
  }

  void AddButton(Node& node) {
    node.Add<Image>();
    button = node.Add<LangButton>();
    // The first name is in lower case, and Thai has a flag without being available, so its toggle
    // is hidden.
    for (const char* name : {"french", "German", "English", "Russian", "Polish", "Thai"}) {
      button->lang_array.push_back(std::make_shared<Sprite>(Sprite{.name = name}));
    }
    button->language_text = node.AddChild("Caption").Add<Text>();
    button->toggles_parrent = list;
    button->toggle_template = Resources::LoadTemplate("Toggle");
    // Comes last, as it copies the template into the list set above.
    button->SpawnToggles();
  }

  Ref<SlidingPanel> panel;
  Ref<Node> list;
  Ref<LangButton> button;
};

TEST_F(LanguagePickerTest, AToggleChoosesItsLanguageAndTheButtonFollows) {
  EXPECT_FALSE(list->Find("Thai")->active_self());
  EXPECT_TRUE(list->Find("English")->Get<Toggle>()->is_on());
  EXPECT_EQ(button->language_text->text, "Language: English");

  list->Find("Russian")->Get<Toggle>()->SetIsOn(true);
  EXPECT_EQ(Languages::GetLanguage(), Russian);
  // Nobody switches English off by hand; the toggle group allows one choice at a time.
  EXPECT_FALSE(list->Find("English")->Get<Toggle>()->is_on());
  EXPECT_EQ(button->GetButtonImage()->sprite, list->Find("Russian")->Get<Image>()->sprite);
  EXPECT_EQ(button->language_text->text, "Язык: Русский");
}

TEST_F(LanguagePickerTest, SlidesOutToTheCurrentLanguageAndTurnsBackFromWhereItIs) {
  // Starts at the top, so reaching 0.5 proves that opening scrolled the list. English is the third
  // of five visible toggles, exactly in the middle.
  panel->scroller->SetVerticalNormalizedPosition(1);
  panel->ShowMenu();
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(panel->node().local_position().y, -200);
  EXPECT_FLOAT_EQ(panel->Rotator->node().local_euler().z, 180);
  EXPECT_NEAR(panel->scroller->normalized_position().y, 0.5f, 0.001f);

  panel->ShowMenu();
  RunFor(0.25f);
  // Turns the panel round halfway in. It must go on from about -100 instead of jumping to an end,
  // and then reach -200 again.
  panel->ShowMenu();
  EXPECT_NEAR(panel->node().local_position().y, -100, 15);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(panel->node().local_position().y, -200);
  EXPECT_FALSE(panel->isMoving());
}

}  // namespace
}  // namespace Klemo::Localization
