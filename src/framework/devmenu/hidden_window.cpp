/*
 * Builds the developer menu from top to bottom, one section a frame, and closes it again. Build is
 * the path through it all: the container and loading bar first, then the facts, the controls and
 * the blocks, and last the size of the captions. The sections share `content_height_`, the height
 * used so far, at which the next section is placed; it must therefore grow after a section is
 * measured and before the next one starts. Extensions come from a copy of the registry taken early
 * in the build, and one that throws a standard exception is reported and passed over.
 */
#include "framework/devmenu/hidden_window.h"

#include <algorithm>

#include "framework/devmenu/test_helper.h"
#include "framework/log/catched_exception.h"
#include "framework/runtime/service_container.h"
#include "framework/services/in_app_review.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"
#include "platform/ports/window.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"

namespace Klemo {
namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;
using Utility::HiddenMenuExtension;
using Utility::HiddenMenuExtensions::Entry;

constexpr char kFrameworkVersion[] = "7.11.0";

constexpr Color kBackground{0, 0.208f, 0.208f};
constexpr Color kScrollBarColor{1, 1, 1, 0.7f};
constexpr Color kHandleColor{0.63f, 1, 0.63f};
constexpr Color kLoadingColor{0.6f, 0.6f, 0.6f, 0.7f};
constexpr Color kProgressColor{0.3f, 1, 0.3f};

// In the menu's units.
constexpr float kTopMargin = 5;
// Merely a starting size: the first Grow replaces it with the height reckoned so far.
constexpr float kFirstContentHeight = 1000;
constexpr float kInfoLineHeight = 30;
constexpr float kInfoFontSize = 30;
constexpr float kInfoSmallestFontSize = 22;

constexpr int kControlsPerRowInLandscape = 7;
constexpr int kControlsPerRowInPortrait = 4;

void ReportFailure(const Entry& entry, const std::exception& e) {
  CatchedException::Log(
      fmt::format("Hidden menu attach {} extension failed. Target: {}", NameOf(entry.type), entry.target), e);
}

/// Calls one extension, and reports what it throws without letting it stop the menu.
template <class Function, class... Args>
bool Call(const Entry& entry, Args&&... args) {
  try {
    // An entry whose function is of another type makes std::get throw, which is reported like a
    // failure of the extension itself. An exception not derived from std::exception still gets
    // through.
    std::get<Function>(entry.function)(std::forward<Args>(args)...);
    return true;
  } catch (const std::exception& e) {
    ReportFailure(entry, e);
    return false;
  }
}

// Filters the menu's own copy rather than the registry, so that sections built in different frames
// work from the same list.
std::vector<Entry> OfType(const std::vector<Entry>& all, HiddenMenuExtension type) {
  std::vector<Entry> found;
  std::ranges::copy_if(all, std::back_inserter(found),
                       [type](const Entry& entry) { return entry.type == type; });
  return found;
}

/// A device that cannot tell a figure gives 0, which would read as a machine without it.
std::string Figure(int value) { return value > 0 ? std::to_string(value) : "unknown"; }

/// Such as "8x2400hz": the count and the speed, or those of them that the device can tell.
std::string Processors(const DeviceFacts& facts) {
  // A figure of 0 or less counts as unknown. With 8 processors and no speed the result is "8";
  // with neither it is "unknown".
  const bool counted = facts.processor_count > 0;
  const bool timed = facts.processor_megahertz > 0;
  if (counted && timed) return fmt::format("{}x{}hz", facts.processor_count, facts.processor_megahertz);
  if (timed) return fmt::format("{}hz", facts.processor_megahertz);
  return Figure(facts.processor_count);
}

std::string BuildFacts() {
  const DeviceFacts& facts = Device::facts();
  return fmt::format("{}: <b>{}</b>\nZemblo: <b>{}</b> Prototype: <b>{}</b>\nCore: {} {} RAM: {} GPU: {}\n",
                     facts.identifier, facts.version, facts.engine_version, kFrameworkVersion,
                     Processors(facts), facts.operating_system, Figure(facts.memory_megabytes),
                     Figure(facts.graphics_memory_megabytes));
}

Ref<HiddenInformation::TestHelper> FindTestHelper() {
  return ServiceContainer::host().Get<HiddenInformation::TestHelper>();
}

void SwitchTestHelper(CanvasConstructor::ChangeToggle&, bool on) {
  const auto helper = FindTestHelper();
  // The helper is looked up at each switch, not remembered, so a toggle that is out of step
  // neither adds a second one nor destroys a missing one.
  if (on && !helper) ServiceContainer::AddComponent<HiddenInformation::TestHelper>();
  if (!on && helper) Destroy(Ref<Component>(helper));
}

}  // namespace

HiddenWindow::HiddenWindow(std::string backToSceneName)
    : HiddenWindow(std::move(backToSceneName), CreateSimpleCanvas()) {}

