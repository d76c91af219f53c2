/*
 * Keeps the chosen quality as an index into a table of sample counts. `SetLevel` and `Limit` hold
 * it below the current count, so `samples` can index the table without a check.
 */
#include "platform/graphics/quality.h"

#include <algorithm>
#include <array>

#include "platform/core/static.h"

namespace platform::Quality {
namespace {

struct Level {
  std::string_view name;
  int samples;
};

constexpr std::array<Level, 3> kLevels{{{"Low", 1}, {"Medium", 2}, {"High", 4}}};

struct Choice {
  int count = kLevels.size();
  // Reads `count`, which must therefore be declared first.
  int level = count - 1;
};

int Nearest(int level) { return std::clamp(level, 0, level_count() - 1); }

}  // namespace

int level_count() { return Static<Choice>::Get().count; }
void Limit(int count) {
  Static<Choice>::Get().count = std::clamp<int>(count, 1, kLevels.size());
  // Runs after the count has changed, to pull the level down: `Limit(2)` turns level 2 into 1.
  SetLevel(level());
}
std::string_view NameOf(int level) { return kLevels[Nearest(level)].name; }
void SetLevel(int level) { Static<Choice>::Get().level = Nearest(level); }
int level() { return Static<Choice>::Get().level; }
int samples() { return kLevels[level()].samples; }

}  // namespace platform::Quality
