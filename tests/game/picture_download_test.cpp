// Pictures that come from a server, and what the player sees when one cannot come.

#include "framework/ui/warning_panel.h"
#include "game/core/app_loader.h"
#include "game/core/scene_loader.h"
#include "game_support/game_test.h"
#include "platform/core/files.h"
#include "support/https_server.h"

namespace Tintaro {
namespace {

using support::Reply;

// Serves both as the path on the server and as the folder under the streaming folder, and is
// joined to its neighbours as it stands, so both slashes matter: PathOf(11) gives
// "/AndroidBundles/dorla11".
constexpr char kStorage[] = "/AndroidBundles/";
constexpr int kPicture = 11;
/// Long enough for every attempt of a download that stalls.
constexpr float kPatienceSeconds = 60;

class PictureDownloads : public support::GameTest {
 protected:
  void SetUp() override {
    server.ServeFiles(kStorage, shipped());
    // The tests launch the game themselves, so the address and the short request timeout are in
    // place before the game first runs. The doubled braces are fmt's escape for the literal ones
    // of the JSON.
    Configure("ProjectSettings", fmt::format(R"({{"global_bundle_storage_path": "{}",
                                                  "asset_bundle_request_timeout": 2}})",
                                             server.Url()));
  }

  std::string shipped() { return facts().streaming_folder() + kStorage; }
  static std::string PathOf(int id) { return fmt::format("{}dorla{}", kStorage, id); }
  std::string BundleOf(int id) { return Files::Read(shipped() + fmt::format("dorla{}", id)).value(); }

  /// Every version of a picture's bundle that the cache holds.
  std::vector<std::string> CachedFilesOf(int id) {
    const std::string folder = fmt::format("{}/bundles/dorla{}/", facts().cache_folder, id);
    std::vector<std::string> files;
    for (const std::string& name : Files::List(folder)) files.push_back(folder + name);
    return files;
  }

  // Starts from the menu each time, so it can be called once per failure. An ASSERT that fails
  // ends only this helper, and the caller's loop goes on to its next failure. TakeLogged has to
  // consume what it counts, or the second round would find two messages where one is expected.
  void ExpectToBeSentBack(int id) {
    LaunchToMenu();
    AppLoader::LoadLevel("Dorla", id, true);
    ASSERT_TRUE(RunUntil([] { return !SceneLoader::IsLoadingLevel(); }, kPatienceSeconds));
    AwaitScene(Scenes::MainMenu);
    EXPECT_TRUE(WarningPanel::IsShown());
    EXPECT_EQ(TakeLogged(fmt::format("The picture dorla{} could not be loaded", id)), 1);
    EXPECT_GE(TakeLogged("Load error: "), 1);
  }

  support::HttpsServer server{*this};
};

TEST_F(PictureDownloads, APictureThatCannotComeLeadsBackToTheMenuAndSaysSo) {
  const std::string bundle = BundleOf(kPicture);
  // The bundle of picture 12 is a well-formed one, so only a check of what it holds can turn it
  // away. The redirect points at its own address and so never ends.
  const std::pair<const char*, Reply> failures[] = {
      {"an error status", Reply::Status(500)},
      {"a page that is no bundle", Reply::Ok("<html>Please sign in</html>")},
      {"the bundle of another picture", Reply::Ok(BundleOf(kPicture + 1))},
      {"a connection closed with no answer", Reply::Hangup()},
      {"a stall", Reply::Stall(bundle)},
      {"a redirect loop", Reply::Redirect(server.Url(PathOf(kPicture)))},
      {"a body too large", Reply::Endless()},
      {"a connection always cut short", Reply::CutShort(bundle)},
      {"2 MB of headers", Reply::Ok(bundle).With("X-Padding", std::string(2 << 20, 'x'))},
  };
  for (const auto& [failure, reply] : failures) {
    SCOPED_TRACE(failure);
    server.Serve(PathOf(kPicture), reply);
    ExpectToBeSentBack(kPicture);
    server.Release();
  }
  SCOPED_TRACE("the server stopped");
  // Has to follow the loop, since a stopped server can give none of the replies above.
  server.Stop();
  ExpectToBeSentBack(kPicture);
}

TEST_F(PictureDownloads, WithoutTheManifestAPictureLeadsBackToTheMenuAndSaysSo) {
  // Stopped before the first launch, so that not even the manifest arrives.
  server.Stop();
  LaunchToMenu();
  EXPECT_EQ(TakeLogged("Main manifest failed to load"), 1);
  TakeLogged("Load error: ");
  AppLoader::LoadLevel("Dorla", kPicture, true);
  ASSERT_TRUE(RunUntil([] { return !SceneLoader::IsLoadingLevel(); }, kPatienceSeconds));
  AwaitScene(Scenes::MainMenu);
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(TakeLogged(fmt::format("The picture dorla{} could not be loaded: the main manifest", kPicture)),
            1);
}

TEST_F(PictureDownloads, ACachedBundleThatIsNotThePictureIsFetchedAgain) {
  const std::pair<const char*, std::string> spoilt[] = {
      {"the bundle of another picture", BundleOf(kPicture + 1)},
      {"bytes that are no archive", "spoilt"},
  };
  for (const auto& [what, bytes] : spoilt) {
    SCOPED_TRACE(what);
    LaunchToMenu();
    OpenPicture(kPicture);
    // Counted afresh in each round, because the previous round's requests are in it too. Exactly
    // one more must follow.
    const int requests = server.requests(PathOf(kPicture));
    ASSERT_FALSE(CachedFilesOf(kPicture).empty());
    // Spoils every version, so that no intact one is left to load from.
    for (const std::string& file : CachedFilesOf(kPicture)) Files::Write(file, bytes);

    LaunchToMenu();
    OpenPicture(kPicture);
    EXPECT_EQ(AppLoader::Asset()->name(), fmt::format("dorla{}", kPicture));
    EXPECT_EQ(server.requests(PathOf(kPicture)), requests + 1);
    EXPECT_EQ(TakeLogged(fmt::format("The cached bundle dorla{}", kPicture)), 1);
    EXPECT_EQ(Files::Read(CachedFilesOf(kPicture).at(0)), BundleOf(kPicture));
  }
}

}  // namespace
}  // namespace Tintaro
