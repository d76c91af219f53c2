#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/ports/archive.h"
#include "platform/ports/audio_clip.h"
#include "platform/ports/bundle_manifest.h"
#include "platform/scene/template.h"

namespace platform {

struct Sprite;

/// How an asset of type `T` is held. Either way it tests false when there is none.
template <class T>
using Asset = std::conditional_t<std::is_same_v<T, Template>, Ref<const Template>, std::shared_ptr<const T>>;

/// Clips that are being read from a bundle, a few in each frame.
struct ClipsOperation : AsyncOperation {
  std::vector<std::shared_ptr<const AudioClip>> clips;
};

/// An archive of assets, held in memory. Letting go of the last pointer to it is like `Unload(false)`.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  /// Makes the builder of the template in `file`. The builder may outlive the bundle, so it has to own all
  /// that it needs. A loader throws if the data is malformed.
  using TemplateLoader = std::function<Template::Builder(const AssetBundle& bundle, const std::string& file)>;

  /// Makes the files with this ending, such as ".picture", load as templates.
  static void RegisterTemplateLoader(const std::string& ending, TemplateLoader loader);

  /// Null if `archive` does not open.
  static std::shared_ptr<AssetBundle> FromMemory(std::string name, std::string_view archive);
  /// Null, with a warning, for a file that is missing, does not open or lies outside the streaming folder.
  /// Only the editor may keep bundles elsewhere.
  static std::shared_ptr<AssetBundle> FromFile(const std::string& path);

  AssetBundle(std::string name, ArchiveFiles files) : name_(std::move(name)), files_(std::move(files)) {}
  AssetBundle(const AssetBundle&) = delete;
  ~AssetBundle() { Unload(false); }

  /// The file name of the address that it came from.
  const std::string& name() const { return name_; }

  /// The bytes of a file, by its full name. Null if there is none; good until the bundle is unloaded.
  const std::string* FindFile(std::string_view file) const;

  /// An asset is named after its file, without folder or ending, ignoring case. `T` is `AudioClip` (".wav"),
  /// `Sprite` (".png"), `BundleManifest` (".json"), `std::string` (".json", ".xml", ".txt") or `Template`.
  /// A malformed asset is logged, and counts as missing.
  template <class T>
  Asset<T> Load(std::string_view asset_name);

  std::vector<std::shared_ptr<const AudioClip>> LoadAllClips();
  std::shared_ptr<ClipsOperation> LoadAllClipsAsync();

  /// Frees the files. `with_loaded_objects` destroys the templates that were loaded too, though not their
  /// instances; other assets last for as long as somebody holds them.
  void Unload(bool with_loaded_objects);

 private:
  const ArchiveFiles::value_type* FindAsset(std::string_view asset_name, std::string_view ending) const;
  std::vector<std::string> ClipFiles() const;
  std::shared_ptr<const AudioClip> ClipIn(const std::string& file);
  static Routine ReadClips(std::shared_ptr<AssetBundle> bundle, std::shared_ptr<ClipsOperation> operation);

  std::string name_;
  ArchiveFiles files_;
  // What was loaded, by file.
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::map<std::string, std::shared_ptr<const BundleManifest>> manifests_;
};

template <>
Asset<AudioClip> AssetBundle::Load<AudioClip>(std::string_view asset_name);
template <>
Asset<Sprite> AssetBundle::Load<Sprite>(std::string_view asset_name);
template <>
Asset<BundleManifest> AssetBundle::Load<BundleManifest>(std::string_view asset_name);
template <>
Asset<std::string> AssetBundle::Load<std::string>(std::string_view asset_name);
template <>
Asset<Template> AssetBundle::Load<Template>(std::string_view asset_name);

/// The name of the bundle at an address or path: its last piece, without any query.
std::string BundleNameOf(std::string_view address);

}  // namespace platform
