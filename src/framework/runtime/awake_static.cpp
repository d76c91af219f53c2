/*
 * Keeps one shared switch, on by default, which Done reads at each call and answers by returning
 * or throwing.
 */
#include "framework/runtime/awake_static.h"

#include "platform/core/static.h"

namespace Klemo::AwakeStatic {
namespace {

struct Switch {
  bool enabled = true;
};

}  // namespace

bool enabled() { return Static<Switch>::Get().enabled; }

void SetEnabled(bool enabled) { Static<Switch>::Get().enabled = enabled; }

void Done() {
  if (!enabled()) throw SkipAwakeStatic();
}

}  // namespace Klemo::AwakeStatic
