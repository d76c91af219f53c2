/*
 * Covers both ways to remote values: the game's own store, which mixes them with defaults and test
 * groups, and the facade with typed getters and update handlers. Values are served from a file or
 * over HTTPS, fetched, activated and then copied into the store. Several launches in one test
 * stand for sessions of the same install, since preferences and fetched values are kept in its
 * folder. The last tests move the work to another thread and check that handlers still run on the
 * main one.
 */
#include "framework/services/remote_config.h"

#include "host/services/local_remote_values.h"
#include "platform/core/json.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"
#include "services_test.h"
#include "support/https_server.h"

namespace services_test {
namespace {

using enum ConfigKey;
using Dependencies = host::ServiceConditions::Dependencies;
using RemoteStore = ServicesTest;
using RemoteFacade = ServicesTest;

TEST_F(RemoteStore, TakesTestGroupsOnlyInTheFirstSessionAndSwitchesInEvery) {
  Serve(R"("AB_More_inter": 1, "AB_Force_play": 1)");
  Launch();
  // -1 means that the store has no value yet; even the defaults arrive only when loading starts.
  EXPECT_EQ(FBRemoteConfig::GetValue(AB_More_inter), -1) << "nothing is seeded yet";
  RunFor(1);
  EXPECT_EQ(FBRemoteConfig::GetValue(AB_More_inter), 1);
  EXPECT_EQ(Preferences::GetString("AB_More_inter"), "1");

  // AppMetEnabled appears twice in the resulting JSON, and the later member, this one, wins over
  // the fixture's 2. It switches product analytics off, so the second session leaves no entry.
  Serve(R"("AB_More_inter": 2, "AB_Force_play": 2, "AB_No_coins": 2, "AppMetEnabled": 1)");
  LaunchAndLoad();
  EXPECT_EQ(FBRemoteConfig::GetValue(AB_More_inter), 1);
  EXPECT_EQ(FBRemoteConfig::GetValue(AB_Force_play), 1);
  // The first session had no remote value for this group and settled on the default 0, which the 2
  // offered now must not replace.
  EXPECT_EQ(FBRemoteConfig::GetValue(AB_No_coins), 0);
  EXPECT_EQ(FBRemoteConfig::GetValue(AppMetEnabled), 1);
  EXPECT_EQ(ProductEvents({"session_numb"}).size(), 1u) << "the second session was switched off";
}

TEST_F(RemoteStore, StartsAfterHalfASecondOfGameTime) {
  Launch();
  // Three seconds pass with game time frozen and must not count towards the delay. After that 0.4
  // s is still too early, and 0.4 + 0.6 = 1 s is enough.
  Time::SetScale(0);
  RunFor(3);
  Time::SetScale(1);
  RunFor(0.4f);
  EXPECT_THAT(ProductEvents(), IsEmpty());
  EXPECT_EQ(FBRemoteConfig::GetValue(AppMetEnabled), -1);

  RunFor(0.6f);
  EXPECT_THAT(ProductEvents({"activate", "session_numb"}),
              ElementsAre(testing::StartsWith("activate"), R"(session_numb {"1":""})"));
  EXPECT_EQ(FBRemoteConfig::GetValue(AppMetEnabled), 2);
}

// One kind of install: the referrer text, the partner reported for it, and the value expected from
// the two served.
struct Referral {
  const char* referrer;
  const char* partner;
  int value;
};

class OrganicRule : public ServicesTest, public testing::WithParamInterface<Referral> {};

TEST_P(OrganicRule, PicksTheValueForTheKindOfInstallOnce) {
  Configure("LocalServices", fmt::format(R"({{"install_referrer": "{}"}})", GetParam().referrer));
  // An organic install takes the value of the key ending in "_org", 1, and others take 5. The
  // second session must keep the choice and not report the partner again.
  Serve(R"("AB_No_coins": 5, "AB_No_coins_org": 1)");
  for (int session = 0; session < 2; ++session) {
    LaunchAndLoad();
    EXPECT_EQ(FBRemoteConfig::GetValue(AB_No_coins), GetParam().value);
  }
  EXPECT_THAT(ProductEvents({"Partner"}),
              ElementsAre(fmt::format(R"(Partner {{"{}":""}})", GetParam().partner)));
}

// "organic" is matched with regard to case, so "medium=Organic" counts as acquired. The partner
// doubles as the name of the test case and must be unique.
INSTANTIATE_TEST_SUITE_P(Installs, OrganicRule,
                         testing::Values(Referral{"medium=organic&x", "Organic", 1},
                                         Referral{"medium=Organic", "Aquired", 5}),
                         [](const auto& test) { return test.param.partner; });

TEST_F(RemoteStore, AnUnreadableFileOfKeptValuesIsWarnedOfAndFetchedAgain) {
  Serve(R"("AB_More_inter": 1)");
  // Cut off in the middle of a value. The launch has to warn once and replace it by a new fetch.
  Files::Write(folder() + "/" + host::LocalRemoteValues::kFile, R"({"fetched": {"AB_More_inter": )");
  LaunchAndLoad();
  EXPECT_EQ(TakeLogged("cannot be read, and are fetched again"), 1);
  EXPECT_EQ(FBRemoteConfig::GetValue(AB_More_inter), 1);
}

TEST_F(RemoteStore, ReadsAMalformedValueAsMissing) {
  // One wrong element spoils the whole array: "funnel" stands in it and still does not count as an
  // event. The malformed number reads as -1, not as the default 0.
  Serve(R"("AB_More_inter": "many", "AppMetOptions": ["funnel", 3])");
  LaunchAndLoad();
  EXPECT_EQ(FBRemoteConfig::GetValue(AB_More_inter), -1);
  EXPECT_EQ(TakeLogged("AB_More_inter is not an integer"), 1);
  EXPECT_FALSE(FBRemoteConfig::HasEvent("funnel"));
  EXPECT_GT(TakeLogged("not a JSON array of texts"), 0);

  FBRemoteConfig::SetValue("AppMetOptions", R"(["funnel"])");
  EXPECT_TRUE(FBRemoteConfig::HasEvent("funnel"));
}

TEST_F(RemoteStore, KeepsItsCacheWhenTheFetchFails) {
  LaunchAndLoad();
  // Not JSON, so the fetch fails. The values kept from the first launch still switch analytics on,
  // which is why session 2 is reported.
  Ship("remote.json", "<html>");
  LaunchAndLoad();
  EXPECT_EQ(TakeLogged("FetchComplete was unsuccessful\nLastFetchStatus: Failure"), 1);
  EXPECT_THAT(ProductEvents({"session_numb"}),
              ElementsAre(R"(session_numb {"1":""})", R"(session_numb {"2":""})"));
}

TEST_F(RemoteStore, RefusesValuesTooLargeToBeRealWhetherFetchedOrKept) {
  const std::string padding(2 << 20, ' ');
  Serve(padding);
  LaunchAndLoad();
  EXPECT_GT(TakeLogged("Refused the remote configuration"), 0);
  EXPECT_EQ(TakeLogged("FetchComplete was unsuccessful"), 1);

  const std::string kept = folder() + "/" + host::LocalRemoteValues::kFile;
  // Valid JSON followed by 2 MiB of blanks, so the kept file is refused for its size alone.
  Files::Write(kept, "{}" + padding);
  Serve("");
  LaunchAndLoad();
  EXPECT_EQ(TakeLogged("Refused " + kept), 1);
}

TEST_F(RemoteStore, RepeatsAFailedDependencyCheckOnceButNotOneThatSaysNo) {
  services().dependencies = Dependencies::CheckFails;
  Launch();
  // Long enough for a third check if there were one: the check is repeated about 100 s after it
  // fails, and just once.
  RunFor(250);
  EXPECT_EQ(TakeLogged("Could not resolve all"), 2);

  services().dependencies = Dependencies::Missing;
  Launch();
  // Outlasts the same delay, to show that a clear "missing" is not asked about again.
  RunFor(110);
  EXPECT_EQ(TakeLogged("dependencies is Missing"), 1);

  services().dependencies = Dependencies::CheckFails;
  LaunchAndLoad();
  services().dependencies = Dependencies::Available;
  // The first check comes half a second after the launch, so the second is due at about 100.5 s.
  // This run ends at 100 s and the next at 101 s.
  RunFor(99);
  EXPECT_THAT(ProductEvents({"session_numb", "10_counter"}), IsEmpty());
  RunFor(1);
  // The two launches before reported nothing but were counted, so this is session 3.
  EXPECT_THAT(ProductEvents({"session_numb"}), ElementsAre(R"(session_numb {"3":""})"));
  EXPECT_EQ(TakeLogged("Could not resolve all"), 1);
}

TEST_F(RemoteFacade, GivesTypedValuesOrTheDefaultOnceTheyHaveComeOverHttps) {
  support::HttpsServer server{*this};
  server.Serve("/values",
               support::Reply::Ok(R"({"n": 7, "huge": 3000000000, "on": "Yes", "map": {"a": 1}})"));
  Configure("LocalServices", fmt::format(R"({{"remote_config_source": "{}"}})", server.Url("/values")));
  Launch();
  int calls = 0;
  // Asked too early, the handler is kept until the values are in. Added when they are already
  // there, as further down, it runs at once, without a step.
  RemoteConfig::Update({this, [&] { ++calls; }});
  EXPECT_FALSE(RemoteConfig::IsUpdated());
  EXPECT_EQ(RemoteConfig::GetInt("n", 5), 5);
  EXPECT_EQ(calls, 0);

  RunFor(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(RemoteConfig::GetInt("n", 5), 7);
  EXPECT_EQ(RemoteConfig::GetString("n", ""), "7");
  EXPECT_TRUE(RemoteConfig::GetBool("on", false));
  EXPECT_EQ(RemoteConfig::GetDictionary("map", {}).at("a"), 1);
  // 3000000000 is beyond the 32-bit maximum of 2147483647, so the default is given instead of a
  // wrapped number.
  EXPECT_EQ(RemoteConfig::GetInt("huge", 5), 5);
  // The key exists but holds a number, not an object, and gives null; only an absent key throws,
  // and only because the third argument asks for it.
  EXPECT_TRUE(RemoteConfig::GetDictionary("n", {}).is_null());
  EXPECT_THROW(RemoteConfig::GetInt("absent", 5, true), RemoteConfig::KeyNotFound);
  RemoteConfig::Update({this, [&] { ++calls; }});
  EXPECT_EQ(calls, 2);
}

TEST_F(RemoteFacade, IsEmptyAndReadyOffAPhoneOrWithoutAService) {
  for (const RuntimePlatform platform : {RuntimePlatform::Linux, RuntimePlatform::Android}) {
    facts().platform = platform;
    // Powered on without a launch, so no service has started. Handlers must run anyway, or callers
    // would wait for ever; Android also logs the lack of a service.
    PowerOn();
    EXPECT_FALSE(RemoteConfig::IsUpdated());
    bool called = false;
    RemoteConfig::Update({this, [&] { called = true; }});
    EXPECT_TRUE(called);
    EXPECT_EQ(RemoteConfig::GetInt("AppMetEnabled", 5), 5);
    EXPECT_EQ(TakeLogged("There is no service"), platform == RuntimePlatform::Android ? 1 : 0);
  }
}

TEST_F(RemoteFacade, FetchedValuesStayHiddenUntilActivatedEvenAfterARelaunch) {
  PowerOn();
  GetPort<RemoteValuesPort>().Fetch({}, [] {});
  Step(3);
  // Loses what was in memory, so the values activated below must come from what the fetch stored.
  PowerOn();
  EXPECT_THAT(GetPort<RemoteValuesPort>().AllValues(), IsEmpty());
  GetPort<RemoteValuesPort>().Activate([] {});
  Step();
  EXPECT_EQ(GetPort<RemoteValuesPort>().AllValues().at("AppMetEnabled"), "2");
}

TEST_F(RemoteFacade, MissesNoHandlerThatIsAddedWhileAnotherThreadCompletes) {
  services().threaded = true;
  for (int launch = 0; launch < 20; ++launch) {
    Launch();
    int added = 0;
    int called = 0;
    while (!RemoteConfig::IsUpdated()) {
      Step();
      for (int i = 0; i < 50; ++i, ++added) {
        // Handlers are added while the worker may be completing. Adding the result of OnMainThread
        // counts a call only on the main thread, so equal totals rule out both lost handlers and
        // calls on the worker.
        RemoteConfig::Update({this, [&] { called += OnMainThread(); }});
      }
    }
    // The worker must finish first; the steps then deliver what it handed to the main thread.
    service_worker().AwaitIdle();
    Step(2);
    ASSERT_EQ(called, added);
  }
}

TEST_F(RemoteStore, LoadsFromAWorkerThreadAndSurvivesAQuitAtAnyMoment) {
  services().threaded = true;
  for (int frames = 0; frames < 6; ++frames) {
    Launch();
    // Gives 0, 31, 2, 33, 4 and 35 frames, so the next launch interrupts the loading both right at
    // its beginning and around its middle or end.
    Step(frames % 2 * 30 + frames);
  }
  Launch();
  bool loaded_on_main_thread = false;
  FBRController::OnRemoteLoadingDone() += {this, [&] { loaded_on_main_thread = OnMainThread(); }};
  EXPECT_TRUE(RunUntil([&] {
    // Waiting for the worker in each round keeps the outcome independent of how fast its thread
    // runs.
    service_worker().AwaitIdle();
    return loaded_on_main_thread;
  }));
  EXPECT_EQ(FBRemoteConfig::GetValue(AppMetEnabled), 2);
}

}  // namespace
}  // namespace services_test
