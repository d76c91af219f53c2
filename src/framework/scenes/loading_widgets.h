#pragma once

#include "framework/klemo.h"
#include "platform/scene/component.h"

namespace Klemo::SceneManagement {

/// Follows the scene loader's progress while it is active, starting from nothing each time.
class LoadingWidget : public Component {
 private:
  /// From 0 to 1.
  virtual void Show(float progress) = 0;
  virtual void Clear() { Show(0); }

  void OnActive() override;
  void OnInactive() override;
};

/// Fills the image on its node.
class LoadingIndicator final : public LoadingWidget {
 public:
  void UpdateIndicator(float progress);

 private:
  void Show(float progress) override { UpdateIndicator(progress); }
};

/// Writes a percentage into the text on its node.
class LoadingPercent final : public LoadingWidget {
 public:
  void UpdatePercent(float progress);

 private:
  void Show(float progress) override { UpdatePercent(progress); }
  void Clear() override;
};

/// Stretches its node across that share of its parent's width.
class LoadingProgressRect final : public LoadingWidget {
 public:
  void OnLoadProgressChange(float progress);

 private:
  void Show(float progress) override { OnLoadProgressChange(progress); }
};

}  // namespace Klemo::SceneManagement
