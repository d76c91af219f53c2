/*
 * Draws the testers' overlay and gathers what it shows. While the component is active, log entries
 * and adverts are counted as they come, OnLateFrame follows the drag and renews the figures about
 * once a second, and Draw paints either the button with its extras or the list of errors.
 * `error_content_` decides between the two, and `button_area_` is the anchor from which the slider
 * and the error buttons are placed.
 */
#include "framework/devmenu/test_helper.h"

#include <algorithm>
#include <cmath>

#include "framework/devmenu/used_assemblies.h"
#include "framework/services/ads_interop.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"
#include "platform/ports/window.h"
#include "platform/scene/scene_manager.h"

namespace Klemo {
namespace {

using TestHelper = HiddenInformation::TestHelper;

constexpr int kPortraitLineLength = 55;
constexpr int kLandscapeLineLength = 110;
constexpr int kTraceLines = 3;
constexpr int kPoorFps = 15;
constexpr int kGoodFps = 50;
constexpr float kRateRounding = 1e-3f;  // frames a second
// Six steps of 0.5 let the slider run from 0 to 3.
constexpr float kScaleStep = 0.5f;
constexpr float kScaleSteps = 6;
// In pixels.
constexpr float kMargin = 5;
constexpr float kButtonGap = 3;
constexpr float kScrollRoom = 20;

std::string FrameRateText(int fps) {
  if (fps >= kGoodFps) return fmt::format(" FPS: {}", fps);
  return fmt::format("<color={}> FPS: {}</color>", fps < kPoorFps ? "red" : "orange", fps);
}

}  // namespace

void TestHelper::OnActive() {
  const Vec2 screen = Screen::size();
  max_log_line_count_ = screen.x < screen.y ? kPortraitLineLength : kLandscapeLineLength;
  button_area_ = {0.01f * screen.x, 0.5f * screen.y, 0.065f * std::max(screen.x, screen.y),
                  0.06f * std::min(screen.x, screen.y)};
  info_area_ = {kMargin, 0, screen.x / 2, screen.y / 2};
  // On a screen of 1080 by 1920 the button is 64.8 high, so the font size is 32.
  style_.font_size = std::floor(button_area_.height / 2);

  Log::OnEntry() += {this, &TestHelper::CollectError};
  AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TestHelper::CountAdvert};
  Gui::OnGui() += {this, &TestHelper::Draw};
}

void TestHelper::OnInactive() {
  Log::OnEntry() -= {this, &TestHelper::CollectError};
  AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TestHelper::CountAdvert};
  Gui::OnGui() -= {this, &TestHelper::Draw};
  // Without this, an overlay removed while the errors are on show would leave the event system
  // disabled.
  CloseErrors();
}

void TestHelper::OnLateFrame() {
  FollowDrag();
  // Unscaled time keeps the figures moving when the slider has set the scale to 0. A frame without
  // duration is passed over, as the rate divides by it.
  if (Time::unscaled_now() < next_update_time_ || Time::unscaled_delta() <= 0) return;
  next_update_time_ = Time::unscaled_now() + 1;
  // The reciprocal of a frame of exactly 1/15 s falls just short of 15.
  last_fps_ = static_cast<int>(1 / Time::unscaled_delta() + kRateRounding);
  if (open_) RefreshInformation();
}

void TestHelper::CollectError(const LogEntry& entry) {
  if (entry.type == LogType::Info || entry.type == LogType::Warning) return;
  ++errors_count_;
  AppendErrorLine("-- ", entry.message);
  // Empty lines are dropped before the count, so they do not use up the three trace lines.
  for (int taken = 0; const std::string& line : Split(entry.trace, '\n')) {
    if (!line.empty() && taken++ < kTraceLines) AppendErrorLine(" > ", line);
  }
  errors_list_ += '\n';
}

void TestHelper::AppendErrorLine(std::string_view prefix, std::string_view line) {
  errors_list_.append(prefix).append(line) += '\n';
  // Estimates wrapping by whole division: 130 characters at 55 to a line add 2 lines. OpenErrors
  // needs the sum for the height of its text.
  additional_lines_ += static_cast<int>(line.size()) / max_log_line_count_;
}

