/*
 * Lets the player choose a language, through three components. LangButton shows the current flag
 * and caption and makes a toggle for each flag it could match to a language; LangToggle hands its
 * language to Languages when switched on; SlidingPanel moves the list in and out and scrolls it to
 * the current language. The choice comes back to the button through the OnLangChange event, not
 * directly from the toggle. SlidingPanel gathers the toggles in Init, so they have to be spawned
 * before that.
 */
#include "framework/localization/language_picker.h"

#include <algorithm>

#include "framework/localization/languages.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/do_smooth_instruction.h"
#include "framework/runtime/next_frame_call.h"
#include "platform/graphics/sprite.h"

namespace Klemo::Localization {
namespace {

constexpr std::pair<Language, const char*> kCaptions[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
};

constexpr float kOpenDegrees = 180;

}  // namespace

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [language, caption] : kCaptions) {
    if (language == lang) return caption;
  }
  // For languages without a caption of their own, such as "Language: English".
  return "Language: " + NameOf(lang);
}

void LangButton::OnWake() {
  // With fewer than two languages there is nothing to choose, so the whole setting is hidden.
  if (Languages::available_languages().size() < 2 && parentSettings) parentSettings->SetActive(false);
  ParseIcons();
}

void LangButton::OnActive() {
  // Set by hand first, because a change made while the button was inactive raised no call here.
  SetSprite(Languages::GetLanguage());
  Languages::OnLangChange() += {this, &LangButton::SetSprite};
}

void LangButton::OnInactive() { Languages::OnLangChange() -= {this, &LangButton::SetSprite}; }

void LangButton::SetSprite(Language lang) {
  // Without a flag for the language the former picture stays, while the caption still changes.
  if (Flag flag = GetLangSprite(lang)) GetButtonImage()->sprite = std::move(flag);
  if (language_text) language_text->text = GetLangText(lang);
}

LangButton::Flag LangButton::GetLangSprite(Language lang) const {
  for (const auto& [language, flag] : lang_icons_) {
    if (language == lang) return flag;
  }
  KlemoDebug::Localization.Error("Language icon not found for name: {}", NameOf(lang));
  return nullptr;
}

void LangButton::ParseIcons() {
  lang_icons_.clear();
  for (const Flag& flag : lang_array) {
    if (!flag) continue;
    // The sprite's name must be that of a Language value; any other name becomes None and is
    // reported below.
    const Language lang = ParseEnum<Language>(flag->name).value_or(Language::None);
    const auto earlier = std::ranges::find(lang_icons_, lang, &std::pair<Language, Flag>::first);
    if (lang == Language::None) {
      KlemoDebug::Localization.Error("Icon Key should be language name, but is: {}", flag->name);
    } else if (earlier != lang_icons_.end()) {
      // A second flag for the same language replaces the first but keeps its place in the order,
      // so no language gets two toggles.
      earlier->second = flag;
    } else {
      lang_icons_.emplace_back(lang, flag);
    }
  }
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_template) return;
  // The icons may still be unread if this is called before OnWake.
  if (lang_icons_.empty()) ParseIcons();
  for (Node& old_toggle : toggles_parrent->children()) {
    old_toggle.SetActive(false);  // it lives until the end of the frame, and must not choose a language
    Destroy(old_toggle);
  }
  for (const auto& [lang, flag] : lang_icons_) SpawnToggle(lang, flag);
}

void LangButton::SpawnToggle(Language lang, const Flag& flag) const {
  toggle_template->Instantiate(toggles_parrent, [&](Node& copy) {
    copy.SetName(NameOf(lang));
    copy.SetLocalScale(1);
    const Ref<Toggle> toggle = copy.Get<Toggle>();
    if (!toggle) return;
    // The toggle's own target graphic comes first, then any graphic on the copy. The flag is set
    // only if that is an Image.
    Graphic* target = toggle->target_graphic ? toggle->target_graphic.get() : copy.Implementing<Graphic>();
    if (auto* image = dynamic_cast<Image*>(target)) image->sprite = flag;
    // LangToggle::OnWake reads `lang` to decide whether to show and whether to switch on, so it
    // has to be in place by the time the copy wakes.
    copy.GetOrAdd<LangToggle>().lang = lang;
    toggle->SetGroup(toggles_parrent->Get<ToggleGroup>());
  });
}

