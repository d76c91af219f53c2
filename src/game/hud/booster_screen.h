#pragma once

#include <vector>

#include "game/boosters/boosters.h"
#include "platform/core/event.h"
#include "platform/ui/canvas.h"

namespace Tintaro {

/// The booster screen: over the scene, it offers one booster of a chosen kind for a rewarded advert. It is
/// open while its node is active. The two screen templates each have their own component, which differ only
/// in the event by which they tell that they open and close.
class BoosterScreen : public Component {
 public:
  /// Fired by `OnRepeatShopAdvertisingClick`; the template says what it does.
  Event<> m_OnAdvertisingNeeded;
  /// Given its own sorting order while the screen of the painting scene is open.
  Ref<Canvas> m_RepeatVideoButtonCanvas;

  /// For a reward button, with its kind.
  void RewardVideo(Boosters id);
  void OnRepeatShopAdvertisingClick() { m_OnAdvertisingNeeded(); }
  /// The kind that the advert on its way earns; `None` while none is.
  Boosters chosen() const { return m_BoosterType; }

 protected:
  BoosterScreen(Event<bool>& open_close, bool sorts_repeat_button)
      : open_close_(open_close), sorts_repeat_button_(sorts_repeat_button) {}

 private:
  void OnActive() override;
  void OnInactive() override;

  void RewardComplete();

  Event<bool>& open_close_;
  bool sorts_repeat_button_;
  Boosters m_BoosterType = Boosters::None;
};

/// The screen of the painting scene.
class BillingManagerMenu final : public BoosterScreen {
 public:
  BillingManagerMenu() : BoosterScreen(BillingManagesActive(), /*sorts_repeat_button=*/true) {}
  /// True as the screen opens, false as it closes.
  static Event<bool>& BillingManagesActive();
};

namespace DorlaShop {

/// The same screen in Dorla's template.
class ShopController final : public BoosterScreen {
 public:
  ShopController() : BoosterScreen(OnShopActive(), /*sorts_repeat_button=*/false) {}
  static Event<bool>& OnShopActive();
};

}  // namespace DorlaShop

/// On the first opening ever, lets the reward buttons rise into place before the close button shows.
class ShopAnimation final : public Component {
 public:
  static constexpr char kShownKey[] = "IsFirstShopOpen";

  float m_AnimDuration = 1;
  float m_Offset = 8;
  Ref<Node> m_CloseButton;
  std::vector<Ref<Node>> m_RewardBoosters;

 private:
  void OnFirstFrame() override;
};

}  // namespace Tintaro