void TestHelper::FollowDrag() {
  const Vec2 pointer = Gui::pointer_position();
  if (Gui::pointer_pressed() && !error_content_ && button_area_.Contains(pointer)) {
    // Keeping the distance stops the button from jumping to the finger. Gripped at 120 with its
    // corner at 100, it keeps -20, and a pointer at 150 puts the corner at 130.
    grip_ = Vec2(button_area_.x, button_area_.y) - pointer;
  }
  if (!Gui::pointer_held()) grip_.reset();
  if (!grip_) return;
  button_area_.x = pointer.x + grip_->x;
  button_area_.y = pointer.y + grip_->y;
}

void TestHelper::RefreshInformation() {
  const int seconds = static_cast<int>(Time::unscaled_now());
  // Minutes run on past the hour: 3725 seconds are shown as 62:05.
  total_system_info_ = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                   SceneManager::active().name(), static_cast<int>(Time::since_scene_load()),
                                   inter_shown_count_, seconds / 60, seconds % 60, FrameRateText(last_fps_));
}

void TestHelper::Draw() {
  if (error_content_) return DrawErrors();
  open_ = Gui::Toggle(button_area_, open_, open_ ? "Hide" : std::to_string(last_fps_), style_);
  if (open_) {
    Gui::Label(info_area_, total_system_info_, style_);
    DrawTimeScale();
  }
  if (errors_count_ > 0) DrawErrorButtons();
}

void TestHelper::DrawTimeScale() {
  const auto [x, y, width, height] = button_area_;
  Gui::Area area{x + 1.1f * width, y, 3 * width, height};
  const float steps = Time::scale() / kScaleStep;
  if (const float slid = Gui::HorizontalSlider(area, steps, 0, kScaleSteps); slid != steps) {
    // Rounds down to a whole step: a slider at 3.7 gives 3 * 0.5 = 1.5. The audio is told at the
    // first change only, as `scale_changed_` then stays set.
    Time::SetScale(std::floor(slid) * kScaleStep);
    if (!std::exchange(scale_changed_, true)) Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
  }
  area.y -= Gui::LineHeight(style_);
  Gui::Label(area, fmt::format("<b>Scale x{}</b>", Time::scale()), style_);
}

void TestHelper::DrawErrorButtons() {
  const auto [x, y, width, height] = button_area_;
  Gui::Area area{x, y + height + kButtonGap, 2 * width, height};
  if (Gui::Button(area, fmt::format("ERRORS: {}", errors_count_), style_)) OpenErrors();
  area.y += height + kButtonGap;
  if (Gui::Button(area, "Click to copy", style_)) Device::CopyToClipboard(errors_list_);
}

void TestHelper::DrawErrors() {
  const Vec2 screen = Screen::size();
  const Gui::Area view{kMargin, 0, screen.x - 3 * kMargin, screen.y};
  scroll_position_ = Gui::BeginScrollView(view, scroll_position_, error_area_);
  // At least as high as the view, so that a tap below a short list closes it too; the strip at the
  // right is left free for scrolling.
  const Gui::Area tap_area{0, 0, error_area_.width - kScrollRoom, std::max(error_area_.height, view.height)};
  const bool tapped = Gui::Button(tap_area, "", {.transparent = true});
  Gui::Label(error_area_, *error_content_, style_);
  Gui::EndScrollView();
  // Closing waits until here because it empties `error_content_`, which the label above still
  // reads, and the scroll view has to be ended first.
  if (tapped) CloseErrors();
}

void TestHelper::OpenErrors() {
  // A copy, so errors logged meanwhile do not outgrow the height reckoned here. The view starts at
  // the bottom, with the latest error.
  error_content_ = errors_list_;
  const auto lines = std::ranges::count(errors_list_, '\n') + additional_lines_;
  error_area_ = {0, 0, 0.95f * Screen::width(), lines * Gui::LineHeight(style_)};
  scroll_position_ = {0, error_area_.height};
  silenced_event_system_ = EventSystem::current();
  if (silenced_event_system_) silenced_event_system_->SetEnabled(false);
}

void TestHelper::CloseErrors() {
  error_content_.reset();
  // The exchange makes a repeated call harmless, as when OnInactive runs with no errors on show.
  if (const auto events = std::exchange(silenced_event_system_, nullptr)) events->SetEnabled(true);
}

}  // namespace Klemo
