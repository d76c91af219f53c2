/*
 * Tells phones from tablets by the screen's shape and physical size, and enlarges canvas reference
 * resolutions accordingly.
 */
#include "game/util/device_screen_utils.h"

#include "platform/ports/device.h"
#include "platform/ports/java.h"
#include "platform/ports/window.h"
#include "platform/scene/node.h"

namespace Tintaro {
namespace DeviceScreenUtils {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

float AskAndroidForDpi() {
  const JavaRef metrics = Java::New("android.util.DisplayMetrics");
  const JavaRef display =
      Java::CurrentActivity()->Call<JavaRef>("getWindowManager")->Call<JavaRef>("getDefaultDisplay");
  // Android fills the metrics object in place, so it must be read after this call. Densities of
  // 400 and 420 give 410.
  display->Call("getMetrics", metrics);
  return (metrics->Get<float>("xdpi") + metrics->Get<float>("ydpi")) / 2;
}

}  // namespace

DeviceType GetDeviceType() {
  // The braces matter: this form of minmax returns values, while the two-argument form would
  // return references to temporaries.
  const auto [short_side, long_side] = std::minmax({Screen::width(), Screen::height()});
  // A screen at least twice as long as wide is a phone whatever its size, such as 1080 by 2400.
  // One of 1200 by 1920 at 240 dpi is not slender and measures about 9.4 inches, so it is a
  // tablet. The test for zero keeps an empty screen from counting as slender.
  const bool slender = short_side > 0 && long_side >= 2 * short_side;
  return !slender && GetDiagonalSizeInInches() > kLargestPhoneInches ? DeviceType::Tablet : DeviceType::Phone;
}

float GetDiagonalSizeInInches() { return glm::length(Vec2(Screen::size())) / GetDPI(); }

float GetDPI() {
  try {
    if (Device::facts().platform == RuntimePlatform::Android) return AskAndroidForDpi();
  } catch (const JavaException&) {
    // The screen's own figure is rougher, but will do.
  }
  return Screen::dpi();
}

}  // namespace DeviceScreenUtils

void CanvasScaleWithScreen::OnWake() {
  // Canvases that were assigned beforehand take precedence over the search.
  if (!_canvases.empty()) return;
  if (const auto scaler = node().GetInParents<CanvasScaler>()) _canvases.push_back(scaler);
}

void CanvasScaleWithScreen::OnFirstFrame() {
  const bool phone = DeviceScreenUtils::GetDeviceType() == DeviceScreenUtils::DeviceType::Phone;
  // The addition is relative, so it must happen once per canvas. With the default, 1080 by 1920
  // becomes 1480 by 2320 on a tablet.
  for (const Ref<CanvasScaler>& scaler : _canvases)
    scaler->reference_resolution += phone ? _phoneAdd : _tabletAdd;
}

}  // namespace Tintaro
