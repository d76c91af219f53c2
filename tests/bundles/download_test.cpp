/*
 * Downloads bundles from a test HTTPS server and checks what arrives, what is cached and what is
 * reported. `SetUp` points the settings at the server before the launch; a test then scripts the
 * replies with `Serve` or `ServeOnce`, starts a load through `Prepare` or `Fetch` and waits with
 * `Await`. `reports` gathers the analytics of the downloads, which together with the request count
 * and the logged errors show how often a load was tried.
 */
#include "bundle_test.h"
#include "framework/services/analytics_manager.h"
#include "platform/core/files.h"
#include "platform/core/time.h"
#include "platform/ports/bundle_cache.h"
#include "support/fixtures.h"
#include "support/https_server.h"

namespace Klemo::AssetBundles {
namespace {

using support::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kPath[] = "/AndroidBundles/cat";

// `Await` reads this file back as "text", so its name matters.
std::string Archive(const std::string& text) { return support::Zip({{"text.txt", text}}); }

class DownloadTest : public BundleTest {
 protected:
  void SetUp() override {
    with_startup_hooks = false;
    Configure("ProjectSettings", fmt::format(R"({{"global_bundle_storage_path": "{}"}})", server.Url()));
    Configure("AssetBundlesSettings", R"({"manifest_state": "Disabled"})");
    Open();
  }

  void Open() {
    OpenMenu();
    // Cleared and subscribed after the launch, so the list holds only what follows it. Tests call
    // `Open` again to start anew with changed settings or network.
    reports.clear();
    AnalyticsManager::OnLogEvent() += {this, &DownloadTest::Record};
  }

  void Record(const std::string& event, const AnalyticsManager::Fields& fields) {
    if (event == "DownloadFromServer") reports.push_back(AnalyticsManager::ToString(fields.at(0).second));
  }

  LoadAssetBundle& Prepare(std::uint32_t version = 1) {
    // The reference returned below is good while `load` holds this object; the next `Prepare` lets
    // go of it.
    load = std::make_shared<LoadAssetBundle>(server.Url(kPath));
    return load->SetVersion(version).OnComplete(Receiver());
  }

  std::string Fetch(std::uint32_t version = 1) {
    Prepare(version).LoadAsync();
    return Await();
  }

  static bool IsCached(std::uint32_t version) {
    return BundleCache::IsCached("cat", Hash128::FromVersion(version));
  }