HiddenWindow::HiddenWindow(std::string backToSceneName, Node& parent)
    : CanvasConstructor("HiddenMenu", parent), back_to_scene_(std::move(backToSceneName)) {
  // The notch covers the top of the screen.
  const Rect safe = Screen::safe_area();
  // At least 1, since it is a divisor. On a screen 2400 pixels high whose safe area ends at 2300,
  // a parent 1200 units high gets an offset of 1200 * 100 / 2400 = 50 units.
  const float screen_height = std::max(1, Screen::height());
  top_offset_ = parent.rect().size().y * (screen_height - safe.max.y) / screen_height;
}

Routine HiddenWindow::Build() {
  co_yield NextFrame();
  // Must be set before MakeContainer, which ends by sizing the content to it.
  content_height_ = top_offset_ + kTopMargin;
  MakeContainer();
  co_yield NextFrame();
  // Taken once, before the first section that reads it; what is registered later appears when the
  // menu is next built.
  extensions_ = Utility::HiddenMenuExtensions::All();
  MoveBar(0.4f);
  co_yield NextFrame();
  Grow(AddBuildInfo());
  MoveBar(0.5f);
  co_yield NextFrame();
  Grow(AddControls());
  MoveBar(0.7f);
  co_yield NextFrame();
  // AddBlocks returns the new total while Grow expects an increase, so the old height is taken
  // off: from 600 to 750 adds 150.
  Grow(AddBlocks(content_height_) - content_height_);
  // The progress bar is a child of this node and goes with it, so MoveBar must not be called from
  // here on.
  Destroy(loading_);
  co_yield NextFrame();  // laid out
  MatchCaptions();
}

void HiddenWindow::MakeContainer() {
  baseObject->Add<Image>().color = kBackground;

  content_ = AddRectView(*baseObject, kFirstContentHeight);
  Node& view = *content_->parent();
  const Rect safe = Screen::safe_area();
  const float screen_width = std::max(1, Screen::width());
  // The anchors are fractions of the screen's width, which keeps the view clear of cut-outs at the
  // sides. A safe area from 120 to 2280 on a width of 2400 gives 0.05 and 0.95.
  view.rect().SetAnchors({safe.min.x / screen_width, 0}, {safe.max.x / screen_width, 1});
  view.rect().SetAnchoredPosition({});
  view.rect().SetSizeDelta({});
  // Goes with the width that Grow takes off: 25 units narrower and 12.5 further left, the content
  // leaves the right edge to the scroll bar.
  content_->rect().SetAnchoredPosition({-kScrollBarWidth / 2, 0});

  Node& bar = AddObject(
      "Scroll", view, {.anchors = {{1, 0}, {1, 1}}, .size_delta = {kScrollBarWidth, 0}, .pivot = {1, 0.5f}});
  bar.Add<Image>().color = kScrollBarColor;
  auto& scrollbar = bar.Add<Scrollbar>();
  Node& handle = AddObject("Handle", bar, Placement());
  handle.Add<Image>().color = kHandleColor;
  scrollbar.handle = handle.rect();
  auto& scroll = *view.Get<ScrollRect>();
  scroll.vertical_scrollbar = scrollbar;
  scroll.auto_hide_scrollbars = true;
  Grow(0);  // so that the texts are measured at the width they keep

  // A child of the view, not of the content, so it neither scrolls nor counts towards the
  // content's height.
  loading_ = AddObject("Loading", view, Placement());
  loading_->Add<Image>().color = kLoadingColor;
  Node& progress = AddObject("Progress", *loading_,
                             {.anchors = {{0.1f, 0.5f}, {0.2f, 0.5f}}, .size_delta = {0, kLineHeight}});
  progress.Add<Image>().color = kProgressColor;
  progress_ = progress.rect();
}

void HiddenWindow::MoveBar(float end) { progress_->SetAnchorMax({end, 0.5f}); }

void HiddenWindow::Grow(float added) {
  content_height_ += added;
  content_->rect().SetSizeDelta({-kScrollBarWidth, content_height_});
}

float HiddenWindow::AddBuildInfo() {
  std::string info = BuildFacts();
  // The extensions append to one string in turn, highest priority first. What one has appended
  // before it throws stays in the text.
  for (const Entry& entry : OfType(extensions_, HiddenMenuExtension::BuildInfo)) {
    Call<Utility::HiddenMenuExtensions::TextFunction>(entry, info);
  }
  // The facts end with a line break so that an extension starts on its own line. A last one left
  // over would be counted below as an empty line.
  if (info.ends_with('\n')) info.pop_back();

  Text& text = AddText(*content_, Line(0, content_height_));
  text.node().SetName("BuildInfo");
  text.text = std::move(info);
  text.alignment = TextAnchor::UpperCenter;
  text.color = kWhite;
  text.best_fit_min_size = text.font_size = kInfoSmallestFontSize;
  text.best_fit_max_size = kInfoFontSize;
  text.node().Add<Outline>();

  // A long line, such as a list of notifications, wraps at a size that can still be read.
  const float lines = std::ranges::count(text.text, '\n') + 1;
  // Counting line breaks misses wrapped lines, so the measured height wins when it is larger.
  // Three lines give 90, but a text that needs 120 gets 120.
  const float height = std::max(kInfoLineHeight * lines, text.Measure(kVertical).preferred);
  text.node().rect().SetSizeDelta({0, height});
  return height;
}

