/*
 * Opens zip archives as bundles and turns their files into assets on request, remembering what it
 * made by file name. The Load variants look a file up through FindAsset, and clips are then made
 * in ClipIn, which the asynchronous reader shares. Template loaders and the templates that outlive
 * their bundle sit in one store common to all bundles. After Unload the file table is empty, so
 * later loads find nothing.
 */
#include "platform/ports/asset_bundle.h"

#include <utility>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/graphics/sprite.h"
#include "platform/ports/device.h"
#include "platform/ports/http.h"

namespace platform {
namespace {

constexpr std::string_view kClipEnding = ".wav";
constexpr std::size_t kClipsPerFrame = 8;

struct BundleTemplates {
  std::map<std::string, AssetBundle::TemplateLoader> loaders;
  /// Those that have outlived their bundle, by bundle and file. Only the latest of each is kept.
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Template>> survivors;
};

// Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
std::string_view LastPiece(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The file must already be known to have the ending, as only its length is used: "ui/Click.WAV"
// gives "Click".
std::string AssetNameOf(std::string_view file, std::string_view ending) {
  file = LastPiece(file);
  return std::string(file.substr(0, file.size() - ending.size()));
}

bool MayHoldBundle(const std::string& path) {
  if (Device::facts().in_editor) return !Contains(path, "/../");
  // The closing slash keeps a neighbouring folder whose name merely begins the same from matching.
  const std::string folder = Device::facts().streaming_folder() + "/";
  return path.starts_with(folder) && Files::Inside(folder, path.substr(folder.size()));
}

}  // namespace

void AssetBundle::RegisterTemplateLoader(const std::string& ending, TemplateLoader loader) {
  // A second loader for the same ending replaces the first.
  Static<BundleTemplates>::Get().loaders[ending] = std::move(loader);
}

std::shared_ptr<AssetBundle> AssetBundle::FromMemory(std::string name, std::string_view archive) {
  auto files = GetPort<ArchivePort>().Unpack(archive);
  return files ? std::make_shared<AssetBundle>(std::move(name), std::move(*files)) : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::string& path) {
  // A refused path is never read, and ends in the same warning as a missing or damaged file.
  const auto archive = MayHoldBundle(path) ? Files::Read(path) : std::nullopt;
  auto bundle = archive ? FromMemory(BundleNameOf(path), *archive) : nullptr;
  if (!bundle) Log::Warning("No bundle opens at {}", path);
  return bundle;
}

const std::string* AssetBundle::FindFile(std::string_view file) const {
  const auto found = files_.find(file);
  return found == files_.end() ? nullptr : &found->second;
}

template <>
Asset<AudioClip> AssetBundle::Load<AudioClip>(std::string_view asset_name) {
  const auto* file = FindAsset(asset_name, kClipEnding);
  return file ? ClipIn(file->first) : nullptr;
}

template <>
Asset<Sprite> AssetBundle::Load<Sprite>(std::string_view asset_name) {
  const auto* file = FindAsset(asset_name, ".png");
  if (!file) return nullptr;
  // A picture that fails leaves a null entry, so the next call decodes and logs again.
  auto& sprite = sprites_[file->first];
  if (!sprite) sprite = Sprite::FromTexture(Texture::Decode(file->second));
  if (!sprite) Log::Error("{} in the bundle {} is not a picture", file->first, name_);
  return sprite;
}

template <>
Asset<BundleManifest> AssetBundle::Load<BundleManifest>(std::string_view asset_name) {
  const auto* file = FindAsset(asset_name, ".json");
  if (!file) return nullptr;
  // The null entry goes in before parsing. A manifest that is too large or malformed therefore
  // stays null, and later calls return that without another log entry.
  const auto [loaded, first] = manifests_.try_emplace(file->first);
  if (!first) return loaded->second;
  const std::string what = fmt::format("{} in the bundle {}", file->first, name_);
  if (!WithinCap(file->second, BundleManifest::kMaxBytes, what)) return nullptr;
  loaded->second = BundleManifest::Parse(file->second);
  if (!loaded->second) Log::Error("{} is not a manifest", what);
  return loaded->second;
}

template <>
Asset<std::string> AssetBundle::Load<std::string>(std::string_view asset_name) {
  // The order decides when several files share the name: the .json file hides the .txt one.
  for (const char* ending : {".json", ".xml", ".txt"}) {
    if (const auto* file = FindAsset(asset_name, ending)) return std::make_shared<std::string>(file->second);
  }
  return nullptr;
}

template <>
Asset<Template> AssetBundle::Load<Template>(std::string_view asset_name) {
  // The map is sorted by ending, so the alphabetically first ending that has a matching file wins.
  for (const auto& [ending, loader] : Static<BundleTemplates>::Get().loaders) {
    const auto* file = FindAsset(asset_name, ending);
    if (!file) continue;
    auto& loaded = templates_[file->first];
    if (loaded) return *loaded;
    // If the loader throws, the slot stays null: the caller gets nothing, and the next call tries
    // again.
    Guarded("the bundle " + name_, [&] {
      loaded = std::make_unique<Template>(AssetNameOf(file->first, ending), loader(*this, file->first));
    });
    return loaded.get();
  }
  return nullptr;
}

std::vector<std::shared_ptr<const AudioClip>> AssetBundle::LoadAllClips() {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const std::string& file : ClipFiles()) {
    if (auto clip = ClipIn(file)) clips.push_back(std::move(clip));
  }
  return clips;
}

std::shared_ptr<ClipsOperation> AssetBundle::LoadAllClipsAsync() {
  auto operation = std::make_shared<ClipsOperation>();
  // The routine holds a pointer to the bundle, so letting go of the bundle does not unload it
  // midway. An explicit Unload still can.
  Routines::Start(ReadClips(shared_from_this(), operation));
  return operation;
}

void AssetBundle::Unload(bool with_loaded_objects) {
  if (auto* all = Static<BundleTemplates>::Find(); all && !with_loaded_objects) {
    for (auto& [file, loaded] : templates_) {
      // A slot left null by a failed load must not displace an earlier survivor.
      if (loaded) all->survivors[{name_, file}] = std::move(loaded);
    }
  }
  templates_.clear();
  sprites_.clear();
  clips_.clear();
  manifests_.clear();
  files_.clear();
}

const ArchiveFiles::value_type* AssetBundle::FindAsset(std::string_view asset_name,
                                                       std::string_view ending) const {
  // Folders are ignored, so of two files with the same last piece the first in the map's order is
  // found. The pointer leads into files_ and dies with Unload.
  const std::string wanted = std::string(asset_name).append(ending);
  for (const auto& file : files_) {
    if (EqualsIgnoringCase(LastPiece(file.first), wanted)) return &file;
  }
  return nullptr;
}

std::vector<std::string> AssetBundle::ClipFiles() const {
  std::vector<std::string> names;
  for (const auto& [file, bytes] : files_) {
    if (ToLower(file).ends_with(kClipEnding)) names.push_back(file);
  }
  return names;
}

std::shared_ptr<const AudioClip> AssetBundle::ClipIn(const std::string& file) {
  if (const auto made = clips_.find(file); made != clips_.end()) return made->second;
  const auto found = files_.find(file);
  if (found == files_.end()) return nullptr;  // unloaded while its clips were being read
  // The clip keeps the file's bytes, the most of a bundle of sounds, so that they are held once.
  auto clip = AudioClip::FromWav(AssetNameOf(file, kClipEnding), std::exchange(found->second, {}));
  if (clip) clips_.emplace(file, clip);
  return clip;
}

// The pointers are taken by value because the routine runs on after its caller has returned.
Routine AssetBundle::ReadClips(std::shared_ptr<AssetBundle> bundle,
                               std::shared_ptr<ClipsOperation> operation) {
  const std::vector<std::string> files = bundle->ClipFiles();
  // Nothing is read before the next frame, which leaves the caller time to set on_done.
  co_yield NextFrame();
  for (std::size_t read = 0; read < files.size();) {
    if (auto clip = bundle->ClipIn(files[read++])) operation->clips.push_back(std::move(clip));
    // Files that fail count too. With 20 files it pauses after 8 and 16, at a progress of 0.4 and
    // 0.8.
    if (read % kClipsPerFrame != 0) continue;
    operation->progress = static_cast<float>(read) / static_cast<float>(files.size());
    co_yield NextFrame();
  }
  operation->progress = 1;
  operation->done = true;
  // Called last, so that the callback finds the operation done and its clips complete. It is taken
  // out first, so it cannot run twice.
  std::exchange(operation->on_done, {})();
}

std::string BundleNameOf(std::string_view address) {
  // The query goes first, since it may hold slashes of its own: "packs/a.bundle?from=x/y" gives
  // "a.bundle". In a plain path these characters may belong to the name.
  if (IsWebAddress(address)) address = address.substr(0, address.find_first_of("?#"));
  return std::string(LastPiece(address));
}

}  // namespace platform
