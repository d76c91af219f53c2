#include "framework/scenes/loadable_work.h"

#include "framework/log/klemo_debug.h"

namespace Klemo {

LoadableWork::~LoadableWork() {
  // The innermost first: the outermost may be all that keeps the loadable alive.
  while (!nesting_.empty()) nesting_.pop_back();
}

bool LoadableWork::MoveNext() {
  while (!nesting_.empty()) {
    if (!StepInnermost()) {
      nesting_.pop_back();
      continue;
    }
    current_ = nesting_.back()->Current();
    const auto* nested = std::get_if<Routine>(&current_);
    if (!nested || !*nested) return true;
    nesting_.push_back(*nested);
  }
  return false;
}

bool LoadableWork::StepInnermost() {
  try {
    return nesting_.back()->MoveNext();
  } catch (const std::exception& e) {
    KlemoDebug::SceneLoader.Exception("Loadable", e);
    threw_ = true;
    return false;
  }
}

}  // namespace Klemo
