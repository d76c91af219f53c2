#include "playtest/kills.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "game/core/app_loader.h"
#include "game/painting/json_part_data.h"
#include "host/storage/folders.h"
#include "host/storage/sqlite_preferences.h"
#include "menu/gallery/menu_tutorial.h"
#include "platform/core/json.h"
#include "playtest/gallery.h"
#include "playtest/painter.h"

extern char** environ;

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Klemo::Scenes;
using Clock = std::chrono::steady_clock;
using Parts = std::set<std::string>;

// In seconds of real time.
constexpr int kLongestStartSeconds = 180;
constexpr double kLongestPainting = 3;

// The painter's reports, one a line: "<what> <record key> <part> <part>…".
constexpr std::string_view kOpened = "opened";
constexpr std::string_view kSaved = "saved";
/// Every picture is finished, and nothing is left to paint.
constexpr std::string_view kFinished = "finished";

void Report(std::string_view what, const std::string& key) {
  std::string line = fmt::format("{} {}", what, key);
  if (const auto record = Tintaro::JsonPartData::Load(key)) {
    for (const Tintaro::SaveInfo& part : record->names) line += " " + part.partName;
  }
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

bool IsFinished(int id, Scenes scene) {
  const auto record = Tintaro::JsonPartData::Load(Tintaro::JsonPartData::Key(id, NameOf(scene)));
  return record && record->isComplete;
}

/// The tile of the first picture that is not finished yet: the tutorial's while the gallery shows it, as on a
/// first run nothing else opens.
std::optional<std::pair<std::string, Scenes>> NextPicture() {
  if (Phone::Look("Tiles/Tutorial") && !IsFinished(Tintaro::MenuTutorial::kPicture, Scenes::Tutorial))
    return {{"Tutorial", Scenes::Tutorial}};
  for (const int id : GalleryPictures()) {
    if (!IsFinished(id, Scenes::Dorla)) return {{"Tile" + std::to_string(id), Scenes::Dorla}};
  }
  return std::nullopt;
}

/// A run of the painter in a process of its own, which is killed at some moment.
class Painting {
 public:
  Painting(const std::string& self, const Setup& setup, const std::string& errors) {
    int ends[2];
    if (pipe(ends) != 0) throw Failure("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const std::string screen = fmt::format("{}x{}", setup.screen.x, setup.screen.y);
    std::vector<std::string> words = {self,   "--data",     setup.data_folder, "--screen",
                                      screen, "--language", setup.language,    "paint-on"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failure = posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = ends[0];
    if (failure != 0) throw Failure("Cannot run " + self);
  }

  Painting(const Painting&) = delete;
  ~Painting() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
    close(output_);
  }

  /// The whole lines that the painter writes until `until`, or until it has written that it opened a
  /// picture or has finished them all, or has ended.
  std::vector<std::string> Read(Clock::time_point until) {
    std::vector<std::string> lines;
    while (!ended_ && (lines.empty() || !(lines.back().starts_with(kOpened) || lines.back() == kFinished))) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
      pollfd wait{.fd = output_, .events = POLLIN, .revents = 0};
      if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
      char bytes[4096];
      const ssize_t count = read(output_, bytes, sizeof bytes);
      if (count <= 0) {
        ended_ = true;
        break;
      }
      pending_.append(bytes, count);
      for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
        lines.push_back(pending_.substr(0, end));
      }
    }
    return lines;
  }

  bool ended() const { return ended_; }

  /// Kills it at once, and returns the lines that it had written whole by then. One that it was still
  /// writing is lost, as the frame whose save it told of may not have ended.
  std::vector<std::string> Kill() {
    kill(pid_, SIGKILL);
    const int status = Wait();
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Failure("The painter ended by itself");
    std::vector<std::string> lines;
    while (!ended_) {
      for (std::string& line : Read(Clock::now() + std::chrono::seconds(1))) lines.push_back(std::move(line));
    }
    return lines;
  }

 private:
  int Wait() {
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
  }

  pid_t pid_ = 0;
  int output_ = -1;
  std::string pending_;
  bool ended_ = false;
};

