/*
 * Checks how store data is fetched, parsed, cached and used, with a local HTTPS server giving
 * canned answers. The fixture points the store addresses of the settings at that server before
 * launching, so requests end there and can be counted. Helpers start a request, run frames until
 * its callback has answered and return the result, which lets the tests read as plain calls.
 * Further tests cover finding a developer's first application, the icon folder, buttons that open
 * links and views that give way to each other.
 */
#include <gmock/gmock.h>

#include "content/widgets.h"
#include "framework/services/account_info.h"
#include "framework/services/application_info_loader.h"
#include "framework/services/external_links.h"
#include "framework/services/texture_utils.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/scene/scene_manager.h"
#include "support/app_test.h"
#include "support/https_server.h"

namespace Klemo::AppStore {
namespace {

using support::Reply;
using testing::ElementsAre;

constexpr char kDetails[] = "/store/apps/details";
constexpr char kLookup[] = "/us/lookup";

// A page with one marker for each field the parser looks for, and a badge before the icon that
// must not be mistaken for it. The version stands last, so a page cut off anywhere before its end
// loses at least that field.
std::string DetailsPage(std::string_view description = "Colour by numbers") {
  return fmt::format(
      R"(<img src="https://img.example.com/badge=s20"><img src="https://img.example.com/icon=w240">
      <h1 itemprop="name"><span>Dorla&#39;s Paints</span></h1><a href="/store/apps/dev?id=77">Klemo</a>
      <p data-screenshot-item-index="0"><img srcset="https://img.example.com/shot 2x"></p>
      <meta itemprop="description" content="{}"><div>Current Version</div><span>12.3.4</span>)",
      description);
}

// Repeats a piece of several bytes, such as a Cyrillic letter, which the constructor of
// std::string can't do: it puts down one placeholder for each repetition and then replaces them
// all.
std::string Repeated(std::string_view piece, int times) {
  return ReplaceAll(std::string(times, '#'), "#", piece);
}

class StoreTest : public support::AppTest {
 protected:
  void SetUp() override {
    // The settings have to be written before Launch. The doubled braces are literal ones for fmt,
    // and {0} puts the same server address into all three entries.
    Configure(
        "ProjectSettings",
        fmt::format(R"({{"android_store_url": "{0}", "ios_store_url": "{0}", "ios_lookup_url": "{0}"}})",
                    server_.Url()));
    Launch();
  }

  void Install(Application& app) override {
    ConstSettings::SetStoreListingSource(&ApplicationInfo::GetListing);
    app.AddScene("Page", [this](Scene& scene) { canvas_ = content::ScreenCanvas(scene, "Canvas"); });
  }

  void LaunchOnIos() {
    facts().platform = RuntimePlatform::IOS;
    // Launches a second time, so that the application starts up on the changed platform.
    Launch();
  }

  SharedInfo Update(bool force = true) {
    // The optional tells "no answer yet" from an answer that is null. The caller gets null for a
    // failed request as well as for a missing answer, but the latter also fails the expectation.
    std::optional<SharedInfo> answer;
    ApplicationInfo::UpdateCurrent({this, [&](SharedInfo info) { answer = info; }}, force);
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    return answer.value_or(nullptr);
  }

  // Always forces the request, since a record that is still fresh could otherwise be returned in
  // place of the new page.
  SharedInfo UpdateFrom(std::string page) {
    server_.Serve(kDetails, Reply::Ok(std::move(page)));
    return Update();
  }

  std::string FirstApp(RuntimePlatform platform, std::string_view account) {
    std::string answer;
    // The AccountInfo object is a temporary and is gone before RunUntil begins, so the answer
    // comes back through the callback alone. "nothing" stands for an answer without an id, while
    // an empty result means no answer came.
    AccountInfo(platform, {this, [&](std::optional<std::string> id) { answer = id.value_or("nothing"); }})
        .LoadMostImportantApp(account);
    RunUntil([&] { return !answer.empty(); });
    return answer;
  }

  std::string CacheFile() { return facts().cache_folder + "/AppStoreInfo.json"; }

