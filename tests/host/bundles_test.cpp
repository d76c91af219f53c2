/*
 * Drives asset bundles from download to loaded asset, with a local HTTPS server and zip archives
 * built in memory. The download tests go through Fetch, which runs frames until a request is done,
 * and tell a cache hit from a transfer by the server's request count or by the text that comes
 * back. The archive tests skip the network and hand bytes straight to AssetBundle::FromMemory.
 * Where a load is meant to fail, the test also takes the logged message, and its count shows
 * whether the failure was reported once, twice or not at all.
 */
#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/graphics/sprite.h"
#include "platform/ports/bundle_cache.h"
#include "platform/ports/bundle_request.h"
#include "support/app_test.h"
#include "support/fixtures.h"
#include "support/https_server.h"

namespace {

using namespace platform;
using support::Reply;
using support::ToneWav;
using support::Zip;
using testing::ElementsAre;

const Hash128 kFirst = Hash128::FromVersion(1);
const Hash128 kSecond = Hash128::FromVersion(2);

class BundleFilesTest : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  // Returns only after running frames until the request is done, so callers can read its result
  // and bundle at once. If it never finishes, the expectation names the address and the unfinished
  // request is still returned.
  std::shared_ptr<BundleRequest> Fetch(const std::string& address, const Hash128& version = kFirst) {
    const auto request = BundleRequest::Start(address, version, 5);
    EXPECT_TRUE(RunUntil([&] { return request->done(); })) << address;
    return request;
  }

  /// The note in the bundle at `address`.
  std::string FetchNote(const std::string& address, const Hash128& version = kFirst) {
    // A failed request has no bundle and gives "no bundle". A bundle that does open must hold a
    // note, because the loaded text is dereferenced without a check.
    const auto bundle = Fetch(address, version)->bundle();
    return bundle ? *bundle->Load<std::string>("note") : "no bundle";
  }

  // The entry is note.txt while FetchNote loads "note": assets are asked for without their
  // extension.
  static std::string ZipNote(const std::string& text) { return Zip({{"note.txt", text}}); }
};

TEST_F(BundleFilesTest, DownloadsEachVersionOnce) {
  support::HttpsServer server(*this);
  const std::string url = server.Url("/1/owl?from=test");
  // The first request gets the old archive and later ones the new, so the text shows which
  // download a bundle came from.
  server.ServeOnce("/1/owl", Reply::Ok(ZipNote("old")));
  server.Serve("/1/owl", Reply::Ok(ZipNote("new")));
  EXPECT_EQ(FetchNote(url), "old");

  // The relaunch proves that the cached copy outlives the app that downloaded it.
  Launch();
  EXPECT_EQ(FetchNote(url), "old");
  EXPECT_EQ(Fetch(url)->progress(), 1);
  // Three fetches of the first version, one of them before the relaunch, have cost a single
  // request.
  EXPECT_EQ(server.requests(), 1);
  // The version is part of the cache key: the same address with another version goes back to the
  // server.
  EXPECT_EQ(FetchNote(url, kSecond), "new");

  // The cache files a bundle under the last part of its path, without folders, host or query. So
  // "owl", the mirror's address and /1/owl?from=test all mean the same entry.
  BundleCache::ClearOtherVersions("owl", kSecond);
  EXPECT_FALSE(BundleCache::IsCached(url, kFirst));
  EXPECT_TRUE(BundleCache::IsCached("https://mirror.example.com/owl", kSecond));
  BundleCache::ClearAllVersions(url);
  EXPECT_FALSE(BundleCache::IsCached(url, kSecond));
}

TEST_F(BundleFilesTest, OnlyAWholeArchiveEntersTheCache) {
  support::HttpsServer server(*this);
  const std::string archive = ZipNote("hello");
  const struct {
    Reply reply;
    HttpResult result;
    bool cut_short = false;
  } cases[] = {
      {Reply::Status(404, archive), HttpResult::ProtocolError},
      {Reply::CutShort(archive), HttpResult::ConnectionError, true},
      {Reply::Stall(archive), HttpResult::ConnectionError},
      {Reply::Ok("<html>Please sign in</html>"), HttpResult::Success},
      {Reply::Ok(""), HttpResult::Success},
      {Reply::Ok(ReplaceAll(archive, "PK\3\4", "PK\3\5").substr(1)), HttpResult::Success},
  };
  // The result speaks of the transfer alone: the last three replies arrive whole and count as
  // Success, yet their bodies are no archive, so they give no bundle either.
  for (const auto& [reply, result, cut_short] : cases) {
    server.Serve("/owl", reply);
    const auto request = Fetch(server.Url("/owl"));
    EXPECT_EQ(request->result(), result) << request->error();
    EXPECT_EQ(request->cut_short(), cut_short) << request->error();
    // The status arrives ahead of the body, so even a reply that breaks off or stalls keeps its
    // code.
    EXPECT_EQ(request->response_code(), reply.code);
    EXPECT_FALSE(request->bundle());
    // All cases share one address and version. A body that slipped into the cache would be served
    // to the next case in place of its own reply.
    EXPECT_FALSE(BundleCache::IsCached("owl", kFirst));
  }
}

