#pragma once

#include "game/tintaro.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/texture.h"
#include "platform/scene/node.h"

namespace Tintaro {

/// Makes the texture of the camera on its node the active render target, from which pixels are read back.
class RenderCamera final : public Component {
 private:
  void OnWake() override { _camera = node().Get<Camera>(); }
  void OnFirstFrame() override { RenderTexture::SetActive(_camera->target_texture); }

  Ref<Camera> _camera;
};

}  // namespace Tintaro
