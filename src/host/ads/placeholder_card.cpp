/*
 * Shows a full-screen placeholder advert with a countdown and a close button. Open builds the node
 * tree and returns the card, whose listeners the caller then adds. From there OnFrame advances the
 * unscaled time until the card is watched, and ShowCountdown derives all that changes on the page
 * from that time. Close ends it, and tells the listeners whether it was watched to the end.
 */
#include "host/ads/placeholder_card.h"

#include <cmath>

#include "host/ads/placeholder_art.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace host {

using namespace platform;
using namespace placeholder;

namespace {

constexpr Vec2 kPageSize{720, 1280};
constexpr int kAboveBanner = 1;
constexpr Color kBreakColor = Color::Hex(0x3D6FC4);
constexpr Color kRewardColor = Color::Hex(0x7451C2);
constexpr Color kRingColor = Color::Hex(0x4CC38A);
constexpr Color kRingTrackColor = Color::Hex(0xE6EAF3);

void AddStroke(Node& parent, Vec2 offset, float length, float degrees, Color color) {
  // A radius of half the thickness gives the stroke round ends.
  constexpr float kThickness = 12;
  AddPlate(parent, offset, {length, kThickness}, kThickness / 2, color).node().SetLocalEuler({0, 0, degrees});
}

void AddBubbles(Node& page) {
  // The first two numbers are the offset from the page's centre, the third is the diameter.
  constexpr Vec3 kBubbles[] = {
      {-330, 430, 260}, {350, 250, 180}, {-300, -520, 320}, {310, -560, 200}, {120, 650, 150}};
  for (const Vec3 bubble : kBubbles) AddDisc(page, Vec2(bubble), bubble.z, kWhite.WithAlpha(0.09f));
}

}  // namespace

PlaceholderCard& PlaceholderCard::Open(AdKind kind) {
  Node& root = AddOverlay("PlaceholderCard", kAboveBanner);
  root.Add<CanvasScaler>().reference_resolution = kPageSize;
  // Like a screen of the system's own, it must close even above a scene that takes no touches.
  if (!EventSystem::current()) root.Add<EventSystem>();

  PlaceholderCard& card = root.Add<PlaceholderCard>();
  // Must be set before the parts are added, as the title and the countdown depend on it.
  card.rewarded_ = kind == AdKind::Rewarded;
  Node& backdrop = root.AddChild("Backdrop");
  backdrop.Add<Image>().color = card.rewarded_ ? kRewardColor : kBreakColor;
  backdrop.rect().Stretch();

  Node& page = AddBox(root, "Page", {}, kPageSize);
  AddBubbles(page);
  AddMark(page, {-140, 510}, {320, 56});
  // The shadow: the same plate as the white one, 12 units lower, and added first so that it lies
  // beneath.
  AddPlate(page, {0, -42}, {600, 900}, 56, kBlack.WithAlpha(0.15f));
  AddPlate(page, {0, -30}, {600, 900}, 56, kWhite);
  card.AddPicture(page);
  card.AddCountdown(page);
  card.AddCloseButton(page);
  // Fills in the ring, the number and the hint, which were built empty, without waiting for the
  // first frame. It needs all the parts above to exist.
  card.ShowCountdown();
  return card;
}

void PlaceholderCard::AddPicture(Node& page) {
  Node& picture = AddPlate(page, {0, 180}, {552, 432}, 36, kSky).node();
  picture.SetName("Picture");
  AddDisc(picture, {190, 135}, 124, kSun.WithAlpha(0.35f));
  AddDisc(picture, {190, 135}, 92, kSun);
  AddRainbow(picture, {0, 10}, 480);
  AddLabel(picture, words().headline, {0, -165}, {500, 50}, 28);

  Button& button = picture.Add<Button>();
  button.pressed_scale = 1;
  button.pressed_tint = kWhite;
  button.on_click += {this, [this] { on_clicked(); }};
}

void PlaceholderCard::AddCountdown(Node& page) {
  constexpr float kRingDiameter = 170;
  AddLabel(page, rewarded_ ? words().reward_title : words().break_title, {0, -105}, {540, 70}, 48);
  Node& dial = AddDisc(page, {0, -255}, kRingDiameter, kRingTrackColor).node();
  ring_ = AddDisc(dial, {}, kRingDiameter, kRingColor);
  ring_->type = Image::Type::Filled;
  // Covers the middle of the track and the ring, leaving a rim of (170 - 134) / 2 = 18 units.
  AddDisc(dial, {}, 134, kWhite);
  seconds_ = AddLabel(dial, "", {}, Vec2(110), 68);

  tick_ = AddBox(dial, "Tick", {}, {});
  // The short and the long stroke meet with their round ends near (-9, -19), which makes the
  // corner of the tick.
  AddStroke(*tick_, {-19, -9}, 40, -45, kRingColor);
  AddStroke(*tick_, {11, 1}, 68, 45, kRingColor);
  hint_ = AddLabel(page, "", {0, -405}, {540, 50}, 28);
}

void PlaceholderCard::AddCloseButton(Node& page) {
  close_button_ = AddDisc(page, {252, 510}, 96, kWhite).node();
  close_button_->SetName("Close");
  for (const float degrees : {-45.0f, 45.0f}) AddStroke(*close_button_, {}, 52, degrees, kInk);
  close_button_->Add<Button>().on_click += {this, &PlaceholderCard::Close};
}

void PlaceholderCard::OnFrame() {
  // After the end neither the time nor the page changes any more; the card just waits for a tap on
  // the cross.
  if (watched()) return;
  elapsed_ += Time::unscaled_delta();
  ShowCountdown();
}

void PlaceholderCard::ShowCountdown() {
  ring_->fill_amount = std::min(elapsed_ / duration(), 1.0f);
  // Rounded up, so the last 0.2 s still read 1, and the number gives way to the tick without
  // showing 0.
  seconds_->text = watched() ? "" : std::to_string(static_cast<int>(std::ceil(duration() - elapsed_)));
  tick_->SetActive(watched());
  // A rewarded card can be left early, at the price of the reward; a break has no cross until it
  // is over.
  close_button_->SetActive(rewarded_ || watched());
  if (rewarded_) {
    hint_->text = watched() ? words().reward_earned : words().reward_hint;
  } else {
    hint_->text = watched() ? words().break_over : words().break_hint;
  }
}

void PlaceholderCard::Close() {
  // Deactivated before the listeners are called, so that LocalMediation::card() no longer counts
  // it as showing.
  node().SetActive(false);
  Destroy(node());
  on_closed(watched());
}

}  // namespace host