void LangToggle::OnWake() {
  if (!Languages::IsAvailable(lang)) return node().SetActive(false);
  const Ref<Toggle> toggle = node().Get<Toggle>();
  // Switched on before subscribing, so that showing the current language does not set it again.
  if (lang == Languages::GetLanguage()) toggle->SetIsOn(true);
  toggle->on_value_changed += {this, &LangToggle::OnValueChanged};
}

void LangToggle::OnValueChanged(bool enabled) {
  // The toggle being switched off reports a change too, which must not choose its language.
  if (enabled) Languages::SetLanguage(lang);
}

void SlidingPanel::OnWake() {
  if (!scroller) scroller = node().GetInChildren<ScrollRect>();
}

void SlidingPanel::Init() {
  if (scroller) {
    // The order found here matters: GetScrollPos takes a toggle's index as its place in the list.
    children_ = scroller->content->node().GetAllInChildren<LangToggle>();
  } else {
    KlemoDebug::Localization.Warning("SlidingPanel have no ScrollRect in childrens");
  }
  if (Rotator) Turn(0);
  moving_ = false;
  shown_ = !default_hidden;
  if (default_hidden) node().SetLocalPosition(GetSlidingTarget(false, node().rect()));
}

// Flips between shown and hidden. Called in mid-move, it stops the running routines and starts
// from the present angle and position, again over the full duration, so the panel turns back
// without a jump.
void SlidingPanel::ShowMenu() {
  if (moving_) StopAllRoutines();
  shown_ = !shown_;
  if (shown_ && scroller) RevealCurrentLanguage();

  moving_ = true;
  const Action<> stopped = {this, &SlidingPanel::OnStopMove};
  if (Rotator) {
    const float angle = Rotator->node().local_euler().z;
    StartRoutine(
        DoSmoothInstruction(angle, shown_ ? kOpenDegrees : 0, sliderDeuration, {this, &SlidingPanel::Turn})
            .OnComplete(stopped));
  }
  const Vec3 target(GetSlidingTarget(shown_, node().rect()), 0);
  StartRoutine(
      DoSmoothInstruction(node().local_position(), target, sliderDeuration, {this, &SlidingPanel::Slide})
          .OnComplete(stopped));
}

void SlidingPanel::RevealCurrentLanguage() {
  const Language current = Languages::GetLanguage();
  // Toggles that have been destroyed since Init read as null and are skipped, though they still
  // count in the index.
  const auto found = std::ranges::find_if(
      children_, [current](const auto& toggle) { return toggle && toggle->lang == current; });
  if (found == children_.end()) return;
  const float position = GetScrollPos(static_cast<int>(found - children_.begin()));
  NextFrameCall::Add({this, [this, position] { ScrollToActive(position); }});
}

Vec2 SlidingPanel::GetSlidingTarget(bool show, const RectTransform& t) const {
  // Hidden is the local origin, and shown is one panel size away: a size of 300 by 600 with
  // direction (0, -1) gives (0, -600).
  return show ? t.size() * slide_direction : Vec2(0);
}

float SlidingPanel::GetScrollPos(int active_item) const {
  // The first of five toggles gives 0, the second 0.25 and the last 1. Fewer than two would divide
  // by zero.
  return children_.size() < 2 ? 1 : static_cast<float>(active_item) / (children_.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  if (scroller->vertical) {
    // A vertical position counts from the bottom, so 0.25 down the list becomes 0.75. A list that
    // scrolls both ways is moved only vertically.
    scroller->SetVerticalNormalizedPosition(1 - pos);
  } else if (scroller->horizontal) {
    scroller->SetHorizontalNormalizedPosition(pos);
  }
}

}  // namespace Klemo::Localization
