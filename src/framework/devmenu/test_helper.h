#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/devmenu/hidden_information.h"
#include "platform/ui/event_system.h"
#include "platform/ui/gui.h"

namespace Klemo {

/// An overlay for testers, around a button that can be dragged: the frame rate, a slider for the time scale,
/// and the errors that have been logged.
class HiddenInformation::TestHelper final : public Component {
 public:
  const std::string& totalSystemInfo() const { return total_system_info_; }
  const std::string& errorsList() const { return errors_list_; }
  int errorsCount() const { return errors_count_; }

 private:
  void OnActive() override;
  void OnInactive() override;
  void OnLateFrame() override;

  void CollectError(const LogEntry& entry);
  void AppendErrorLine(std::string_view prefix, std::string_view line);
  void CountAdvert(bool visible) { inter_shown_count_ += visible; }
  void FollowDrag();
  void RefreshInformation();

  void Draw();
  void DrawTimeScale();
  void DrawErrorButtons();
  void DrawErrors();
  void OpenErrors();
  void CloseErrors();

  Gui::Area button_area_;
  Gui::Area info_area_;
  Gui::Style style_;
  /// From the finger to the button's corner, while it is dragged.
  std::optional<Vec2> grip_;
  bool open_ = true;
  bool scale_changed_ = false;

  int inter_shown_count_ = 0;
  int last_fps_ = 0;
  float next_update_time_ = 0;
  std::string total_system_info_;

  int errors_count_ = 0;
  std::string errors_list_;
  /// Characters to a line, and the lines that wrapping is reckoned to add.
  int max_log_line_count_ = 55;
  int additional_lines_ = 0;

  /// Set while the errors are on show.
  std::optional<std::string> error_content_;
  Gui::Area error_area_;
  Vec2 scroll_position_{};
  Ref<EventSystem> silenced_event_system_;
};

}  // namespace Klemo
