/*
 * Feeds command lines to app::ParseOptions and checks either the options that come out or the text
 * of the exception. Parse() is the way in for both tests, so a bad option reaches them as a throw.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <vector>

#include "host/storage/folders.h"
#include "platform/core/files.h"

namespace {

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

app::Options Parse(const std::vector<std::string>& words) {
  // The pointers are borrowed from words, which outlives the call. The fixed --data is where
  // "/saves/cache" comes from in the first test.
  std::vector<const char*> argv{"tintaro", "--data", "/saves"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  return app::ParseOptions(static_cast<int>(argv.size()), argv.data()).value();
}

TEST(Options, DescribeAnotherDevice) {
  EXPECT_TRUE(Parse({}).facts.mobile());
  EXPECT_FALSE(Parse({}).services.from_reminder);
  EXPECT_TRUE(Parse({"--from-reminder"}).services.from_reminder);

  const auto options = Parse({"--screen", "800x1280", "--platform", "iOS", "--language", "ru", "--offline"});
  EXPECT_EQ(options.screen, Size(800, 1280));
  EXPECT_EQ(options.facts.platform, RuntimePlatform::IOS);
  EXPECT_EQ(options.facts.language, "Russian");
  EXPECT_EQ(options.facts.reachability, Reachability::NotReachable);
  EXPECT_EQ(options.facts.cache_folder, "/saves/cache");
}

TEST(Options, ABadOneIsNamedInOneLine) {
  const host::TemporaryFolder folder;
  const std::string list = folder.path() + "/list.json";
  Files::Write(list, "[]");
  const std::string huge = folder.path() + "/huge.json";
  // Still an empty JSON object, with 2 << 20 = 2,097,152 spaces after it, so its size is what must
  // be refused and not its syntax.
  Files::Write(huge, "{}" + std::string(2 << 20, ' '));

  const std::vector<std::string> cases[] = {
      {"--screen", "800"},       {"--screen", "0x800"},  {"--screen", "800x800x800"},
      {"--platform", "toaster"}, {"--language", "Purr"}, {"--settings", "/missing"},
      {"--settings", list},      {"--settings", huge},   {"--colour"},
  };
  for (const auto& words : cases) {
    // words[0] is the option itself, so a bad value must be reported together with the option it
    // was given to.
    EXPECT_THAT([&] { Parse(words); },
                testing::ThrowsMessage<std::exception>(
                    AllOf(HasSubstr(words[0]), Not(HasSubstr("\n")), testing::EndsWith("; see --help"))));
  }
}

}  // namespace
