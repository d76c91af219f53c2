#pragma once

#include <string>

namespace host {

/// What the local services know in place of a server: the settings asset "LocalServices".
struct LocalSettings {
  /// On the main thread only.
  static LocalSettings Load();

  /// An https address, or a JSON file. A relative path starts from the shipped folder.
  std::string remote_config_source;
  std::string install_referrer;
  /// The advert network that led to the install, or "organic".
  std::string ad_network;
  /// What the consent platform answers.
  bool tracking_consent = false;
};

}  // namespace host
