/*
 * Builds the settings dialogue as one tree under a root that carries the SettingsPanel component.
 * AddSettings creates that component first, hands it the hidden blocker and panel, then stacks the
 * title, audio switches, language card, quality card and links in the panel's column. The helpers
 * wire each control to a framework component on its own node, so little state lives here. The
 * opening button stands outside the tree, in the caller's place, and reaches the panel through the
 * shared component.
 */
#include "content/menu/settings_panel.h"

#include "audio/audio_toggle.h"
#include "bundles/bundle_loading_progress.h"
#include "content/widgets.h"
#include "framework/localization/language_picker.h"
#include "framework/localization/language_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/services/external_links.h"
#include "framework/ui/quality_settings_menu.h"
#include "game/core/audio_controller.h"
#include "platform/core/text.h"

namespace content {

using namespace theme;
using Klemo::Language;
using Klemo::Audio::AudioToggle;

namespace {

constexpr float kPanelWidth = 640;
constexpr float kPanelMargin = 32;
// 640 less a margin of 32 on each side gives 576, and the cards' own padding then takes kGap from
// each side.
constexpr float kCardWidth = kPanelWidth - 2 * kPanelMargin;
constexpr float kCardContentWidth = kCardWidth - 2 * kGap;
constexpr Vec2 kTitleSize{420, 88};
/// The ribbon's tails and fold.
constexpr Padding kAroundTitle{76, 76, 4, 20};

constexpr Vec2 kCaptionSize{176, 44};
constexpr float kSwitchSpacing = 72;

constexpr Vec2 kIconSize{52, 44};
// Two toggles and the kSmallGap between them fill the card's width exactly. The divisor is the
// number of entries in kLanguages, so a third language needs a new width.
constexpr Vec2 kLanguageSize{(kCardContentWidth - kSmallGap) / 2, kTouchSize};
constexpr Vec2 kFlagSize{64, 48};
// What the two step buttons leave of the row, with one kGap between each button and the bar.
constexpr float kQualityBarWidth = kCardContentWidth - 2 * (kTouchSize + kGap);

constexpr Vec2 kLinkSize{kCardContentWidth, 80};
constexpr float kLinkFont = 26;

/// Each is offered under its own name for itself.
constexpr std::pair<Language, const char*> kLanguages[] = {{Language::English, "English"},
                                                           {Language::Russian, "Русский"}};

/// Names the levels in the player's language.
class TranslatedQualityMenu final : public Klemo::QualitySettingsMenu {
 private:
  void OnFirstFrame() override {
    // By the first frame AddQualityCard has set levelName, which Translate writes to.
    Klemo::LocalizationManager::OnTextLoaded() += {this, &TranslatedQualityMenu::Translate};
  }

  // The language argument is not needed: the name is looked up again for the current target level.
  void Translate(Language) { levelName->text = GetLevelName(targetLevel()); }

