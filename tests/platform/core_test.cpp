/*
 * Checks the base layer: actions and events bound to an owner's life, encoders and parsers, and
 * then, in a running app, preferences, logging, touches and links. The first half calls the code
 * directly; the tests on Platform go through the simulator. There Launch on a running app quits it
 * first, which saves what is pending, while Kill drops whatever no finished frame has saved. The
 * preference tests replace or damage files between launches and compare what the next launch reads
 * and logs. TakeLogged counts the matching lines and is used for zero as well as for one.
 */
#include <cstring>
#include <deque>
#include <limits>
#include <thread>

#include "platform/core/color.h"
#include "platform/core/encoding.h"
#include "platform/core/event.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"
#include "support/app_test.h"

namespace platform {
namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

TEST(Action, IsEqualByOwnerAndMethodAndDiesWithItsOwner) {
  auto counter = std::make_unique<Counter>();
  Counter other;
  // Equality needs both the same owner and the same method; the next three lines vary one at a
  // time.
  const Action<int> add = {counter.get(), &Counter::Add};
  EXPECT_EQ(add, (Action<int>{counter.get(), &Counter::Add}));
  EXPECT_NE(add, (Action<int>{counter.get(), &Counter::Subtract}));
  EXPECT_NE(add, (Action<int>{&other, &Counter::Add}));

  const Ref<Counter> ref = *counter;
  counter.reset();
  // Should the new object be taken for the old owner, the action would still look alive.
  const Counter heir;  // takes over the freed slot
  // With its owner dead, calling the action does nothing, whereas the Ref below throws.
  add(1);
  EXPECT_FALSE(add);
  EXPECT_THROW(ref->Add(1), MissingReference);
}

TEST(Event, SkipsAHandlerWhoseOwnerDiesDuringTheRaise) {
  auto victim = std::make_unique<Counter>();
  Counter survivor;
  Event<int> event;
  // The first handler destroys its own owner and clears the list while the raise is under way. The
  // second has the same owner and must be skipped. The third was attached when the raise began, so
  // it is called in spite of the clearing.
  event += {victim.get(), [&](int) {
              victim.reset();
              event.Clear();
            }};
  event += {victim.get(), &Counter::Add};
  event += {&survivor, &Counter::Add};
  event(5);
  EXPECT_EQ(survivor.total, 5);
}

struct Recorder : Object {
  Recorder(int id, std::vector<int>& calls) : id(id), calls(calls) {}
  void Call() { calls.push_back(id); }
  int id;
  std::vector<int>& calls;
};

// Long lists find their handlers otherwise than short ones, so both sizes are tried.
TEST(Event, DetachesTheLatestEqualHandlerAndKeepsTheOrderOfTheRest) {
  for (const int count : {4, 1000}) {
    std::vector<int> calls;
    // A deque keeps the addresses of its elements when it grows at the end; the handlers attached
    // so far point to them.
    std::deque<Recorder> recorders;
    Event<> event;
    for (int id = 0; id < count; ++id) event += {&recorders.emplace_back(id, calls), &Recorder::Call};
    event += {&recorders[0], &Recorder::Call};
    // Recorder 0 is now attached twice, first and last. Removing the latest one leaves it at the
    // front, which the expected order shows: for four recorders the calls are 0, 3, 2.
    event -= {&recorders[0], &Recorder::Call};
    event -= {&recorders[1], &Recorder::Call};
    for (int id = 2; id < count; id += 2) event -= {&recorders[id], &Recorder::Call};
    // Attached again, a handler goes to the end and does not regain its old place.
    event += {&recorders[2], &Recorder::Call};

    std::vector<int> expected = {0};
    for (int id = 3; id < count; id += 2) expected.push_back(id);
    expected.push_back(2);
    event();
    EXPECT_EQ(calls, expected) << count;

    // A raise calls everyone who was attached when it began, even those detached meanwhile.
    calls.clear();
    // This handler shares its owner with recorder 0 but not its method, so the loop does not
    // detach it. It runs again in the second raise, where it finds nothing left to remove.
    // Detaching what is not attached, such as recorder 1, has no effect.
    event += {&recorders[0], [&] {
                for (Recorder& recorder : recorders) event -= {&recorder, &Recorder::Call};
              }};
    event();
    EXPECT_EQ(calls, expected) << count;
    calls.clear();
    event();
    EXPECT_TRUE(calls.empty()) << count;
  }
}

TEST(Encoding, MatchesKnownAnswers) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // 56 bytes are the shortest input whose padding and 8-byte length no longer fit into one 64-byte
  // block, so a second block is hashed.
  EXPECT_EQ(Md5Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfe\xfd", "//79"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  EXPECT_FALSE(FromBase64("Z!=="));
}

TEST(Parsing, RefusesWhatIsMalformed) {
  EXPECT_EQ(Color::Parse("#f00"), Color::Hex(0xFF0000));
  EXPECT_FALSE(Color::Parse("#12345g"));
  // Ticks are units of 100 ns counted from the start of year 1; the last eight digits hold the one
  // second, 10^7 ticks, after 1970 began.
  EXPECT_EQ(DateTime::Parse("1970-01-01 00:00:01")->ticks(), 621'355'968'010'000'000);
  EXPECT_FALSE(DateTime::Parse("2026-04-31 10:00:00"));
  // The brackets match, so only the depth is wrong. A parser that calls itself for each level
  // could run out of stack here.
  EXPECT_FALSE(ParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
  // Even a name that only leads back to the folder itself, as the last one does, is refused.
  for (const char* name : {"../x", "a/../../x", "/etc/x", "", "a/.."})
    EXPECT_FALSE(Files::Inside("/d", name)) << name;
  EXPECT_EQ(Files::Inside("/d", "a/./b"), "/d/a/b");
}

TEST(Json, CapsTheDepthAndReadsAHugeListInOnePass) {
  const auto nested = [](int depth) { return std::string(depth, '[') + "0" + std::string(depth, ']'); };
  // 64 levels are the most that are accepted, and one more is refused.
  EXPECT_TRUE(ParseJson(nested(64)));
  EXPECT_FALSE(ParseJson(nested(65)));

  // Looking through the list again at the end of each object would take some 5 * 10^11 steps here, far
  // beyond the test's time limit; a single pass takes a moment.
  constexpr std::size_t kObjects = 1'000'000;
  std::string many = "[{}";
  for (std::size_t n = 1; n < kObjects; ++n) many += ",{}";
  many += "]";
  const std::optional<Json> json = ParseJson(many);
  ASSERT_TRUE(json);
  EXPECT_EQ(json->size(), kObjects);
}

TEST(Json, ReadsAHugeObjectInOnePassKeepingItsOrder) {
  // Comparing each key with every one before it would make some 2 * 10^8 comparisons here.
  constexpr int kMembers = 20'000;
  std::string many = R"({"k0":0)";
  for (int n = 1; n < kMembers; ++n) many += fmt::format(R"(,"k{}":{})", n, n);
  // Both keys have appeared before. They take the new value but keep their first place, so the
  // size stays at kMembers and the walk below still meets the keys in counting order.
  many += R"(,"k7":"again","k12345":"again"})";
  JsonParseCost cost;
  const std::optional<Json> json = ParseJson(many, cost);
  ASSERT_TRUE(json);
  // The bound is 200,000 comparisons, ten for each member, and it grows in proportion to the list.
  EXPECT_LE(cost.key_comparisons, 10 * kMembers);

  ASSERT_EQ(json->size(), kMembers);
  int n = 0;
  for (const auto& [key, value] : json->items()) {
    ASSERT_EQ(key, fmt::format("k{}", n));
    if (n == 7 || n == 12345) {
      EXPECT_EQ(value, "again");
    } else {
      EXPECT_EQ(value, n);
    }
    ++n;
  }
  EXPECT_EQ(ParseJson(R"({"a":1,"b":2,"a":{"c":3}})")->dump(), R"({"a":{"c":3},"b":2})");
}

using Platform = support::AppTest;

TEST_F(Platform, KeepsWhatFinishedFramesWroteOverAKill) {
  Launch();
  Preferences::SetInt("int", 7);
  Preferences::SetFloat("float", 2);
  // The apostrophe in the key and the zero byte in the value must both survive; the length is
  // given because the literal would otherwise end at the zero.
  Preferences::SetString("it's", std::string("a\0b", 3));
  Preferences::SetInt("deleted", 1);
  Step();
  Preferences::DeleteKey("deleted");
  Step();
  Preferences::SetInt("unfinished", 1);
  // No step has followed the last write, so it is lost, while the deletion was saved by the step
  // before it.
  Kill();

  Launch();
  EXPECT_EQ(Preferences::GetInt("int"), 7);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  EXPECT_EQ(Preferences::GetString("it's"), std::string("a\0b", 3));
  EXPECT_FALSE(Preferences::HasKey("deleted"));
  EXPECT_FALSE(Preferences::HasKey("unfinished"));
}

TEST_F(Platform, MovesDamagedPreferencesAsideAndStartsAfresh) {
  const std::string rubbish(5000, 'x');
  Files::Write(folder() + "/preferences.db", rubbish);
  Launch();
  Preferences::SetInt("new", 1);
  // The first launch set the rubbish aside; this one must find a sound store, so the log has one
  // line for both launches.
  Launch();
  EXPECT_EQ(Preferences::GetInt("new"), 1);
  EXPECT_EQ(Files::Read(folder() + "/preferences.db.damaged"), rubbish);
  EXPECT_EQ(TakeLogged("damaged"), 1);
}

/// A store shaped like a player's after 25 pictures: the short entries of the first launch, then for each
/// picture in turn its painting (two to nine pages long), its state and its report.
std::map<std::string, std::string> SaveAPlayersStore(host::Simulator& phone) {
  std::map<std::string, std::string> saved;
  const auto save = [&saved](const std::string& key, std::string value) {
    // The store gets the value first, as the next line moves it away.
    Preferences::SetString(key, value);
    saved[key] = std::move(value);
  };
  for (const char* key : {"MainManifestCacheVersion", "MainManifestLastTime", "NofId", "session_count",
                          "AppMetOptions", "CurrentLanguage", "MainAnalytics", "UID", "Bombs", "Brushes",
                          "Buckets", "Tooltips", "Tutorial_State", "Challenge", "CurrentDay",
                          "TotalDayInGame", "CountInitLevel", "LastActiveNetworkBanner"})
    save(key, fmt::format("{} of {}", std::strlen(key) * 37, key));
  for (int n = 0; n < 25; ++n) {
    // The step comes before the picture's entries are set, so it saves those of the picture
    // before, and the first one saves the short entries.
    phone.Step();
    // The remainder is taken before the sum, so sizes run from 5,000 to below 16,000: picture 12
    // gets 5,000 + 964. Pictures 5 and 17 get the long ones.
    const std::size_t bytes = n % 12 == 5 ? 33'000 : 5'000 + n * 997 % 11'000;
    // Each painting has a letter and a number of its own, so one that was returned under another's
    // key would count as changed.
    save(fmt::format("{}Dorla", n), fmt::format("{}:", n) + std::string(bytes, static_cast<char>('a' + n)));
    save(fmt::format("Dorla{}State", n), "1");
    save(fmt::format("{}Dorla_Analytic", n), std::string(150, static_cast<char>('A' + n)));
  }
  return saved;
}

/// How many of the saved entries there are, how many of them differ from what was saved, and how many are
/// paintings.
struct Kept {
  int all = 0;
  int changed = 0;
  int paintings = 0;
};

Kept CountKept(const std::map<std::string, std::string>& saved) {
  Kept kept;
  for (const auto& [key, value] : saved) {
    // A missing entry is left out of all three counts, so a loss is not also reported as a change.
    if (!Preferences::HasKey(key)) continue;
    ++kept.all;
    kept.changed += Preferences::GetString(key) != value;
    // The keys of states and reports end differently, so this matches paintings only.
    kept.paintings += key.ends_with("Dorla");
  }
  return kept;
}

TEST_F(Platform, KeepsWhatCanStillBeReadOfDamagedPreferences) {
  constexpr std::size_t kPageBytes = 4096;
  constexpr std::size_t kHeaderBytes = 100;
  // The rows of at most 24 entries of this store begin on one page (the short ones of the first launch share
  // one), and those of at most 3 paintings.
  constexpr int kMostOnAPage = 24;
  constexpr int kMostPaintingsOnAPage = 3;
  const std::string path = folder() + "/preferences.db";
  Launch();
  const auto saved = SaveAPlayersStore(*this);
  Launch();  // the quit leaves no journal behind
  const std::string intact = Files::Read(path).value();
  const int all = static_cast<int>(saved.size());
  const int paintings = 25;

  struct Case {
    std::string name;
    std::string bytes;
    // The limits say how much a case may lose. Left at zero, as for the damaged header, they
    // demand that everything is kept.
    int most_lost = 0;
    int most_paintings_lost = 0;
    bool all_found = true;  // every key can still be found, so each one is either kept or counted as lost
  };
  const auto damaged = [&intact](std::size_t at) {
    std::string bytes = intact;
    // Twelve bytes are overwritten in place, so the length and the position of everything else
    // stay the same.
    bytes.replace(at, 12, 12, '\xff');
    return bytes;
  };
  std::vector<Case> cases = {
      {"the header damaged", damaged(16)},
      {"cut short", intact.substr(0, intact.size() / 2 + 1000), all / 2 + kMostOnAPage,
       paintings / 2 + kMostPaintingsOnAPage, false},
      {"empty, as a new install leaves it", "", all, paintings},
  };
  for (std::size_t page = 0; page < intact.size() / kPageBytes; ++page) {
    cases.push_back({fmt::format("page {} damaged", page + 1), damaged(page * kPageBytes), kMostOnAPage,
                     kMostPaintingsOnAPage});
  }
  // The list of tables on the first page leads to all of them: where it is lost, nothing else is.
  const std::size_t table_row = intact.find("tablepreferencespreferences");
  // This also fails when the text is not found, as npos is larger than a page.
  ASSERT_LT(table_row, kPageBytes);
  cases.push_back({"the list of tables damaged", damaged(kHeaderBytes)});
  cases.push_back({"the table's row in that list damaged", damaged(table_row - 6)});  // from its header on
  for (const auto& [name, bytes, most_lost, most_paintings_lost, all_found] : cases) {
    SCOPED_TRACE(name);
    Files::Write(path, bytes);
    Launch();
    const Kept kept = CountKept(saved);
    EXPECT_GE(kept.all, all - most_lost);
    EXPECT_GE(kept.paintings, paintings - most_paintings_lost);
    EXPECT_LE(kept.changed, 1) << "only where the damage fell within a value";
    // An empty file counts as a new store rather than a damaged one, so nothing is logged or set
    // aside.
    if (bytes.empty()) {
      EXPECT_EQ(kept.all, 0);
      EXPECT_EQ(TakeLogged("damaged"), 0);
    } else {
      // Where not all keys can be found, the text ends before the second number, so any number
      // matches.
      const std::string counts = fmt::format("entries kept {}, found but lost {}", kept.all,
                                             all_found ? std::to_string(all - kept.all) : "");
      EXPECT_EQ(TakeLogged(counts), 1);
      EXPECT_EQ(Files::Read(path + ".damaged"), bytes);
      // The next case must not find the copy of this one.
      Files::Remove(path + ".damaged");
    }
    // The second launch reads what the first one rescued, and must neither lose more nor report
    // damage again.
    Launch();
    const Kept again = CountKept(saved);
    EXPECT_EQ(again.all, kept.all) << "the new store holds them";
    EXPECT_EQ(again.changed, kept.changed);
    EXPECT_EQ(TakeLogged("damaged"), 0);
  }

  // Shorter than a page, it has nothing in which entries could be looked for, and counts none as lost.
  Files::Write(path, intact.substr(0, kPageBytes - 1));
  Launch();
  EXPECT_EQ(CountKept(saved).all, 0);
  EXPECT_EQ(TakeLogged("not one entry could be looked for in them"), 1);
}

TEST_F(Platform, LeavesADamagedStoreInPlaceUntilWhatWasReadFromItIsSaved) {
  const std::string path = folder() + "/preferences.db";
  Launch();
  Preferences::SetString("1Dorla", "painted");
  Launch();  // the quit leaves no journal behind
  std::string damaged = Files::Read(path).value();
  damaged.replace(16, 12, 12, '\xff');
  Files::Write(path, damaged);
  // A folder now has the name that the new store would take. The entries can still be read from
  // the damaged file, but not yet saved elsewhere.
  Files::Write(path + ".fresh/in the way", "");  // the fresh store cannot be made, as on a full disk

  Launch();
  EXPECT_EQ(Preferences::GetString("1Dorla"), "painted");
  EXPECT_EQ(TakeLogged("The damaged file stays where it is"), 1);
  Preferences::SetInt("new", 1);
  Step();
  Launch();
  EXPECT_EQ(Preferences::GetString("1Dorla"), "painted");
  EXPECT_EQ(TakeLogged("The damaged file stays where it is"), 1);
  // Until the rescue is saved, the damaged file is the only copy on the disk, so two launches and
  // a write must leave it byte for byte as it was.
  EXPECT_EQ(Files::Read(path), damaged);
  EXPECT_FALSE(Files::Exists(path + ".damaged"));

  Files::Remove(path + ".fresh");
  Preferences::SetInt("new", 2);
  // With the folder gone, the next step's save goes through without a relaunch. Only then may the
  // old file be moved aside.
  Step();
  EXPECT_EQ(TakeLogged("saved at last"), 1);
  Launch();
  EXPECT_EQ(Preferences::GetString("1Dorla"), "painted");
  EXPECT_EQ(Preferences::GetInt("new"), 2);
  EXPECT_EQ(Files::Read(path + ".damaged"), damaged);
  EXPECT_EQ(TakeLogged("damaged"), 0);
}

TEST_F(Platform, PlaysOnWhileTheDiskFailsAndCatchesUpAfterwards) {
  // A folder takes the place of the store, so it can be neither read nor written.
  Files::Write(folder() + "/preferences.db/in the way", "");
  Launch();
  for (const char* key : {"a", "b"}) {
    Preferences::SetInt(key, 1);
    Step();
  }
  EXPECT_EQ(TakeLogged("cannot be read"), 1);
  // Two frames have tried to save, but the failure is logged once.
  EXPECT_EQ(TakeLogged("cannot be written"), 1);

  Files::Remove(folder() + "/preferences.db");
  // The quit within this launch saves what was held in memory while the disk failed, so the value
  // set then is there again.
  Launch();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(Platform, ReadsWhatWasSavedFromADiskThatTakesNoJournal) {
  Launch();
  Preferences::SetInt("parts", 12);
  Launch();  // the quit leaves no journal behind
  // A folder has the journal's name, so the store can be opened for reading alone. The 13 set
  // below stays in memory until the quit that follows the folder's removal saves it.
  Files::Write(folder() + "/preferences.db-wal/in the way", "");
  Launch();
  EXPECT_EQ(Preferences::GetInt("parts"), 12);
  Preferences::SetInt("parts", 13);
  Step();
  EXPECT_EQ(TakeLogged("can only be read"), 1);
  EXPECT_EQ(TakeLogged("cannot be written"), 0) << "one line is enough";

  Files::Remove(folder() + "/preferences.db-wal");
  Launch();
  EXPECT_EQ(Preferences::GetInt("parts"), 13);
}

TEST_F(Platform, DeliversTheLogOfAnotherThreadOnTheMainThread) {
  Launch();
  std::thread writer([] { Log::Info("from afar"); });
  // The line has surely been written once the thread is joined, so the zero below shows that it
  // waits for the next frame.
  writer.join();
  EXPECT_EQ(TakeLogged("from afar"), 0);
  Step();
  EXPECT_EQ(TakeLogged("from afar"), 1);
}

TEST_F(Platform, ACountReadsNoLowerThanZeroAndStopsAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    int stored;
    int added;
    int total;
  } counts[] = {
      {-5, 0, 0}, {std::numeric_limits<int>::min(), 3, 3}, {kMost, 1, kMost}, {kMost - 1, 10, kMost}};
  Launch();
  for (const auto& count : counts) {
    Preferences::SetInt("count", count.stored);
    Preferences::AddToCount("count", count.added);
    EXPECT_EQ(Preferences::GetCount("count"), count.total) << count.stored << " + " << count.added;
  }
}

TEST_F(Platform, SpreadsAPressAndItsReleaseOverTwoFrames) {
  Launch();
  Input::FeedTouch(3, TouchPhase::Began, {10, 20});
  Input::FeedTouch(3, TouchPhase::Ended, {11, 20});
  // Both touches were fed before this frame, which shows the press alone. The release and its
  // position come with the second frame, and the finger is gone in the third.
  Step();
  EXPECT_TRUE(Input::pointer_pressed());
  Step();
  EXPECT_TRUE(Input::pointer_released());
  EXPECT_EQ(Input::pointer_position(), Vec2(11, 20));
  Step();
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(Platform, OpensOnlyWebAndStoreLinks) {
  Launch();
  for (const char* url : {"file:///etc/passwd", "-x", "https://example.com/a", "market://b"})
    Device::OpenLink(url);
  // The other two are dropped without an error, and the links that pass keep their order.
  EXPECT_EQ(device().opened_links, (std::vector<std::string>{"https://example.com/a", "market://b"}));
}

}  // namespace
}  // namespace platform
