// Damaged copies of what the game ships, cut short or with bytes changed, go through the loaders that the
// game uses. Each must load or be refused with a message, and none may crash, hang or run away with memory.
// TINTARO_DAMAGED_COPIES sets how many copies of each file are tried.

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "bundles/main_manifest.h"
#include "framework/localization/localization_text.h"
#include "game_support/game_test.h"
#include "host/storage/folders.h"
#include "platform/core/files.h"
#include "platform/ports/archive.h"
#include "platform/ports/asset_bundle.h"
#include "platform/ports/preferences.h"
#include "support/fixtures.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

// This applies only when the variable is not set at all; text that atoi cannot read as a number
// gives 0 copies, and then only the whole file is loaded.
constexpr int kDefaultCopies = 60;
// A fixed seed makes the same run of damage each time, so a failing copy can be met again by its
// number.
constexpr std::uint64_t kSeed = 20261229;
/// Of real time under the sanitizers, for one copy.
constexpr double kSlowestSeconds = 5;
// 512 MiB, for all the copies of one file together and not for each.
constexpr long kMostGrowthKb = 512 * 1024;

int Copies() {
  const char* count = std::getenv("TINTARO_DAMAGED_COPIES");
  return count ? std::atoi(count) : kDefaultCopies;
}

std::string Shipped(const std::string& file) {
  const auto bytes = Files::Read(host::ShippedFolder() + "/" + file);
  if (!bytes) throw std::runtime_error("The bake made no " + file);
  return *bytes;
}

/// What the loader made of a copy: accepted, or refused with the reason that it gave.
struct Verdict {
  // A verdict left as it starts is a refusal without a reason. Try then looks for the reason in
  // the log, and fails the copy if there is none there either.
  bool accepted = false;
  std::string reason;
};

class DamagedFilesTest : public support::GameTest {
 protected:
  void SetUp() override { LaunchToMenu(); }  // for the picture loader, and the ports

  /// A copy cut short, with a few bits flipped or bytes changed, or cut short and changed.
  std::string Damage(std::string bytes) {
    // 0 only cuts, 1 flips bits, 2 overwrites bytes, 3 cuts and then overwrites bytes.
    const int how = std::uniform_int_distribution(0, 3)(random_);
    // The new length is from 0 to size - 1, so a cut loses at least one byte and may leave
    // nothing.
    if ((how == 0 || how == 3) && !bytes.empty()) bytes.resize(Below(bytes.size()));
    // The check for an empty string is repeated here because the cut above may have left no byte
    // to change.
    for (int changes = how == 0 ? 0 : std::uniform_int_distribution(1, 4)(random_);
         changes > 0 && !bytes.empty(); --changes) {
      char& byte = bytes[Below(bytes.size())];
      if (how == 1) {
        // Bits 0 to 6 only: the top bit stays, so ASCII text stays ASCII and the damage gets past
        // a check of the encoding. Flipping bit 1 of '{' (0x7B) gives 'y' (0x79).
        byte = static_cast<char>(byte ^ (1 << std::uniform_int_distribution(0, 6)(random_)));
      } else {
        // The drawn value may be the one already there, so a copy can equal the original. That is
        // one reason why an accepted copy is no failure.
        byte = static_cast<char>(std::uniform_int_distribution(0, 255)(random_));
      }
    }
    return bytes;
  }

