/*
 * Draws a banner and decides when its advert counts as seen and when it is replaced. Poll takes
 * the enabled flag, runs the supply, refreshes the nodes through Present and then counts screen
 * time; SetPosition and SetActive also go through Present, so they take effect at once. The nodes
 * are built on the first showing, and later only switched on or off.
 */
#include "host/ads/placeholder_banner.h"

#include "host/ads/placeholder_art.h"
#include "platform/core/time.h"
#include "platform/ports/window.h"
#include "platform/ui/button.h"

namespace host {

using namespace platform;
using namespace placeholder;

namespace {

/// A point is a pixel at this density.
constexpr float kBaseDpi = 160;
/// What is drawn on a banner is laid out for this size, and scaled to fit.
constexpr Vec2 kFaceSize{640, 100};

/// From this width in points on, a banner that fills the width is as tall as a leaderboard.
constexpr float kWideScreen = 728;

Vec2 PointsOf(BannerSize size, float screen_width) {
  switch (size) {
    case BannerSize::AdaptiveBanner:
    case BannerSize::SmartBanner:
    case BannerSize::AdaptiveFullWidth:
      return {screen_width, screen_width >= kWideScreen ? 90.0f : 50.0f};
    case BannerSize::Leaderboard:
      return {728, 90};
    case BannerSize::MediumRectangle:
      return {300, 250};
    case BannerSize::ThinBanner:
      return {screen_width, 32};
    default:
      return {320, 50};
  }
}

Vec2 AnchorOf(BannerPosition position) {
  // The position's number is split into a column (number % 3) and a row (number / 3). Number 4
  // gives 0 and 0, the minimum corner of the room; the order of both tables must follow the enum.
  constexpr float kColumns[] = {0.5f, 0, 1};
  constexpr float kRows[] = {1, 0, 0.5f};
  const int index = static_cast<int>(position);
  return {kColumns[index % 3], kRows[index / 3]};
}

}  // namespace

PlaceholderBanner::PlaceholderBanner(BannerSize size, std::string manager_id, const AdScript& script)
    : size_(size), manager_id_(std::move(manager_id)), supply_(AdKind::Banner, events, script) {}

void PlaceholderBanner::SetPosition(BannerPosition position) {
  // Undefined and anything after it leave the old position, as AnchorOf has no entry for them.
  if (position < BannerPosition::Undefined) position_ = position;
  Present();
}

void PlaceholderBanner::SetActive(bool active) {
  active_ = active;
  Present();
}

Rect PlaceholderBanner::rect() const {
  const Rect room = Screen::safe_area();
  const float scale = Screen::dpi() / kBaseDpi;
  // Points become whole pixels, cut to the safe area. At 320 dpi the scale is 2, so a room 1080
  // pixels wide is 540 points, and an adaptive banner there is 1080 by 100 pixels.
  const Vec2 size = glm::min(glm::round(PointsOf(size_, room.size().x / scale) * scale), room.size());
  const Vec2 corner = room.min + (room.size() - size) * AnchorOf(position_);
  return {corner, corner + size};
}

void PlaceholderBanner::Poll(bool enabled) {
  enabled_ = enabled;
  if (enabled_) supply_.Poll();
  ready_ = enabled_ && (ready_ || supply_.loaded());  // the old advert stays until the next has come
  Present();
  // Time without an advert in stock, while the old picture waits for the next load, is not
  // counted.
  if (on_screen() && supply_.loaded()) CountScreenTime();
}

void PlaceholderBanner::CountScreenTime() {
  // Has to be read before the delta is added. The reset at the refresh brings it back to 0, so the
  // next advert reports its own impression. An interval of 0 or less keeps the first advert.
  const bool first_sight = seconds_on_screen_ == 0;
  seconds_on_screen_ += Time::unscaled_delta();
  const int refresh_interval = Mediation().settings.banner_refresh_interval;
  if (refresh_interval > 0 && seconds_on_screen_ >= refresh_interval) {
    supply_.Take();
    seconds_on_screen_ = 0;
  }
  if (first_sight) supply_.ReportImpression(manager_id_);
}

void PlaceholderBanner::Present() {
  if (on_screen() && !strip_) Build();
  if (!strip_) return;
  strip_->root().SetActive(on_screen());
  if (!on_screen()) return;
  const Rect area = rect();
  strip_->rect().SetAnchoredPosition(area.centre());
  strip_->rect().SetSizeDelta(area.size());
  const Vec2 fit = area.size() / kFaceSize;
  // The smaller ratio keeps the face whole and undistorted: an area of 1080 by 100 gives 1.6875
  // and 1, so the scale is 1.
  face_->SetLocalScale(std::min(fit.x, fit.y));
}

void PlaceholderBanner::Build() {
  constexpr float kCornerPixels = 14;
  strip_ = AddPlate(AddOverlay("PlaceholderBanner", 0), {}, {}, kCornerPixels, kSky).node();
  // Anchored to the corner, so that Present can use the centre of rect() as the position.
  strip_->rect().SetAnchors(Vec2(0), Vec2(0));
  Button& button = strip_->Add<Button>();
  button.pressed_scale = 1;
  button.pressed_tint = kWhite;
  button.on_click += {this, [this] { events.clicked(); }};

  face_ = AddBox(*strip_, "Face", {}, kFaceSize);
  AddRainbow(*face_, {-222, 0}, 156);
  AddLabel(*face_, words().headline, {85, 19}, {430, 42}, 28);
  AddMark(*face_, {85, -23}, {220, 32});
}

}  // namespace host
