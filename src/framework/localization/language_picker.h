#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/localization/language.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Klemo::Localization {

/// Shows the current language's flag on its node's image, and can build one toggle for each flag.
class LangButton final : public Component {
 public:
  using Flag = std::shared_ptr<const Sprite>;

  /// The caption of a language, in that language.
  static std::string GetLangText(Language lang);

  void SetSprite(Language lang);
  /// Null, with an error, for a language without a flag.
  Flag GetLangSprite(Language lang) const;
  Ref<Image> GetButtonImage() const { return node().Get<Image>(); }
  void ParseIcons();
  /// For a scene's builder: replaces the children of `toggles_parrent` with a toggle for each flag.
  void SpawnToggles();

  /// Each sprite is named after its language.
  std::vector<Flag> lang_array;
  /// Hidden when there is nothing to choose from.
  Ref<Node> parentSettings;
  Ref<Node> toggles_parrent;
  Ref<const Template> toggle_template;
  Ref<Text> language_text;

 private:
  void OnWake() override;
  void OnActive() override;
  void OnInactive() override;

  void SpawnToggle(Language lang, const Flag& flag) const;

  /// In the order of `lang_array`.
  std::vector<std::pair<Language, Flag>> lang_icons_;
};

/// Makes the toggle on its node choose a language. It hides itself if that language is not available.
class LangToggle final : public Component {
 public:
  void OnValueChanged(bool enabled);

  Language lang = Language::None;

 private:
  void OnWake() override;
};

/// The list of language toggles, which slides out by its own size and scrolls to the current language.
class SlidingPanel : public Component {
 public:
  virtual void Init();
  /// Opens the panel, or closes it.
  void ShowMenu();

  /// A local position. The panel is hidden at its parent's origin.
  Vec2 GetSlidingTarget(bool show, const RectTransform& t) const;
  /// From 0 for the first toggle to 1 for the last.
  float GetScrollPos(int active_item) const;
  void ScrollToActive(float pos);
  void OnStopMove() { moving_ = false; }

  bool sliderShown() const { return shown_; }
  bool isMoving() const { return moving_; }

  bool default_hidden = true;
  /// An arrow that turns round as the panel opens.
  Ref<RectTransform> Rotator;
  /// The first one below the node, if it is not set.
  Ref<ScrollRect> scroller;
  Vec2 slide_direction{};
  /// In seconds.
  float sliderDeuration = 0.5f;

 private:
  void OnWake() override;
  void OnFirstFrame() override { Init(); }

  void RevealCurrentLanguage();
  void Turn(float degrees) { Rotator->node().SetLocalEuler({0, 0, degrees}); }
  void Slide(Vec3 position) { node().SetLocalPosition(position); }

  std::vector<Ref<LangToggle>> children_;
  bool shown_ = false;
  bool moving_ = false;
};

}  // namespace Klemo::Localization

namespace Klemo::Linker {
using SlidingPanel = Localization::SlidingPanel;
}