  /// Damages `original` again and again, and loads each copy with `load`.
  void Try(const std::string& what, const std::string& original,
           const std::function<Verdict(const std::string&)>& load) {
    log().clear();
    // The whole file goes first, since a loader that refused everything would otherwise pass. The
    // assertion leaves only this method; the calling test goes on to its next file.
    const Verdict intact = load(original);
    ASSERT_TRUE(intact.accepted) << what << " is refused when whole: " << intact.reason;
    // The exchange empties the log while its entries are read. A whole file may not even cause a
    // warning.
    for (const LogEntry& entry : std::exchange(log(), {})) {
      if (entry.type >= LogType::Warning) ADD_FAILURE() << what << " whole: " << entry.message;
    }
    int accepted = 0;
    double slowest = 0;
    // Taken after the whole file was loaded, so what one normal load needs is not counted as
    // growth.
    const long peak = support::PeakMemoryKb();
    for (int copy = 0; copy < Copies(); ++copy) {
      const std::string damaged = Damage(original);
      log().clear();
      // Only the load is timed, not the making of the copy.
      const auto start = Clock::now();
      Verdict verdict = load(damaged);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      slowest = std::max(slowest, seconds);
      // A reason may also be what the loader logged.
      for (const LogEntry& entry : log()) {
        // A reason given by the loader itself wins; otherwise the first warning or error logged
        // during this load becomes the reason, and later ones are passed over.
        if (entry.type >= LogType::Warning && verdict.reason.empty()) verdict.reason = entry.message;
      }
      log().clear();
      accepted += verdict.accepted;
      // Accepting a damaged copy is fine, as is refusing it; only a refusal with neither a reason
      // nor a logged warning fails.
      EXPECT_TRUE(verdict.accepted || !verdict.reason.empty())
          << what << ", copy " << copy << ": refused silently";
      EXPECT_LT(seconds, kSlowestSeconds) << what << ", copy " << copy;
    }
    const long growth = support::PeakMemoryKb() - peak;
    EXPECT_LT(growth, kMostGrowthKb) << what;
    fmt::print("{}: {} damaged copies, {} accepted, {} refused; slowest {:.3f} s, peak memory up {} kB\n",
               what, Copies(), accepted, Copies() - accepted, slowest, growth);
  }

  // `size` must be at least 1, since 0 - 1 would wrap round to the largest size_t. Below(10) gives
  // 0 to 9.
  std::size_t Below(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
  }

  // The framework makes a new fixture for each test, so the damage in one test does not depend on
  // which tests ran before it. Within a test, a second call of Try carries on the sequence.
  std::mt19937_64 random_{kSeed};
};

ArchiveFiles Unpacked(const std::string& archive) {
  auto files = GetPort<ArchivePort>().Unpack(archive);
  if (!files) throw std::runtime_error("A shipped bundle does not open");
  return *files;
}

// Returns the whole name, folders included, because the callers use it as a key into `files`.
std::string FileEndingIn(const ArchiveFiles& files, std::string_view ending) {
  for (const auto& [name, bytes] : files) {
    if (name.ends_with(ending)) return name;
  }
  throw std::runtime_error(fmt::format("No {} file", ending));
}

/// Loads the picture of a bundle as the painting scene does, and builds it where nothing wakes.
Verdict BuildPicture(AssetBundle& bundle, const std::string& picture) {
  // The empty verdict leaves it to the log to say why the template was not made.
  const Ref<const Template> made = bundle.Load<Template>(picture);
  if (!made) return {};
  Node& holder = Node::Create("Holder");
  holder.SetActive(false);
  made->Instantiate(holder);
  // Without this, each copy that loads would leave its nodes in the scene for the rest of the
  // test.
  Destroy(holder);
  return {.accepted = true};
}

// Takes what lies between the last slash and the last dot: "a/b/dorla8.picture" gives "dorla8".
// Without a slash, npos + 1 wraps to 0, so the name is taken from its start.
std::string AssetName(const std::string& file) {
  return file.substr(file.rfind('/') + 1, file.rfind('.') - file.rfind('/') - 1);
}

TEST_F(DamagedFilesTest, PictureBundlesLoadOrAreRefused) {
  for (const std::string name : {"dorla8", "tutorial0"}) {
    const std::string picture =
        AssetName(FileEndingIn(Unpacked(Shipped("streaming/AndroidBundles/" + name)), ".picture"));
    // The name of the picture comes from the whole bundle, so a damaged copy is asked for the same
    // asset even if its own list of names has changed.
    Try("the bundle " + name, Shipped("streaming/AndroidBundles/" + name), [&](const std::string& copy) {
      const auto bundle = AssetBundle::FromMemory(name, copy);
      if (!bundle) return Verdict{.reason = "the archive does not open"};
      return BuildPicture(*bundle, picture);
    });
  }
}

