/*
 * Turns the advert enums into names by using an enumerator's value as an index, so each list must
 * keep the order of its enum.
 */
#include "platform/ports/mediation.h"

#include <initializer_list>

namespace platform {
namespace {

// A value past the end gives "Unknown"; a negative one becomes a huge index in the cast and ends
// there too.
std::string_view Pick(auto value, std::initializer_list<std::string_view> names) {
  const auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names.begin()[index] : "Unknown";
}

}  // namespace

std::string_view NameOf(AdKind kind) { return Pick(kind, {"Banner", "Interstitial", "Rewarded"}); }

std::string_view NameOf(BannerPosition position) {
  return Pick(position, {"TopCenter", "TopLeft", "TopRight", "BottomCenter", "BottomLeft", "BottomRight",
                         "MiddleCenter", "MiddleLeft", "MiddleRight", "Undefined"});
}

std::string_view NameOf(AdAudience audience) { return Pick(audience, {"Mixed", "Children", "NotChildren"}); }

std::string_view NameOf(AdConsent consent) { return Pick(consent, {"Undefined", "Accepted", "Denied"}); }

}  // namespace platform
