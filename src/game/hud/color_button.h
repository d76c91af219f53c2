#pragma once

#include "framework/ui/click_handlers.h"
#include "game/picture/puzzle.h"
#include "game/util/particles_pool.h"
#include "platform/motion/tween_handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Tintaro {

/// One button of the palette. It shows its group's colours and how much of the group is painted, grows while
/// the group is selected, and flies away when it is complete. Its own node is the button's place in the
/// strip.
class ColorButton final : public Component {
 public:
  static constexpr char kTemplate[] = "Tintaro/Prefabs/ColorButton";

  static constexpr float IsCurrentColorScale = 0.7f;
  static constexpr float NoCurrentColorScale = 0.6f;
  static constexpr Vec3 ParticlesSize{39, 39, 0};
  // In seconds.
  static constexpr float ChangeColorDuration = 0.3f;
  static constexpr float ShakeDuration = 0.26f;
  static constexpr float DestroyShakeDuration = 0.18f;
  static constexpr float HideOnDestroyDuration = 0.4f;

  /// All that is seen of the button.
  Ref<Node> _buttonColorRoot;
  Ref<Image> _focusImage;
  Ref<Image> _progressImage;
  Ref<Image> _baseImage;
  /// The parent of the stripes that show a group's further colours.
  Ref<Node> _colorsHolder;

  /// The group's place in the picture's list.
  int ColorButtonId = -1;
  Ref<ColouringPartMassive> ColouringPart;

  void Init(ParticlesPool& painting, ParticlesPool& destroy);
  void SetFocusActive(bool active) { _focusImage->node().SetActive(active); }
  /// Leaves the palette for good.
  void Destroy();

 private:
  void OnActive() override;
  void OnInactive() override;

  void Painted(PuzzlePart& part);
  void ChangeColor(ColouringPartMassive& group);

  void AddStripes(const ColorList& colours);
  void ShowProgress();
  void Shake();
  void FlyAway();
  tween::Tween CloseGap(float seconds);
  ParticleSystem& TakeParticle(ParticlesPool& pool);
  bool IsMine(const ColorList& colours) const;
  bool IsInView() const;

  bool _isCurrentColor = false;
  int _countOfElements = 0;
  int _paintedElementsCount = 0;
  tween::Tween _shakeTween;
  tween::Tween _scaleTween;
  Ref<ParticlesPool> _paintingParticlesPool;
  Ref<ParticlesPool> _destroyParticlesPool;
};

/// Selects a palette button's group when the button is tapped. While it is disabled, taps do nothing.
class ButtonHandler final : public PointerClickBase {
 public:
  Ref<Canvas> _buttonCanvas;
  Ref<ColorButton> _colorButton;

  void SetVisible(bool visible) { _buttonCanvas->SetEnabled(visible); }

 private:
  void Click(const PointerEventData&) override;
};

}  // namespace Tintaro
