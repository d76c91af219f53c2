/*
 * Builds the strip in drawing order, sky and clouds first, then returns references to the logo,
 * the wordmark and three empty groups for the caller to fill.
 */
#include "content/menu/header.h"

#include "content/menu/decoration.h"

namespace content {

using namespace theme;

MenuHeader AddMenuHeader(Node& safe_area) {
  constexpr float kBleed = 300;
  constexpr float kNameFont = 46;

  Node& header = Dock(Group(safe_area, "Header"), kTop, MenuHeader::kHeight);
  Stretch(Plate(header, "Sky", kSky), Padding{.left = -kBleed, .right = -kBleed, .top = -kBleed});
  Cloud(header, kTop, {-90, 4}, 110);
  Cloud(header, kBottomLeft, {150, -6}, 130);

  // The logo covers 16 to 120 from the left, where the name starts. From the right, the gift
  // covers 128 to 252 and the invitation starts at 256, so widening one means moving its
  // neighbour.
  return {
      .logo = Place(Picture(header, "Logo", "ui/logo"), kLeft, {16, 0}, {104, 96}).node(),
      .name = Place(Wordmark(header, kNameFont), kLeft, {120, -2}, {194, kTouchSize}).node(),
      .invitation_place = Place(Group(header, "InvitationPlace"), kBottomRight, {-256, 4}, {150, 130}),
      .gift_place = Place(Group(header, "GiftPlace"), kRight, {-128, 0}, {124, 132}),
      .settings_place =
          Place(Group(header, "SettingsPlace"), kRight, {-kMargin, 0}, {kTouchSize, kTouchSize + kLip}),
  };
}

}  // namespace content