float HiddenWindow::AddControls() {
  Node& column = AddVertical(*content_);
  column.SetName("Controls");
  AddStandardControls(AddHorizontal(column));
  int rows = 1;

  const bool landscape = Screen::height() < Screen::width();
  const int per_row = landscape ? kControlsPerRowInLandscape : kControlsPerRowInPortrait;
  Ref<Node> row;
  int placed = 0;
  for (const Entry& entry : OfType(extensions_, HiddenMenuExtension::Utility)) {
    // A row is opened only when the last one is full, and an empty one is used again. In landscape
    // the eighth control opens a second row; if its extension fails, `placed` stays 7 and the next
    // extension gets that same row.
    if (placed % per_row == 0 && (!row || row->child_count() > 0)) {
      row = AddHorizontal(column);
      ++rows;
    }
    // Call gives true or false, so a failed extension adds 0 and takes no place.
    placed += Call<Utility::HiddenMenuExtensions::ControlFunction>(entry, *row);
  }
  // The last row stays empty if whatever was meant for it failed; left in, it would add 70 units
  // of blank space.
  if (row && row->child_count() == 0) {
    Destroy(row);
    --rows;
  }

  // Each subscriber is reckoned as one line, whatever it really adds to the column.
  int lines = onCreateGUI().Count();
  if (lines > 0) onCreateGUI().Invoke(column);
  for (const Entry& entry : OfType(extensions_, HiddenMenuExtension::GUILine)) {
    lines += Call<Utility::HiddenMenuExtensions::ControlFunction>(entry, column);
  }

  // Two rows and three lines make 5 * 70 = 350 units.
  const float height = kLineHeight * (rows + lines);
  RectTransform& rect = column.rect();
  // With the pivot at the top left, the column hangs from the height used so far. Build adds the
  // column's own height only after this returns.
  rect.SetPivot({0, 1});
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetAnchoredPosition({0, -content_height_});
  rect.SetSizeDelta({0, height});
  return height;
}

void HiddenWindow::AddStandardControls(Node& row) {
  AddButton(row, "Rate app", [] { Services::InAppReview::Launch(); });
  AddToggle(row, "Test Helper", static_cast<bool>(FindTestHelper()), &SwitchTestHelper);
  AddButton(row, "Clear data", &Preferences::DeleteAll);
  AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});
}

// Takes and returns the total height, not an increase. Call would drop the function's result, so
// the exception is caught here; a block that throws leaves `height` as it was, and the next one
// starts at the same place.
float HiddenWindow::AddBlocks(float height) {
  for (const Entry& entry : OfType(extensions_, HiddenMenuExtension::GUIBlock)) {
    try {
      height = std::get<Utility::HiddenMenuExtensions::BlockFunction>(entry.function)(*content_, height);
    } catch (const std::exception& e) {
      ReportFailure(entry, e);
    }
  }
  return height;
}

// Needs a finished layout, because it reads the font sizes that the captions are really shown at.
// Captions shown at 28, 24 and 30 all get 24 as their upper limit. Controls without a text are
// skipped.
void HiddenWindow::MatchCaptions() {
  std::vector<Ref<Text>> captions;
  const auto take = [&captions](Component& control) {
    if (const Ref<Text> caption = control.node().GetInChildren<Text>()) captions.push_back(caption);
  };
  content_->ForEachInChildren<Button>(take);
  content_->ForEachInChildren<Toggle>(take);
  const auto smallest =
      std::ranges::min_element(captions, {}, [](const Ref<Text>& c) { return c->shown_font_size(); });
  if (smallest == captions.end()) return;
  const float size = (*smallest)->shown_font_size();
  for (const Ref<Text>& caption : captions) caption->best_fit_max_size = size;
}

void HiddenWindow::CloseWindow() {
  // Reads the registry itself, not `extensions_`, which is empty until Build has filled it. The
  // libraries are told before the scene starts to load, and a failing one does not keep the tester
  // in the menu.
  for (const Entry& entry : Utility::HiddenMenuExtensions::OfType(HiddenMenuExtension::OnClosed)) {
    Call<Utility::HiddenMenuExtensions::ClosedFunction>(entry);
  }
  if (const auto load = SceneManager::LoadAsync(back_to_scene_)) {
    load->on_done += &CanvasConstructor::CreateEventSystemIfNotExist;
  }
}

}  // namespace Klemo
