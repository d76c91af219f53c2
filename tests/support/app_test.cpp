/*
 * Each launch begins with quitting and powering on, then lays the collected settings over the
 * assets before the test's install hook and the start. Teardown quits before it reads the log, so
 * errors logged while quitting fail the test too.
 */
#include "support/app_test.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/scene/resources.h"

namespace support {

using namespace platform;

void AppTest::Launch() {
  Quit();
  PowerOn();
  for (const std::string& overrides : overrides_) Resources::OverrideSettings(Json::parse(overrides));
  Install(app());
  app().Start();
}

void AppTest::TearDown() {
  Quit();
  for (const LogEntry& entry : log()) {
    if (entry.type >= LogType::Error) ADD_FAILURE() << "Logged: " << entry.message << "\n" << entry.trace;
  }
}

void AppTest::Configure(const std::string& asset, const std::string& json) {
  // The doubled braces are escapes of the format string: asset `A` with json `{"x": 1}` becomes
  // `{"A": {"x": 1}}`.
  overrides_.push_back(fmt::format("{{\"{}\": {}}}", asset, json));
}

void AppTest::Ship(const std::string& file, std::string_view bytes) {
  facts().shipped_folder = path() + "/shipped";
  ASSERT_TRUE(Files::Write(facts().shipped_folder + "/" + file, bytes));
}

int AppTest::TakeLogged(std::string_view text) {
  return std::erase_if(log(), [text](const LogEntry& entry) { return Contains(entry.message, text); });
}

}  // namespace support
