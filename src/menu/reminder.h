#pragma once

#include "game/tintaro.h"
#include "platform/scene/node.h"

namespace Tintaro {

/// The one reminder, which every start moves to a day later.
namespace NotificationUtil {

inline constexpr char NotificationIdParameter[] = "NofId";
inline constexpr int NotificationId = 0;
inline constexpr char NotificationIntentName[] = "OPEN_PUSH";
inline constexpr char NotificationTitleMessage[] = "Colour the picture";
inline constexpr const char* Phrases[] = {"Free colouring"};

/// The start-up hook.
void Init();
/// Finds out whether a tap on the reminder opened the game, and reports it if so.
void CheckLoadingPush();
bool IsLoadedByPush();

}  // namespace NotificationUtil

/// Leads on from the start scene: to the main menu, or from the reminder straight to an unstarted picture.
class NotificationHandler final : public Component {
 public:
  void Init() { DeсisionToStart(); }
  /// The third letter of its name is Cyrillic.
  void DeсisionToStart();
  /// Goes on if the data server can be reached, and to the no-connection scene if not. Without a server in
  /// the settings, it takes the device's word for the network.
  void CheckInternetCapability() { StartRoutine(Probe()); }

  bool m_IsLoadingRandomPuzzleByPush = true;

 private:
  void OnFirstFrame() override { DeсisionToStart(); }

  Routine OpenRandomPicture();
  Routine Probe();
};

}  // namespace Tintaro
