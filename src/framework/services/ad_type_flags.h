#pragma once

#include "framework/klemo.h"

namespace Klemo::ADS {

/// A set of advert kinds.
enum class AdTypeFlags {
  None = 0,
  /// The banner.
  Small = 1,
  Interstitial = 2,
  Rewarded = 4,
  /// Shown when the player returns to the application.
  AppOpen = 8,
  Everything = 15,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return AdTypeFlags(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return AdTypeFlags(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AdTypeFlags operator~(AdTypeFlags a) {
  return AdTypeFlags(~static_cast<int>(a)) & AdTypeFlags::Everything;
}

constexpr bool HasFlag(AdTypeFlags set, AdTypeFlags kinds) { return (set & kinds) == kinds; }

}  // namespace Klemo::ADS
