#pragma once

#include "game/tintaro.h"
#include "platform/core/date_time.h"
#include "platform/ports/input.h"
#include "platform/scene/node.h"

namespace Tintaro {

/// Asks for an interstitial when the player comes back after more than half a minute away, unless they left
/// by the Home key.
class ApplicationFocusManager final : public Component {
 private:
  void OnWake() override;
  void OnApplicationFocus(bool focused) override;

  void KeyPressed(KeyCode key);

  /// Stands for no time at all.
  const DateTime initDate = DateTime::FromDate(2020, 1, 1);
  /// When the focus was lost.
  DateTime currentDate;
};

}  // namespace Tintaro