TEST_F(BundleFilesTest, FetchesADamagedCachedFileAgain) {
  support::HttpsServer server(*this);
  server.Serve("/owl", Reply::Ok(ZipNote("hello")));
  Fetch(server.Url("/owl"));
  // Cached files lie at bundles/<name>/<version> inside the cache folder.
  const std::string file = facts().cache_folder + "/bundles/owl/" + kFirst.ToString();
  ASSERT_TRUE(Files::Exists(file));
  Files::Write(file, "rubbish");

  // The first fetch finds the rubbish and downloads again, and the second reads the repaired copy.
  // With the download that filled the cache that makes two requests, not three.
  EXPECT_EQ(FetchNote(server.Url("/owl")), "hello");
  EXPECT_EQ(FetchNote(server.Url("/owl")), "hello");
  EXPECT_EQ(server.requests(), 2);
}

TEST_F(BundleFilesTest, NoNameLeavesItsFolder) {
  Ship("streaming/owl", ZipNote("inside"));
  Ship("secret", ZipNote("outside"));
  // A path inside the streaming folder is opened from disk. The two after it point at a file that
  // does exist, once by climbing out with ".." and once directly, and both must be refused.
  EXPECT_EQ(FetchNote(facts().streaming_folder() + "/owl"), "inside");
  EXPECT_EQ(FetchNote(facts().streaming_folder() + "/../secret"), "no bundle");
  EXPECT_EQ(FetchNote(facts().shipped_folder + "/secret"), "no bundle");

  BundleCache::Admit("owl", kFirst, ZipNote("kept"));
  // The last part of each address is empty, "." or "..". Used as a folder name it would mean the
  // bundles folder or its parent, and clearing it would take "owl" along.
  for (const char* address : {"..", ".", "", "https://example.com/a/..", "https://example.com/"}) {
    BundleCache::Admit(address, kSecond, ZipNote("stray"));
    BundleCache::ClearOtherVersions(address, kSecond);
    BundleCache::ClearAllVersions(address);
  }
  EXPECT_THAT(Files::List(facts().cache_folder), ElementsAre("bundles"));
  EXPECT_THAT(Files::List(facts().cache_folder + "/bundles"), ElementsAre("owl"));
}

TEST_F(BundleFilesTest, RefusesAnArchiveThatLiesAboutAFile) {
  // Offsets within a ZIP central directory entry, counted from its PK\1\2 signature: the CRC-32 is
  // at 16 and the uncompressed size at 24.
  constexpr int kChecksumOffset = 16;
  constexpr int kSizeOffset = 24;
  const std::string honest = ZipNote(std::string(1000, 'a'));
  ASSERT_TRUE(AssetBundle::FromMemory("owl", honest));

  // The last claims 200 MB, which must not be taken before the bytes are there.
  const std::pair<int, std::string_view> lies[] = {{kChecksumOffset, "lies"},
                                                   {kSizeOffset, {"\1\0\0\0", 4}},
                                                   {kSizeOffset, "\xf0\xff\xff\xff"},
                                                   {kSizeOffset, {"\0\0\x80\x0c", 4}}};
  // Read after the honest archive was opened and before the forged ones, so that only their cost
  // shows in the difference.
  const long peak = support::PeakMemoryKb();
  // Sizes are little-endian. Against a true size of 1000 the entries claim 1, then 0xfffffff0,
  // then 0x0c800000, which is 209715200 bytes.
  for (const auto& [offset, bytes] : lies) {
    std::string forged = honest;
    // Replaces four bytes with four, so the other offsets in the archive stay right and the lie is
    // the only thing wrong.
    forged.replace(forged.find("PK\1\2") + offset, bytes.size(), bytes);
    EXPECT_FALSE(AssetBundle::FromMemory("owl", forged)) << offset;
  }
  // 50 << 10 kilobytes is 50 MB, far under the 200 MB claimed.
  EXPECT_LT(support::PeakMemoryKb() - peak, 50 << 10);
}