  std::string GetLevelName(int level) const override {
    // The base class's name serves as both key and fallback: a level called "Low" gives the key
    // "quality_low" and the text "Quality: Low". The qualified call matters, since an unqualified
    // one would call this override again without end.
    const std::string name = QualitySettingsMenu::GetLevelName(level);
    return Klemo::LocalizationManager::GetString("quality_" + ToLower(name), "Quality: " + name);
  }
};

// Makes a label that starts with its English text and carries the key for its translation. Use it
// for fixed wording; text that a component rewrites, such as a card's heading, is a plain label
// without a key.
Text& Words(Part parent, std::string key, std::string english, float font_size, Color color = kInk) {
  Text& label = ShrinkToFit(Label(parent, "Label", std::move(english), font_size, color));
  label.node().Add<Klemo::Localization::LanguageTextKey>(std::move(key));
  return label;
}

std::string FlagOf(Language language) { return "flags/" + Klemo::NameOf(language); }

/// A ribbon that lies across the panel's top edge.
void AddTitle(Node& panel) {
  Image& ribbon = Picture(panel, "Title", "ui/ribbon", kSun);
  // Raised by half its height, 44 of 88, the ribbon is centred on the panel's edge. It must ignore
  // the layout, or the panel's column would stack it as a row of its own.
  Place(ribbon, kTop, {0, kTitleSize.y / 2}, kTitleSize).node().Get<LayoutElement>()->ignore_layout = true;
  // Inside the 420 by 88 ribbon the padding leaves the words 268 by 64.
  Stretch(Words(ribbon, "settings", "Settings", kButtonFont), kAroundTitle);
}

Button& AddCloseButton(Node& panel) {
  // The positive offsets push the button out past the panel's top right corner, so it too stays
  // out of the column's layout.
  Button& close =
      Place(RoundButton(panel, "Close", "icons/close", kCoral, kTouchSize), kTopRight, {kGap, kLargeGap});
  close.node().Get<LayoutElement>()->ignore_layout = true;
  return close;
}

/// The toggle is on while its subject is silenced, so its two faces change places.
Toggle& AudioSwitch(Part row, std::string name, AudioToggle::Toggles type, Color color) {
  // One name yields the icons and the key: "Sound" gives "icons/sound_off", "icons/sound_on" and
  // "settings_sound". Renaming a switch therefore calls for matching sprites and texts.
  const std::string subject = ToLower(name);
  Toggle& toggle = IconToggle(row, name, "icons/" + subject + "_off", "icons/" + subject + "_on", kMuted);
  toggle.node().Get<Image>()->color = color;
  toggle.node().Add<AudioToggle>().ToggleType = type;
  Place(Words(toggle, "settings_" + subject, name, kSmallFont), kBottom, {0, -kCaptionSize.y}, kCaptionSize);
  return toggle;
}

void AddAudioSwitches(Node& panel) {
  auto& row = Row(panel, "Audio", kSwitchSpacing);
  // The captions hang below their toggles, outside the row's own content, so the row reserves
  // their height here. Without it they would run into the language card.
  row.padding.bottom = kCaptionSize.y;
  AudioSwitch(row, "Sound", AudioToggle::Toggles::Sounds, kBlue);
  Toggle& music = AudioSwitch(row, "Music", AudioToggle::Toggles::Music, kTeal);
  AudioSwitch(row, "Vibration", AudioToggle::Toggles::Vibro, kOrange);
  // The toggle itself mutes the music only for this run.
  music.on_value_changed += +[](bool silenced) { Klemo::AudioController::EnableMusic(!silenced); };
}

// References to the parts that a caller still has to fill in; the nodes themselves belong to the
// scene.
struct Card {
  Node& node;
  Image& icon;
  Text& heading;
  HorizontalLayoutGroup& controls;
};

// The sheet is made first, so that the heading and controls lie over it. The heading starts out
// empty, and the caller must hand it to a component that writes its text.
Card AddCard(Node& panel, std::string name, std::string_view icon, Color tint) {
  auto& card = Column(panel, std::move(name), kSmallGap);
  card.padding = Padding::All(kGap);
  Stretch(Picture(card, "Sheet", "ui/rounded_large", kCream));

  Node& top = Resize(Group(card, "Heading"), {kCardContentWidth, kIconSize.y});
  Image& glyph = Place(Picture(top, "Icon", icon, tint), kLeft, {}, kIconSize);
  Text& heading =
      Stretch(ShrinkToFit(Label(top, "Label", "", kSmallFont)), {.left = kIconSize.x + kSmallGap});
  heading.alignment = TextAnchor::MiddleLeft;
  return {card.node(), glyph, heading, Row(card, "Controls")};
}

void LanguageToggle(Part row, Language language, std::string name) {
  Toggle& toggle = Choice(row, Klemo::NameOf(language), kLanguageSize);
  toggle.node().Add<Klemo::Localization::LangToggle>().lang = language;
  Place(Picture(toggle, "Flag", FlagOf(language)), kLeft, {kGap, 0}, kFlagSize);
  Stretch(ShrinkToFit(Label(toggle, "Label", std::move(name), kSmallFont)),
          {.left = kGap + kFlagSize.x + kSmallGap, .right = kSmallGap});
}

void AddLanguageCard(Node& panel) {
  const Card card = AddCard(panel, "Language", FlagOf(Language::English), kWhite);
  card.controls.spacing = kSmallGap;
  // This component gets the card's own icon and heading, so the card's top line shows the current
  // language while the toggles below offer the choice.
  auto& current = card.icon.node().Add<Klemo::Localization::LangButton>();
  current.language_text = card.heading;
  current.parentSettings = card.node;
  for (const auto& [language, name] : kLanguages) {
    // The flags are stored in the order of kLanguages, English at 0 and Russian at 1, the same
    // order as the toggles.
    current.lang_array.push_back(LoadSprite(FlagOf(language)));
    LanguageToggle(card.controls, language, name);
  }

  // The new flag fills up over the old one while the voice is on its way.
  Image& arriving = Stretch(Picture(card.icon, "Arriving", FlagOf(Language::English)));
  arriving.type = Image::Type::Filled;
  // Disabled at first, so that only the flag beneath it is seen; LanguageBundleProgress receives
  // it as its progress image.
  arriving.SetEnabled(false);
  card.icon.node().Add<Klemo::AssetBundles::LanguageBundleProgress>().progress = arriving;
}

Klemo::PointerClickHandler& StepButton(Part row, std::string name, std::string_view icon) {
  return RoundButton(row, std::move(name), icon, kViolet, kTouchSize)
      .node()
      .Add<Klemo::PointerClickHandler>();
}

void AddQualityCard(Node& panel) {
  const Card card = AddCard(panel, "Quality", "icons/quality", kViolet);
  auto& menu = card.node.Add<TranslatedQualityMenu>();
  menu.levelName = card.heading;
  menu.decreaseLevel = StepButton(card.controls, "Lower", "icons/minus");
  menu.fillProgress = ProgressBar(card.controls, "Bar", kQualityBarWidth).rect();
  menu.increaseLevel = StepButton(card.controls, "Higher", "icons/plus");
}

/// Plain words rather than a bright button: they are for parents, and should not tempt a child.
Klemo::OpenPolicyURL& Link(Part column, std::string name, std::string_view icon, std::string english) {
  // A clear image over the whole 80-unit row takes the taps, so the gaps around the icon and words
  // respond as well.
  Image& area = Resize(Group(column, name), kLinkSize).Add<Image>();
  area.color = kClear;
  Clicking(area);
  Place(Picture(area, "Icon", icon, kViolet), kLeft, {}, kIconSize);
  Text& words = Words(area, "settings_" + ToLower(name), std::move(english), kLinkFont, kVioletShade);
  Stretch(words, {.left = kIconSize.x + kSmallGap}).alignment = TextAnchor::MiddleLeft;
  return area.node().Add<Klemo::OpenPolicyURL>();
}

void AddLinks(Node& panel) {
  auto& column = Column(panel, "Links", 0);
  Link(column, "Policy", "icons/shield", "Privacy policy");
  // Both links use the same component, and this flag alone tells them apart.
  Link(column, "Terms", "icons/document", "Terms of use").openTermsOfUse = true;
}

}  // namespace

Klemo::SettingsPanel& AddSettings(Node& canvas, Part button_place) {
  Node& root = Group(canvas, "Settings");
  // The component sits on the root, which stays active while the blocker and panel are hidden.
  auto& settings = root.Add<Klemo::SettingsPanel>();
  settings.contains_external_links = true;
  settings.blocker = Hidden(Scrim(root, "Blocker")).node();

  Node& panel = Hidden(Dialogue(SafeArea(root), "Panel", kPanelWidth));
  // The top padding is the ribbon's full 88 units. Its lower half covers 44 of them, which leaves
  // 44 clear above the audio switches.
  panel.Get<VerticalLayoutGroup>()->padding = {kPanelMargin, kPanelMargin, kTitleSize.y, kGap};
  settings.pannel = panel.rect();
  AddTitle(panel);
  AddAudioSwitches(panel);
  AddLanguageCard(panel);
  AddQualityCard(panel);
  AddLinks(panel);

  AddCloseButton(panel).on_click += {&settings, [&settings] { settings.ShowPannel(false); }};
  RoundButton(button_place, "Settings", "icons/settings", kViolet, kTouchSize).on_click +=
      {&settings, &Klemo::SettingsPanel::OpenSettingsPannel};
  return settings;
}

}  // namespace content