  support::HttpsServer server_{*this};
  Ref<Node> canvas_;
};

TEST_F(StoreTest, ReadsTheAndroidPageOnceForAllCallersAndKeepsItForTwoDays) {
  EXPECT_EQ(ApplicationInfo::GetCurrent(), nullptr);
  server_.Serve(kDetails, Reply::Ok(DetailsPage()));
  SharedInfo first;
  const auto request = ApplicationInfo::UpdateCurrent({this, [&](SharedInfo info) { first = info; }}, false);
  EXPECT_EQ(request->url(), server_.Url("/store/apps/details?id=com.example.tintaro&hl=en"));
  const SharedInfo second = Update();
  // The same pointer: the forced update joined the request already under way, which the request
  // count below confirms.
  EXPECT_EQ(first, second);
  EXPECT_THAT(server_.RequestHeader("User-Agent"), testing::StartsWith("Mozilla/5.0 (Windows; U;"));
  // The apostrophe's entity is dropped from the name, the " 2x" from the screenshot address and
  // the leading slash from the developer's link. The bundle id doesn't occur in the page and comes
  // from the application itself.
  const ApplicationInfo expected{.artworkUrl100 = "https://img.example.com/icon=w240",
                                 .ipadScreenshotUrls = {"https://img.example.com/shot"},
                                 .trackName = "Dorlas Paints",
                                 .description = "Colour by numbers",
                                 .artistId = "store/apps/dev?id=77",
                                 .version = "12.3.4",
                                 .bundleId = "com.example.tintaro"};
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, expected);

  // 47 hours stay within the two days, so even a new launch is served from the cache. Two more
  // make 49, and a second request goes out.
  Skip(std::chrono::hours(47));
  Launch();
  EXPECT_THAT(Update(false), testing::Pointee(expected));
  EXPECT_EQ(server_.requests(), 1);
  Skip(std::chrono::hours(2));
  Update(false);
  EXPECT_EQ(server_.requests(), 2);
}

TEST_F(StoreTest, ShortensADescriptionByCharactersAndSkipsTheScriptsOfALongPage) {
  EXPECT_EQ(UpdateFrom(DetailsPage(Repeated("я", 100)))->description, Repeated("я", 100));
  // Characters count, not bytes: 100 letters of two bytes each remain whole, while 101 are cut to
  // 95 followed by three dots.
  EXPECT_EQ(UpdateFrom(DetailsPage(Repeated("я", 101)))->description, Repeated("я", 95) + "...");
  // The decoy carries the same w240 mark as the icon but stands 400,000 characters ahead of the
  // real content, where the parser must not look.
  const std::string scripts = "<img src=\"decoy=w240\">" + std::string(400'000, ' ');
  EXPECT_EQ(UpdateFrom(scripts + DetailsPage())->iconURL(), "https://img.example.com/icon=w240");
}

TEST_F(StoreTest, AMissingMarkerCostsOnlyItsFieldWhereverThePageEnds) {
  const std::string page = DetailsPage();
  const SharedInfo nameless = UpdateFrom(ReplaceAll(page, "itemprop=\"name\"", ""));
  EXPECT_EQ(nameless->name(), "");
  EXPECT_EQ(nameless->version, "12.3.4");

  // Each page ends right behind the given piece, mostly in the middle of a value. For the last one
  // the page stops at "12.", and half a version must come out as none.
  for (const char* end : {"\"name\">", "dev?id=7", "srcset=\"ht", "content=\"Col", "Version<", "12."}) {
    const SharedInfo info = UpdateFrom(page.substr(0, page.find(end) + std::strlen(end)));
    ASSERT_TRUE(info) << end;
    EXPECT_EQ(info->version, "") << end;
  }
}

TEST_F(StoreTest, ABadAnswerGivesNothingAndLeavesTheRecordAlone) {
  const SharedInfo good = UpdateFrom(DetailsPage());
  // A server error, a broken transfer, an empty page and an icon address without its closing
  // quote. Each gives null and one message, and the current record remains the very same object.
  const std::pair<Reply, const char*> cases[] = {
      {Reply::Status(500), "Load Application Page error:"},
      {Reply::CutShort(DetailsPage()), "Load Application Page error:"},
      {Reply::Ok(""), "Application info loaded empty data"},
      {Reply::Ok("<img src=\"open=w240"), "Parse wrong Applciation page"}};
  for (const auto& [reply, message] : cases) {
    server_.Serve(kDetails, reply);
    EXPECT_EQ(Update(), nullptr);
    EXPECT_EQ(TakeLogged(message), 1) << message;
    EXPECT_EQ(ApplicationInfo::GetCurrent(), good);
  }
  // The page that couldn't be parsed is kept in a file of its own, apart from the cached record.
  EXPECT_EQ(Files::Read(facts().cache_folder + "/LastPageAdContent.data"), "<img src=\"open=w240");
}

TEST_F(StoreTest, TheIosLookupGivesTheNumberThatStoreLinksNeed) {
  LaunchOnIos();
  for (const auto& [answer, message] : {std::pair{R"({"results": []})", "AppiOSLookup is empty"},
                                        {R"({"results": [7]})", "Parse AppiOSLookup"},
                                        {"<html>", "Parse AppiOSLookup"}}) {
    server_.Serve(kLookup, Reply::Ok(answer));
    EXPECT_EQ(Update(), nullptr);
    EXPECT_EQ(TakeLogged(message), 1) << answer;
  }
  // The track id is larger than a signed 32-bit integer can hold (2147483647) and has to arrive as
  // exact text. Only the first of the two results counts, and fields the record doesn't know are
  // passed over.
  server_.Serve(kLookup, Reply::Ok(R"({"resultCount": 2, "results": [{"trackId": 4200000001,
      "artistId": 9, "bundleId": "com.example.tintaro", "trackName": "Tintaro", "version": "1.4.0",
      "artworkUrl100": "https://img.example.com/100x100.png", "description": "Paint by numbers",
      "ipadScreenshotUrls": ["a", "b"], "price": 0, "genres": ["Games"]}, {"trackId": 1}]})"));
  const ApplicationInfo expected{.artworkUrl100 = "https://img.example.com/100x100.png",
                                 .ipadScreenshotUrls = {"a", "b"},
                                 .trackName = "Tintaro",
                                 .description = "Paint by numbers",
                                 .trackId = "4200000001",
                                 .artistId = "9",
                                 .version = "1.4.0",
                                 .bundleId = "com.example.tintaro"};
  EXPECT_THAT(Update(), testing::Pointee(expected));
  // The picture of a record is the first of its screenshots.
  EXPECT_EQ(ApplicationInfo::GetCurrent()->imageURL(), "a");
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "https://apps.example.com/us/app/id4200000001");

  // The language selects the country in the path for iOS, but the hl parameter for Android.
  EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("42", Language::Japanese),
            server_.Url("/jp/lookup?id=42"));
  EXPECT_THAT(ApplicationInfoLoader::GetAndroidAppInfoURL("a", Language::Japanese),
              testing::EndsWith("&hl=ja"));
}

