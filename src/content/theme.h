#pragma once

#include "content/content.h"
#include "platform/core/color.h"
#include "platform/core/maths.h"

/// The look of the game. Lengths are canvas units; two of them make a density-independent pixel.
namespace content::theme {

inline constexpr Color kInk = Color::Hex(0x2B2340);
inline constexpr Color kPaper = Color::Hex(0xFFFDF7);
inline constexpr Color kCream = Color::Hex(0xFFF4DC);
inline constexpr Color kSky = Color::Hex(0xBDE7FF);
inline constexpr Color kViolet = Color::Hex(0x6C4FD8);
inline constexpr Color kVioletShade = Color::Hex(0x4E35AD);
inline constexpr Color kTeal = Color::Hex(0x2EC4B6);
inline constexpr Color kSun = Color::Hex(0xFFC93C);
inline constexpr Color kCoral = Color::Hex(0xFF6B6B);
inline constexpr Color kLeaf = Color::Hex(0x38A23F);
inline constexpr Color kPink = Color::Hex(0xFF8FC0);
inline constexpr Color kOrange = Color::Hex(0xFF9F43);
inline constexpr Color kBlue = Color::Hex(0x3FA7F5);

/// Behind a dialogue.
inline constexpr Color kScrim = Color::Hex(0x2A1678, 0.72f);
inline constexpr Color kShadow = kInk.WithAlpha(0.2f);
/// The empty part of a bar or a ring, on a light ground.
inline constexpr Color kTrack = Color::Hex(0xE6E0F8);
/// A control that is switched off.
inline constexpr Color kMuted = Color::Hex(0xB4ADC9);

/// A canvas is never smaller than this; a screen of another shape gets more room along one axis.
inline constexpr Vec2 kReferenceScreen{720, 1280};

inline constexpr float kSmallGap = 12;
inline constexpr float kGap = 24;
inline constexpr float kLargeGap = 40;
/// From the edge of the safe area.
inline constexpr float kMargin = 24;

/// The least that a child's finger needs.
inline constexpr float kTouchSize = 96;
inline constexpr float kRoundButtonSize = 112;
inline constexpr Vec2 kWideButtonSize{400, 112};
inline constexpr float kDialogueWidth = 600;
/// The darker edge under buttons, cards and panels.
inline constexpr float kLip = 8;

inline constexpr float kTitleFont = 44;
inline constexpr float kButtonFont = 38;
inline constexpr float kBodyFont = 34;
inline constexpr float kSmallFont = 28;

}  // namespace content::theme