  support::HttpsServer server{*this};
  std::shared_ptr<LoadAssetBundle> load;
  std::vector<std::string> reports;
};

TEST_F(DownloadTest, ADownloadIsCachedUntilANewVersionReplacesIt) {
  server.Serve(kPath, Reply::Ok(Archive("first")));
  EXPECT_EQ(Fetch(), "first");
  EXPECT_THAT(reports, ElementsAre("Started", "Done"));

  server.Serve(kPath, Reply::Ok(Archive("second")));
  facts().reachability = Reachability::NotReachable;
  Open();
  // Offline and after a new launch, version 1 comes from the cache: still one request and no
  // report.
  EXPECT_EQ(Fetch(), "first");
  EXPECT_EQ(server.requests(), 1);
  EXPECT_TRUE(reports.empty());

  facts().reachability = Reachability::LocalNetwork;
  EXPECT_EQ(Fetch(2), "second");
  EXPECT_FALSE(IsCached(1));
  EXPECT_TRUE(IsCached(2));
}

TEST_F(DownloadTest, NotFoundAsksForAnUpdateAndHoldsTheTransition) {
  Prepare().AllowUpdateApp(false).LoadAsync();
  EXPECT_EQ(Await(), "failed");
  EXPECT_FALSE(WarningPanel::IsShown());

  // Without `AllowUpdateApp(false)` the same failure shows the panel and does not reach the
  // callback, so the transition stays held in the menu.
  Prepare().LoadForNextScene();
  Loader::SwitchToScene("Dorla");
  EXPECT_EQ(Await(20), "waiting");
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(Loader::GetCurrentSceneName(), "MainMenu");
  EXPECT_EQ(server.requests(), 2);
  EXPECT_THAT(reports, ElementsAre("Started", "Started", "Not found " + server.Url(kPath)));
}

TEST_F(DownloadTest, AServerErrorIsTriedAgainAndReportedOnce) {
  server.Serve(kPath, Reply::Status(500));
  const float started = Time::now();
  EXPECT_EQ(Fetch(), "failed");
  // One try and three more, with 3 seconds before each repeat: 9 seconds in all.
  EXPECT_EQ(server.requests(), 4);
  EXPECT_NEAR(Time::now() - started, 3 * 3, 0.5f);
  EXPECT_THAT(reports, ElementsAre("Started", HasSubstr("|Code:500")));

  Prepare().SetWaitNetworkReachable(false).LoadAsync();
  EXPECT_EQ(Await(), "failed");
  EXPECT_EQ(server.requests(), 4 + 2);

  server.ServeOnce(kPath, Reply::Status(500));
  server.Serve(kPath, Reply::Ok(Archive("at last")));
  EXPECT_EQ(Fetch(), "at last");
  EXPECT_EQ(TakeLogged("Load error"), 4 + 4 + 1);
}

TEST_F(DownloadTest, ACutConnectionCountsAsAnAttemptAndLeavesTheCacheAsItWas) {
  server.Serve(kPath, Reply::Ok(Archive("old")));
  ASSERT_EQ(Fetch(), "old");
  server.Serve(kPath, Reply::CutShort(Archive("half")));
  EXPECT_EQ(Fetch(2), "failed");
  EXPECT_EQ(server.requests(), 1 + 4);
  // Unlike a status of 500, a cut is reported at each of the 4 attempts but logged once.
  EXPECT_EQ(std::ranges::count(reports, "Not fully downloaded"), 4);
  EXPECT_EQ(TakeLogged("Load error: Not fully downloaded"), 1);
  EXPECT_FALSE(IsCached(2));
  EXPECT_TRUE(IsCached(1));

  server.ServeOnce(kPath, Reply::CutShort(Archive("whole")));
  server.Serve(kPath, Reply::Ok(Archive("whole")));
  Prepare(2).LoadAsync();
  // One second is enough only if the repeat after a cut skips the 3 seconds that follow a 500.
  EXPECT_EQ(Await(1), "whole");
}

TEST_F(DownloadTest, AStallEndsByTheTimeOutOrElseByTheWatch) {
  server.Serve(kPath, Reply::Ok(Archive("at last")));
  server.ServeOnce(kPath, Reply::Stall(Archive("slow")));
  Prepare().LoadAsync();
  // The request times out between 29 and 34 seconds, and the repeat succeeds within that span.
  // Progress is read while the stalled reply is half received.
  EXPECT_EQ(Await(29), "waiting");
  EXPECT_NEAR(load->progress(), 0.5f, 0.05f);
  EXPECT_THAT(load->GetProgressBytesString(),
              testing::EndsWith(fmt::format("/{} b", Archive("slow").size())));
  EXPECT_EQ(Await(5), "at last");

  // With a time-out of 0 it is left to the watch to end the stall, after about 5 seconds.
  Configure("ProjectSettings", R"({"asset_bundle_request_timeout": 0})");
  Open();
  server.ServeOnce(kPath, Reply::Stall(Archive("slow")));
  Prepare(2).AllowRestartAfterError(false).LoadAsync();
  EXPECT_EQ(Await(4.9f), "waiting");
  EXPECT_EQ(Await(0.5f), "failed");
  EXPECT_THAT(reports, ElementsAre("Started", "Timeout"));
  EXPECT_EQ(TakeLogged("Load error"), 2);
}

TEST_F(DownloadTest, GarbageNeverEntersTheCache) {
  server.Serve(kPath, Reply::Ok("<html>Please sign in</html>"));
  EXPECT_EQ(Fetch(), "failed");
  EXPECT_THAT(reports, ElementsAre("Started", "Bundle is Null|Code:200"));
  EXPECT_FALSE(IsCached(1));
  EXPECT_EQ(TakeLogged("Load error"), 4);
}

/// Overwrites every file below `folder`.
void Spoil(const std::string& folder) {
  for (const std::string& name : Files::List(folder)) {
    const std::string path = folder + "/" + name;
    // A path with nothing listed below it is taken for a file. The cast to `void` gives both
    // branches the same type.
    Files::List(path).empty() ? void(Files::Write(path, "spoilt")) : Spoil(path);
  }
}

TEST_F(DownloadTest, ACachedFileThatNoLongerOpensIsFetchedAgain) {
  server.Serve(kPath, Reply::Ok(Archive("cat")));
  ASSERT_EQ(Fetch(), "cat");
  Spoil(facts().cache_folder);
  EXPECT_EQ(Fetch(), "cat");
  EXPECT_EQ(server.requests(), 2);
}

TEST_F(DownloadTest, TheFirstFailureSwitchesToTheAlternativeServerForGood) {
  support::HttpsServer other{*this};
  Configure("AssetBundlesSettings",
            fmt::format(R"({{"global_bundle_storage_alernativePath": "{}"}})", other.Url()));
  Open();
  server.Serve(kPath, Reply::Status(503));
  other.Serve(kPath, Reply::Ok(Archive("other")));
  // The change of server needs neither leave to restart nor a wait: restarts are off, and one
  // second is enough.
  Prepare().AllowRestartAfterError(false).LoadAsync();
  EXPECT_EQ(Await(1), "other");
  EXPECT_THAT(reports, ElementsAre("Started", "Change server", "Done"));

  other.ServeOnce(kPath, Reply::Status(500));
  EXPECT_EQ(Fetch(2), "other");
  // Version 2 went straight to the other server, and the 500 there did not send the load back
  // here.
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(TakeLogged("Change server from"), 1);
  EXPECT_EQ(TakeLogged("Load error"), 1);
}

TEST_F(DownloadTest, OfflineItWaitsForTheNetworkOrGivesUp) {
  server.Serve(kPath, Reply::Ok(Archive("cat")));
  facts().reachability = Reachability::NotReachable;
  Prepare().SetWaitNetworkReachable(false).LoadAsync();
  EXPECT_EQ(Await(), "failed");

  Prepare().LoadForNextScene();
  Loader::SwitchToScene("Dorla");
  EXPECT_EQ(Await(5), "waiting");
  EXPECT_TRUE(WarningPanel::IsShown());
  // The waiting load notices the network by itself; no further call is made.
  facts().reachability = Reachability::LocalNetwork;
  EXPECT_EQ(Await(), "cat");
  EXPECT_EQ(Settle(), "Dorla");
}

TEST_F(DownloadTest, AnAbandonedDownloadDeliversNothing) {
  server.Serve(kPath, Reply::Stall(Archive("cat")));
  server.Serve("/dog", Reply::Ok(Archive("dog")));
  Prepare().LoadAsync();
  Step(5);
  load->Dispose();
  EXPECT_EQ(Await(1), "waiting");

  Prepare().LoadAsync();
  Step(5);
  // A new address abandons the running request but keeps the callback, which then receives the dog
  // and no cat.
  load->SetURL(server.Url("/dog")).LoadAsync();
  EXPECT_EQ(Await(1), "dog");
}

TEST_F(DownloadTest, AfterAFailureEveryLoadingCallStartsAnewWithWhatWasGivenSince) {
  // Raised for each call, 1001 to 1003, so that a copy cached in the previous round cannot answer
  // in place of the server.
  std::uint32_t version = 1000;
  for (const auto call :
       {&ManagedBundle::LoadAsync, &ManagedBundle::LoadOnZeroScene, &ManagedBundle::LoadForNextScene}) {
    const auto bundle = std::make_shared<ManagedBundle>(PathInfo("cat", false));
    server.Serve(kPath, Reply::Status(404));
    bundle->AllowUpdateApp(false).OnNextLoad(Receiver()).LoadAsync();
    ASSERT_EQ(Await(), "failed");

    server.Serve(kPath, Reply::Ok(Archive("cat")));
    (bundle->OnNextLoad(Receiver()).SetHash(Hash128::FromVersion(++version)).*call)();
    Visit("Dorla");
    EXPECT_EQ(Await(), "cat");
    EXPECT_TRUE(bundle->isLoaded());
    EXPECT_TRUE(IsCached(version));
  }
}

TEST_F(DownloadTest, ACallbackMayAskForAnotherTry) {
  server.ServeOnce(kPath, Reply::Status(404));
  server.Serve(kPath, Reply::Ok(Archive("cat")));
  const auto bundle = std::make_shared<ManagedBundle>(PathInfo("cat", false));
  // This runs inside the delivery of the failure, so the callback and the load it sets up must
  // outlast the end of that delivery.
  const auto again = [&](SharedBundle) { bundle->OnNextLoad(Receiver()).LoadAsync(); };
  bundle->AllowUpdateApp(false).OnNextLoad({this, again}).LoadAsync();
  EXPECT_EQ(Await(), "cat");
  EXPECT_TRUE(bundle->isLoaded());
}

TEST_F(DownloadTest, NoAddressLeadsOutOfTheStreamingFolderOrToPlainHttp) {
  Ship("streaming/inside", Archive("inside"));
  Ship("outside", Archive("outside"));
  const std::string streaming = facts().streaming_folder();
  // The file outside does exist, so only the `..` in its address can make it fail.
  for (const auto& [address, outcome] : {std::pair{streaming + "/inside", "inside"},
                                         {streaming + "/../outside", "failed"},
                                         {"http://127.0.0.1:1/cat", "failed"}}) {
    // The pointer is gone at the end of this statement, so a load still under way must not depend
    // on its caller to stay alive.
    std::make_shared<LoadAssetBundle>(address)->OnComplete(Receiver()).LoadAsync();
    EXPECT_EQ(Await(1), outcome) << address;
  }
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(TakeLogged("not a valid https address"), 1);
}

}  // namespace
}  // namespace Klemo::AssetBundles