TEST_F(BundleFilesTest, ManifestKeepsItsOrderDropsMalformedEntriesAndIsReadOnce) {
  // Each H becomes 32 hex digits, eight for each of the four words of a hash. The entry "bad" has
  // only two digits, and "../out" is refused for its name.
  const std::string json =
      ReplaceAll(R"({"bundles": {"zebra": "H", "../out": "H", "ant": "H", "bad": "12"}})", "H",
                 "0123456789abcdef00000000ffffffff");
  // Valid JSON padded with spaces past the limit, so size is the only ground for refusing it.
  const std::string huge = R"({"bundles": {}})" + std::string(BundleManifest::kMaxBytes, ' ');
  const auto bundle = AssetBundle::FromMemory(
      "all", Zip({{"Manifest.json", json}, {"other.json", "[]"}, {"huge.json", huge}}));

  // Names match whatever their case: the archive holds Manifest.json.
  const auto manifest = bundle->Load<BundleManifest>("manifest");
  EXPECT_THAT(manifest->bundle_names(), ElementsAre("zebra", "ant"));
  EXPECT_THAT(manifest->HashOf("ant").words, ElementsAre(0x01234567, 0x89abcdef, 0, 0xffffffff));
  // A dropped entry gives the zero hash, not an error.
  EXPECT_TRUE(manifest->HashOf("bad").zero());
  EXPECT_FALSE(bundle->Load<BundleManifest>("other"));
  EXPECT_EQ(TakeLogged("is not a manifest"), 1);
  // The second load returns the same object, and the failure of "other" is remembered too, so it
  // is not logged again.
  EXPECT_EQ(bundle->Load<BundleManifest>("manifest"), manifest);
  EXPECT_FALSE(bundle->Load<BundleManifest>("other"));
  EXPECT_EQ(TakeLogged("is not a manifest"), 0);
  EXPECT_FALSE(bundle->Load<BundleManifest>("huge"));
  EXPECT_EQ(TakeLogged("Refused huge.json in the bundle all"), 1);
}

TEST_F(BundleFilesTest, TemplatesOutliveTheirBundleUnlessUnloadedWithIt) {
  // The loader runs when a template is loaded and returns the function that later fills each
  // instance's root. An exception here makes the load return null and logs its message.
  AssetBundle::RegisterTemplateLoader(".toy", [](const AssetBundle& bundle, const std::string& file) {
    const std::string child = *bundle.FindFile(file);
    if (child.empty()) throw std::runtime_error("An empty toy");
    // Captures the text by value, since the template may be instantiated after the bundle has been
    // unloaded.
    return [child](Node& root) { root.AddChild(child); };
  });
  const std::string archive = Zip({{"Kite.toy", "tail"}, {"broken.toy", ""}});

  auto bundle = AssetBundle::FromMemory("toys", archive);
  const auto kept = bundle->Load<Template>("kite");
  EXPECT_EQ(bundle->Load<Template>("KITE"), kept);
  EXPECT_FALSE(bundle->Load<Template>("broken"));
  EXPECT_EQ(TakeLogged("An empty toy"), 1);
  // Unload(false) leaves loaded templates alone, but the bundle itself gives out nothing more, not
  // even one it had loaded before.
  bundle->Unload(false);
  EXPECT_FALSE(bundle->Load<Template>("kite"));

  bundle = AssetBundle::FromMemory("toys", archive);
  const auto dropped = bundle->Load<Template>("kite");
  // Unload(true) destroys the templates as well, so the handle held here turns null.
  bundle->Unload(true);
  EXPECT_FALSE(dropped);
  // The template from the first bundle still works, and its instance takes the name as spelled in
  // the file, not as asked for.
  EXPECT_EQ(kept->Instantiate().name(), "Kite");
}

TEST_F(BundleFilesTest, LoadsSprites) {
  const std::string png = RenderTexture({4, 3}).ReadPixels().EncodePng();
  // Twenty bytes of a PNG cover the signature and the header up to the width, so the torn file
  // begins like a picture.
  const auto bundle =
      AssetBundle::FromMemory("art", Zip({{"flag.png", png}, {"torn.png", png.substr(0, 20)}}));
  EXPECT_EQ(bundle->Load<Sprite>("flag")->size(), Vec2(4, 3));
  EXPECT_FALSE(bundle->Load<Sprite>("torn"));
  EXPECT_EQ(TakeLogged("is not a picture"), 1);
}

TEST_F(BundleFilesTest, ReadsClipsOverSeveralFrames) {
  ArchiveFiles files{{"note.txt", "hello"}};
  // Numbers from 10 to 29 all have two digits, so sorting by name is also sorting by number and
  // Line10 comes first.
  for (int i = 10; i < 30; ++i) files[fmt::format("voice/Line{}.wav", i)] = ToneWav(0.01f);
  const auto bundle = AssetBundle::FromMemory("english", Zip(files));

  const auto operation = bundle->LoadAllClipsAsync();
  // Two frames must read some clips but not all twenty, or the work is not being spread.
  Step(2);
  EXPECT_FALSE(operation->done);
  EXPECT_GT(operation->progress, 0);
  ASSERT_TRUE(RunUntil([&] { return operation->done; }));
  ASSERT_EQ(operation->clips.size(), 20);
  EXPECT_EQ(operation->clips[0]->name, "Line10");
  // The blocking load gives the very same clips, in the same order.
  EXPECT_EQ(operation->clips, bundle->LoadAllClips());
}

}  // namespace