TEST_F(StoreTest, ADamagedCacheGivesWayToTheShippedRecord) {
  Ship("resources/AndroidAppStoreInfo.json", R"({"trackName": "Shipped"})");
  Ship("resources/iOSAppStoreInfo.json", "[");
  // Cut off in the middle of the JSON, so reading the cache fails, is logged once and the shipped
  // record is used.
  Files::Write(CacheFile(), "{\"trackName\":");
  Launch();
  EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), "Shipped");
  EXPECT_EQ(TakeLogged("Read AppStore Info from Cache"), 1);
  EXPECT_EQ(ApplicationInfo::GetCurrentFromResources(RuntimePlatform::IOS), nullptr);
  EXPECT_EQ(TakeLogged("Read AppStore Info from Resources"), 1);

  // This parses without an error but holds no record, and must not hide the shipped one.
  Files::Write(CacheFile(), "{}");
  Launch();
  EXPECT_EQ(ApplicationInfo::GetCurrent()->name(), "Shipped");
}

TEST_F(StoreTest, FindsADevelopersFirstApplicationBetweenTheMarginsOfThePage) {
  const auto link = [](const std::string& id) { return "<a href=\"/store/apps/details?id=" + id + "\">"; };
  // A link near the top, then 190,000 spaces: "other" lies in the leading margin and is never the
  // answer.
  const std::string head = link("other") + std::string(190'000, ' ');
  const std::string tail(20'000, ' ');
  // Only links between the two margins count. "first" is followed by 20,000 more characters and is
  // found, while "footer" and "short" stand at the very end of their pages and are ignored.
  const std::pair<std::string, const char*> pages[] = {
      {head + link("first") + link("second") + tail, "first"},
      {head + tail + link("footer"), "nothing"},
      {head + link("short"), "nothing"}};
  for (const auto& [page, id] : pages) {
    server_.Serve("/store/apps/dev", Reply::Ok(page));
    EXPECT_EQ(FirstApp(RuntimePlatform::Android, "store/apps/dev?id=77"), id);
    // The bare number must lead to the same page as the full path.
    EXPECT_EQ(FirstApp(RuntimePlatform::Android, "77"), id);
  }

  const auto target = [](const std::string& id) { return "&quot;targetId&quot;:&quot;" + id + "&quot;"; };
  // Target 1 stands before the application's address and 42 behind it; the id wanted is the one
  // that follows the address.
  server_.Serve("/developer/id9",
                Reply::Ok(std::string(15'000, ' ') + target("1") + server_.Url("/us/app/paints") +
                          target("42") + std::string(85'000, ' ')));
  EXPECT_EQ(FirstApp(RuntimePlatform::IOS, "9"), "42");
  EXPECT_EQ(FirstApp(RuntimePlatform::IOS, "8"), "nothing");
  EXPECT_EQ(TakeLogged("Load Account page error:"), 1);
}

TEST_F(StoreTest, IconsStayInTheirFolderAndADamagedOneIsDeleted) {
  const auto icon = Texture::FromBitmap(Bitmap({4, 6}, kWhite));
  std::shared_ptr<const Sprite> sprite;
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("paints", sprite));
  // The icon ends up under "paints", as the next call shows, so the parts that climb out of the
  // folder have no effect on where it is written.
  Texture2DUtils::CacheLikeIconFor("paints/../../../escape", *icon);
  ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("paints", sprite));
  // The bounds are centred and reach half the size each way: 4 by 6 gives 2 and 3.
  EXPECT_EQ(sprite->bounds.max, Vec2(2, 3));

  const std::string path = facts().data_folder + "/KlemoPromo/paints.png";
  // The first 40 bytes take in the PNG signature and header chunk, 33 bytes together, but no
  // complete image data. The file looks like a picture and fails only when decoded.
  Files::Write(path, Texture2DUtils::EncodeToPNG(*icon).substr(0, 40));
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("paints", sprite));
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_EQ(TakeLogged("Read texture"), 1);
  EXPECT_EQ(TakeLogged("Can't read content at " + path), 1);
}

TEST_F(StoreTest, LinksOpenThePlatformsAddressAndHideWithoutOne) {
  Configure("ProjectSettings", R"({"ios_terms_url": "https://example.com/terms", "ios_policy_url": ""})");
  LaunchOnIos();
  auto& row = content::Row(*canvas_, "Links");
  const auto button = [&]() -> Node& {
    return content::Tappable(content::Picture(row, "Link", "ui/button")).node();
  };
  auto& policy = button().Add<OpenPolicyURL>();
  auto& terms = button().Add<OpenPolicyURL>();
  // Both buttons have the same component; this flag makes it use the address of the terms instead
  // of the policy.
  terms.openTermsOfUse = true;
  auto& site = button().Add<OpenURL>();
  Step(2);
  EXPECT_FALSE(policy.node().active_self());
  Tap(terms.node());
  // Three taps add only two addresses to the list below, because the file address isn't opened.
  for (const char* address : {"", "https://example.com/ios", "file:///etc/passwd"}) {
    site.overrideForIOS = address;
    Tap(site.node());
  }
  EXPECT_THAT(device().opened_links, ElementsAre("https://example.com/terms", "https://www.example.com/",
                                                 "https://example.com/ios"));
}

TEST_F(StoreTest, AStaticLinkGivesWayToAnyOtherView) {
  Node& node = content::Hidden(canvas_->AddChild("Link"));
  auto& link = node.Add<ExternalLinkComponent>();
  // Set while the node is still hidden, so the link is already static when it is first shown.
  link.is_static = true;
  std::string seen;
  link.OnExternalLinkShow += {this, [&] { seen += "show "; }};
  link.OnExternalLinkHide += {this, [&] { seen += "hide "; }};
  node.SetActive(true);
  // The other view appears and leaves within this line: its arrival hides the static link, and its
  // departure brings it back.
  canvas_->AddChild("Other").Add<ExternalLinkComponent>().node().SetActive(false);
  EXPECT_EQ(seen, "show hide show ");
  // The handlers refer to the local string, so the link is switched off while that string still
  // exists.
  node.SetActive(false);
}

}  // namespace
}  // namespace Klemo::AppStore
