#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/localization/localization_text.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/path_info.h"

namespace Klemo::Localization {

/// Brings the text table of one language from the resources, or from an https address by way of a cache.
class LoadableLangText final : public LoadableObject {
 public:
  /// The table, whether the load succeeded, and the language that it was for.
  using LoadResult = Action<std::optional<LocalizationText>, bool, Language>;

  static constexpr char cacheFolder[] = "/CachedText/";

  /// With a format that it cannot load it logs an error, and then finds and reports nothing.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

  /// Each version of the application has a file of its own. Nothing if the name would lead out of the folder.
  static std::optional<std::string> GetCachePath(std::string_view url);

  /// Only shows that something is going on.
  float progress() const override;

 private:
  Routine GetInstruction() override;
  Routine Download(std::optional<std::string> cached_path);
  bool LoadFromResources();
  bool LoadFromCache(const std::string& cached_path);

  /// Logs a text that cannot be read, with `failure` before the reason.
  std::optional<LocalizationText> Parse(std::string_view text, std::string_view failure) const;
  bool Report(std::optional<LocalizationText> result) const;

  TextFormat format_ = TextFormat::none;
  Language target_lang_ = Language::None;
  LoadResult on_done_;
};

}  // namespace Klemo::Localization
