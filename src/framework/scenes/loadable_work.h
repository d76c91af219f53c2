#pragma once

#include <vector>

#include "framework/klemo.h"
#include "platform/core/routine.h"

namespace Klemo {

/// Steps a loadable's routine and all that it nests. A routine that throws is logged and ends alone: the one
/// that it was nested in goes on, so a loadable still gets to mark itself done.
class LoadableWork final : public Steps {
 public:
  explicit LoadableWork(Routine work) : nesting_{std::move(work)} {}
  ~LoadableWork() override;

  bool MoveNext() override;
  Yield Current() const override { return current_; }

  bool threw() const { return threw_; }

 private:
  bool StepInnermost();

  std::vector<Routine> nesting_;
  Yield current_;
  bool threw_ = false;
};

}  // namespace Klemo
