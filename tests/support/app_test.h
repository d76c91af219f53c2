#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/headless/simulator.h"
#include "host/storage/folders.h"
#include "platform/scene/node.h"

namespace support {

/// Runs the real platform on a simulated phone with a data folder of its own. A test fails if an error or
/// an exception is logged that it did not claim with `TakeLogged`.
class AppTest : private host::TemporaryFolder, public host::Simulator, public testing::Test {
 protected:
  AppTest() : Simulator(path()) {}

  /// Installs what the test needs. It is called at every launch, after the adapters are plugged in.
  virtual void Install(platform::Application&) {}

  /// Starts the application, quitting the one that runs first.
  void Launch();
  void TearDown() override;

  /// Lays `json` over a settings asset, from the next launch on.
  void Configure(const std::string& asset, const std::string& json);
  /// Gives the test a shipped folder of its own, empty but for what this puts at `file` below it.
  void Ship(const std::string& file, std::string_view bytes);
  const std::string& folder() const { return path(); }

  /// Removes the log entries that contain `text`, and returns how many there were.
  int TakeLogged(std::string_view text);

 private:
  std::vector<std::string> overrides_;
};

}  // namespace support
