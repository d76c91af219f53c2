/*
 * Small scene behaviours that run by themselves: particles stepped during a pause, nodes activated
 * by the start event, and an endless scale tween.
 */
#include "game/util/small_helpers.h"

#include "game/core/hub.h"
#include "platform/core/time.h"
#include "platform/motion/tween.h"

namespace Tintaro {

void SimulatePausedParticleSytem::OnFrame() {
  // The scaled delta is zero here, so the step has to come from the unscaled one.
  if (Time::scale() == 0) m_ParticleSystem->Simulate(Time::unscaled_delta());
}

void StartActiveObject::OnActive() { Tintaro::OnStart() += {this, &StartActiveObject::Activate}; }
void StartActiveObject::OnInactive() { Tintaro::OnStart() -= {this, &StartActiveObject::Activate}; }

void StartActiveObject::Activate(int) {
  for (const Ref<Node>& object : _objects) object->SetActive(true);
}

void YoyoGameObject::OnFirstFrame() {
  tween::Scale(node(), m_Scale, m_Duration).SetLoops(tween::kEndless, tween::LoopType::Yoyo);
}

}  // namespace Tintaro
