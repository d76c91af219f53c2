#pragma once

#include <string>

namespace Game {

/// The settings asset "ServiceSettings". Both fields ship empty.
struct ServiceSettings {
  static ServiceSettings Load();

  /// Never log it.
  std::string product_analytics_key;
  /// The https address that the connection probe asks for.
  std::string data_server_url;
};

}  // namespace Game