std::string Contents(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// What the parts of a record are, as the store on the disk holds them.
Parts StoredParts(const platform::PreferencesPort::Values& store, const std::string& key) {
  const auto value = store.find(key);
  const std::string* text = value == store.end() ? nullptr : std::get_if<std::string>(&value->second);
  const std::optional<Json> record = text ? ParseJson(*text) : std::nullopt;
  if (!record || !record->is_object() || !record->contains("names"))
    throw Failure(fmt::format("The record {} is missing or damaged", key));
  Parts parts;
  for (const Json& part : record->at("names")) parts.insert(part.at("partName").get<std::string>());
  return parts;
}

class Killer {
 public:
  Killer(const Setup& setup, const std::string& self, const KillRun& run)
      : setup_(setup), self_(self), run_(run), random_(run.seed) {}

  void Play() {
    const auto start = Clock::now();
    for (round_ = 1; round_ <= run_.kills; ++round_) {
      try {
        Round();
      } catch (const std::exception& failure) {
        throw Failure(
            fmt::format("kill {}: {}\nThe painter said:\n{}", round_, failure.what(), Contents(errors_)));
      }
    }
    fmt::print(
        "kills: {} kills in {:.0f} s over {} installs, {} of them after a save of their launch; {} saves "
        "told "
        "of and {} parts checked after the kills, none lost; {} relaunches that opened a painted picture; "
        "the "
        "store opened every time\n",
        run_.kills, std::chrono::duration<double>(Clock::now() - start).count(), installs_, kills_after_save_,
        saves_, checked_, reopened_);
  }

 private:
  void Round() {
    auto painting = std::make_unique<Painting>(self_, setup_, errors_);
    Take(painting->Read(Clock::now() + std::chrono::seconds(kLongestStartSeconds)));
    if (finished_) {
      // Once every picture is painted, a fresh install begins.
      painting->Kill();
      StartAfresh();
      painting = std::make_unique<Painting>(self_, setup_, errors_);
      Take(painting->Read(Clock::now() + std::chrono::seconds(kLongestStartSeconds)));
    }
    if (!opened_) throw Failure("No picture opened");
    const auto moment =
        std::chrono::duration<double>(std::uniform_real_distribution<double>(0, kLongestPainting)(random_));
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(moment);
    while (!painting->ended() && !finished_ && Clock::now() < until) Take(painting->Read(until));
    if (painting->ended()) throw Failure("The painter ended by itself");
    Take(painting->Kill());
    if (saved_this_launch_) ++kills_after_save_;
    CheckStore();
  }

  void StartAfresh() {
    for (const auto& file : fs::directory_iterator(setup_.data_folder)) fs::remove_all(file.path());
    saved_.clear();
    finished_ = false;
    ++installs_;
  }

  void Take(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      std::istringstream words(line);
      std::string what;
      std::string key;
      words >> what >> key;
      if (what == kFinished) {
        finished_ = true;
        continue;
      }
      Parts parts;
      for (std::string part; words >> part;) parts.insert(part);
      Parts& saved = saved_[key];
      for (const std::string& part : saved) {
        if (!parts.contains(part))
          throw Failure(fmt::format("The part {} of {} was saved, and is not there any more", part, key));
      }
      if (what == kOpened) {
        opened_ = true;
        saved_this_launch_ = false;
        reopened_ += !saved.empty();
      } else {
        saved_this_launch_ = true;
        ++saves_;
      }
      saved = std::move(parts);
    }
  }

  /// The store opens, undamaged, and holds every part that was saved.
  void CheckStore() {
    opened_ = false;
    const platform::PreferencesPort::Values store = host::SqlitePreferences(setup_.data_folder).ReadAll();
    for (const auto& file : fs::directory_iterator(setup_.data_folder)) {
      if (file.path().filename().string().find(".damaged") != std::string::npos)
        throw Failure("The store was damaged, and was moved aside");
    }
    for (const auto& [key, saved] : saved_) {
      if (saved.empty()) continue;  // it may have been opened and not stored yet
      const Parts stored = StoredParts(store, key);
      checked_ += std::ssize(saved);
      for (const std::string& part : saved) {
        if (!stored.contains(part))
          throw Failure(fmt::format("The part {} of {} was saved, and is not in the store", part, key));
      }
    }
  }

  const Setup& setup_;
  const std::string& self_;
  const KillRun& run_;
  std::mt19937_64 random_;
  host::TemporaryFolder logs_;
  const std::string errors_ = logs_.path() + "/painter.log";
  int round_ = 0;
  /// The parts saved on each picture, by the key of its record.
  std::map<std::string, Parts> saved_;
  bool opened_ = false;
  bool finished_ = false;
  bool saved_this_launch_ = false;
  int installs_ = 1;
  long checked_ = 0;
  int kills_after_save_ = 0;
  int saves_ = 0;
  int reopened_ = 0;
};

}  // namespace

void Kills(const Setup& setup, const std::string& self, const KillRun& run) {
  Killer(setup, self, run).Play();
}

void PaintOn(Phone& phone) {
  phone.Launch();
  phone.AwaitScene(Scenes::MainMenu);
  Painter painter(phone);
  for (;;) {
    const auto next = NextPicture();
    if (!next) {
      fmt::print("{}\n", kFinished);
      std::fflush(stdout);
      for (;;) pause();
    }
    const auto& [tile, scene] = *next;
    OpenTile(phone, tile);
    phone.AwaitScene(scene);
    const std::string key = Tintaro::JsonPartData::Key(Tintaro::AppLoader::CurrentIdPuzzle(), NameOf(scene));
    Report(kOpened, key);
    // Each frame commits what it saved as it ends, so what shows once the frames of a tap have run is stored.
    while (Painter::PartsLeft() > 0) {
      painter.Paint(1);
      Report(kSaved, key);
    }
    painter.AwaitFinish();
    Report(kSaved, key);
    GoHome(phone);
  }
}

}  // namespace playtest
