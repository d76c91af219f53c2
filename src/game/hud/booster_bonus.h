#pragma once

#include "game/boosters/boosters.h"
#include "game/hud/basic_ui_buttons.h"
#include "game/util/animation_controller.h"
#include "platform/graphics/particle_system.h"
#include "platform/motion/tween_handle.h"
#include "platform/physics/collider.h"

namespace Tintaro {

/// The bonus character. Every so often it hops across the screen carrying a booster, and a tap on it uses
/// that booster for free. Put it beside a collider on the node that the character's figure moves.
class BoosterBonus final : public Component, public PressListener {
 public:
  /// Moved to make the character hop.
  Ref<AnimationController> m_AnimationController;
  /// Kept locked from a catch until its booster has ended.
  Ref<BasicUIButtons> m_Buttons;
  // Seconds of game time before it comes: while a good share of the picture is left, and otherwise.
  float m_DelayBeforeStartFor30Persent = 25;
  float m_DelayBeforeStartFor60Persent = 15;
  int m_CountOfJumps = 8;
  /// Seconds.
  float m_JumpDuration = 1.5f;
  // In world units: how far each hop goes to the right and up, and how high its arc is.
  float m_HopLength = 1;
  float m_HopHeight = 0.5f;
  float m_JumpPower = 0.5f;
  /// Where the last hop lands, if set: the hops are then spread evenly from the resting place to it, so that
  /// the character crosses the screen whatever its shape.
  Ref<Node> m_LaneEnd;
  /// Bursts where he is caught, if set. Keep it off his figure, which goes back to rest at once.
  Ref<ParticleSystem> m_CatchParticle;

  /// What it carries, as a `Boosters` value.
  Boosters carried() const { return static_cast<Boosters>(m_CurrentBooster); }
  bool hopping() const { return m_MoveSequence.active(); }
  /// Draws the next kind to carry. Not the one before, and without a selected colour only the bomb or the
  /// brush.
  void GenerateBooster();
  void OnMouseDown() override;

 private:
  void OnActive() override;
  void OnFirstFrame() override;
  void OnInactive() override;

  void InitBoosterBonus(int);
  void ActivateBoosterBonus();
  void UseCatchBooster();
  void DisableBonus();
  void CompleteGame(int);
  void BillingManagerActiveHandler(bool active);
  Node& figure() const { return m_AnimationController->node(); }

  Vec3 m_StartPos{};
  tween::Tween m_BoosterBonusTween;
  tween::Sequence m_MoveSequence;
  int m_CurrentBooster = 0;
  Boosters m_CachBooster = Boosters::None;
};

}  // namespace Tintaro