// The damage is done to the record after unpacking, and the bundle is built straight from the
// files. So it reaches the reader of the record, where the archive might have refused it first.
TEST_F(DamagedFilesTest, APictureRecordLoadsOrIsRefused) {
  const std::string archive = Shipped("streaming/AndroidBundles/dorla8");
  const ArchiveFiles files = Unpacked(archive);
  const std::string record = FileEndingIn(files, ".picture");
  Try("the picture record " + record, files.at(record), [&](const std::string& copy) {
    // A fresh set of files for each copy keeps the damage from adding up.
    ArchiveFiles damaged = files;
    damaged[record] = copy;
    AssetBundle bundle("dorla8", std::move(damaged));
    return BuildPicture(bundle, AssetName(record));
  });
}

TEST_F(DamagedFilesTest, TheManifestLoadsOrIsRefused) {
  const std::string archive = Shipped("streaming/AndroidBundles/AndroidBundles");
  const auto load = [](const std::shared_ptr<AssetBundle>& bundle) {
    return Verdict{.accepted = Klemo::AssetBundles::LoadManifestBundle::ManifestIn(*bundle) != nullptr};
  };
  Try("the manifest's bundle", archive, [&](const std::string& copy) {
    const auto bundle = AssetBundle::FromMemory("AndroidBundles", copy);
    return bundle ? load(bundle) : Verdict{.reason = "the archive does not open"};
  });
  const ArchiveFiles files = Unpacked(archive);
  const std::string json = FileEndingIn(files, ".json");
  // As with the picture, first the packed archive is damaged and then the unpacked file, so that
  // both layers meet bad bytes.
  Try("the manifest", files.at(json), [&](const std::string& copy) {
    ArchiveFiles damaged = files;
    damaged[json] = copy;
    return load(std::make_shared<AssetBundle>("AndroidBundles", std::move(damaged)));
  });
}

TEST_F(DamagedFilesTest, TextTablesLoadOrAreRefused) {
  using Klemo::Localization::LocalizationText;
  for (const std::string language : {"english", "russian"}) {
    Try("the text table of " + language, Shipped("resources/LanguageText/Text" + language + ".json"),
        [&](const std::string& copy) {
          // This loader may refuse by throwing as well as by returning no table, and both count.
          // In the other tests an exception is not caught here and fails the test.
          try {
            const auto table = LocalizationText::TryParse(copy, Klemo::TextFormat::JsonSingleRoot, language);
            return Verdict{.accepted = table.has_value(), .reason = table ? "" : "no table"};
          } catch (const std::exception& refusal) {
            return Verdict{.reason = refusal.what()};
          }
        });
  }
}

TEST_F(DamagedFilesTest, ASavedPaintingLoadsOrIsRefused) {
  OpenPicture(kSmallPicture);
  PaintParts(3);
  // Gives the game time to save the painted parts before the record is read back.
  RunFor(1);
  const std::string key = Tintaro::JsonPartData::Key(kSmallPicture, NameOf(Klemo::Scenes::Dorla));
  const std::string saved = Preferences::GetString(key);
  ASSERT_FALSE(saved.empty());
  Try("a saved painting", saved, [&](const std::string& copy) {
    // The copy goes in under the painting's real key, so that it is read back through the
    // preferences as in the game.
    Preferences::SetString(key, copy);
    const auto record = Tintaro::JsonPartData::Load(key);
    if (!record) return Verdict{};
    record->Thumbnail();  // a damaged picture is only not shown
    return Verdict{.accepted = true};
  });
}

}  // namespace
