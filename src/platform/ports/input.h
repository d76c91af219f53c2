#pragma once

#include <span>
#include <string>

#include "platform/core/maths.h"

namespace platform {

/// A key that types a character has that character's lower-case ASCII code. The right mouse button
/// counts as a key.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Return = 13,
  Escape = 27,
  SecondaryButton = 256,
  Home = 278,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  /// How far it moved since the last frame.
  Vec2 delta{};

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. A press and its release never fall into the same frame.
namespace Input {

/// The oldest finger first. A lifted one is listed for one last frame. A claimed finger is not listed.
std::span<const Touch> touches();

/// Hides a finger from everything below, until it lifts: for controls that lie above all else and take the
/// touches that land on them. The pointer too, if it is that finger.
void Claim(int finger_id);
/// The claimed fingers, as `touches` lists the others.
std::span<const Touch> claimed_touches();

/// The pointer is the finger that landed while no other was down; it stays where that was last seen, and
/// it is nowhere while it is claimed.
Vec2 pointer_position();
bool pointer_pressed();
bool pointer_held();
bool pointer_released();

/// Notches by which the mouse wheel turned away from the player.
float wheel();

/// Whether the key went down in this frame.
bool KeyPressed(KeyCode key);
/// The characters typed in this frame.
const std::string& typed_text();

// For the window. These are queued, and take effect in order at the start of a frame.
void FeedTouch(int finger_id, TouchPhase phase, Vec2 position);
void FeedKey(KeyCode key, bool down);
void FeedWheel(float notches, Vec2 position);
void FeedText(std::string text);
/// Cancels every finger that is down, as when the application goes to the background.
void FeedCancel();

/// For the frame loop.
void BeginFrame();

}  // namespace Input

}  // namespace platform
