/*
 * Drives the controls with simulated fingers and keys, and checks what they report and where they
 * end up. The fixture's buttons all add to one click counter, so a test tells a click from a drag
 * by whether the counter moved. Scene positions count upwards from the bottom of the screen, while
 * immediate controls count down from the top of a screen 1000 high, so a touch at height 950 lands
 * at 50 for them.
 */
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "ui_test.h"

namespace platform {
namespace {

/// Writes down the pointer events that it hears.
class Listener : public Component,
                 public PointerDownReceiver,
                 public PointerUpReceiver,
                 public PointerClickReceiver,
                 public PointerHoverReceiver {
 public:
  // Empties the record, so that each expectation sees only what came since the last one.
  std::string Take() { return std::exchange(heard_, {}); }

  void OnPointerDown(const PointerEventData&) override { heard_ += "down "; }
  void OnPointerUp(const PointerEventData&) override { heard_ += "up "; }
  void OnPointerClick(const PointerEventData&) override { heard_ += "click "; }
  void OnPointerEnter(const PointerEventData&) override { heard_ += "enter "; }
  void OnPointerExit(const PointerEventData&) override { heard_ += "exit "; }

 private:
  std::string heard_;
};

class ControlsTest : public UiTest {
 protected:
  Button& AddButton(Node& parent, Rect place) {
    auto& button = AddBox(parent, place, "Button").Add<Button>();
    button.on_click += {this, [this] { ++clicks_; }};
    return button;
  }

  /// A view of 400 by 400 at the screen's origin, over a column of buttons that is 2000 high.
  ScrollRect& AddList() {
    Node& view = AddBox(*canvas_, {{0, 0}, {400, 400}});
    view.Add<Mask>();
    Node& content = view.AddChild("Content");
    // With pivot and anchors at the top edge, the anchored height is 0 at the start of the list
    // and grows as the list moves up.
    content.rect().SetPivot({0.5f, 1});
    content.rect().Stretch();
    content.rect().SetAnchorMin({0, 1});
    content.Add<GridLayoutGroup>().cell_size = {400, 100};
    // The height follows from the active rows, so hiding rows or shrinking the cells shortens the
    // content.
    content.Add<ContentSizeFitter>().vertical = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 20; ++i) AddButton(content, {});
    auto& scroll = view.Add<ScrollRect>();
    scroll.content = content.rect();
    scroll.horizontal = false;
    Step();
    return scroll;
  }

  int clicks_ = 0;
};

TEST_F(ControlsTest, EventsBubbleUpAndOnlyALiftOnTheSameThingClicks) {
  Node& panel = AddBox(*canvas_, {{0, 0}, {200, 200}});
  auto& listener = panel.Add<Listener>();
  Tap(AddBox(panel, {{50, 50}, {100, 100}}));
  EXPECT_EQ(listener.Take(), "enter down up click exit ");

  // The finger goes down on the inner box and lifts on the panel around it. The panel hears both,
  // so for its listener this is still a click.
  Drag({60, 60}, {150, 150});
  EXPECT_EQ(listener.Take(), "enter down up click exit ");
  // The lift is outside the panel, so the exit comes first and no click follows.
  Drag({60, 60}, {400, 400});
  EXPECT_EQ(listener.Take(), "enter down exit up ");

  Finger(0, TouchPhase::Began, {60, 60});
  Finger(0, TouchPhase::Canceled, {60, 60});
  EXPECT_EQ(listener.Take(), "enter down up exit ");

  Finger(0, TouchPhase::Began, {60, 60});
  EXPECT_TRUE(EventSystem::IsPointerOverInterface());
  // Disabling the event system ends the press at once with an up and an exit, and the later lift
  // adds nothing.
  EventSystem::current()->SetEnabled(false);
  EXPECT_FALSE(EventSystem::IsPointerOverInterface());
  Finger(0, TouchPhase::Ended, {60, 60});
  EXPECT_EQ(listener.Take(), "enter down up exit ");
}

TEST_F(ControlsTest, TouchesGoToWhatIsDrawnOnTop) {
  Node& lower = AddBox(*canvas_, {{0, 0}, {200, 200}});
  Node& upper = AddBox(*canvas_, {{0, 0}, {200, 200}});
  EXPECT_THROW(Tap(lower), std::runtime_error);

  auto& nested = lower.Add<Canvas>();
  // The order counts for nothing until the canvas overrides sorting, so the upper box can still be
  // tapped.
  nested.sorting_order = 1;
  EXPECT_TRUE(CanTap(upper));
  nested.override_sorting = true;
  EXPECT_EQ(EventSystem::RaycastAll({9, 9}), (std::vector<Ref<Node>>{lower, upper}));
  nested.SetEnabled(false);
  EXPECT_EQ(EventSystem::RaycastAll({9, 9}), (std::vector<Ref<Node>>{upper}));

  upper.Get<Image>()->raycast_target = false;
  EXPECT_FALSE(EventSystem::Raycast({9, 9}));
  nested.SetEnabled(true);
  // The upper box takes no touches by now, and the lower one, scaled to nothing, has no area left
  // to hit.
  lower.SetLocalScale(0);
  EXPECT_FALSE(EventSystem::Raycast({100, 100}));
}

TEST_F(ControlsTest, ButtonsObeyInteractabilityAndEachFingerClicksItsOwn) {
  Button& left = AddButton(*canvas_, {{0, 0}, {100, 100}});
  AddButton(*canvas_, {{200, 0}, {300, 100}});
  // Two fingers 200 apart around x 150 stand at 50 and 250, one on each button.
  Pinch({150, 50}, 200, 200);
  EXPECT_EQ(clicks_, 2);

  left.interactable = false;
  Tap(left.node());
  left.interactable = true;
  // The button's own flag is on again, so only the group on its parent can hold back this tap.
  canvas_->Add<CanvasGroup>().interactable = false;
  Tap(left.node());
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ControlsTest, AButtonMayVanishUnderTheFingerOrThrow) {
  Button& doomed = AddButton(*canvas_, {{0, 0}, {100, 100}});
  Finger(0, TouchPhase::Began, {50, 50});
  Destroy(doomed.node());
  Step();
  // The successor lies under the same finger but was not what the finger pressed, so the lift must
  // not click it.
  Button& successor = AddButton(*canvas_, {{0, 0}, {100, 100}});
  Finger(0, TouchPhase::Ended, {50, 50});
  EXPECT_EQ(clicks_, 0);

  successor.on_click += [] { throw std::runtime_error("broken handler"); };
  Tap(successor.node());
  // The exception ends in the log instead of reaching the test, and the button still counts as
  // released.
  EXPECT_EQ(TakeLogged("broken handler"), 1);
  EXPECT_FALSE(successor.pressed());
}

TEST_F(ControlsTest, AToggleGroupKeepsExactlyOneOn) {
  auto& group = canvas_->Add<ToggleGroup>();
  std::string changes;
  std::vector<Toggle*> toggles;
  for (const int i : {0, 1}) {
    auto& toggle = AddBox(*canvas_, Rect::Around({100, 100 + 200 * i}, {80, 80})).Add<Toggle>();
    toggle.graphic = AddBox(toggle.node(), {{0, 0}, {10, 10}}).Get<Image>();
    toggle.SetGroup(group);
    toggle.on_value_changed +=
        {this, [&changes, i](bool on) { changes += fmt::format("{}{} ", i, on ? '+' : '-'); }};
    toggles.push_back(&toggle);
  }
  for (const int i : {0, 1, 1}) Tap(toggles[i]->node());
  // The old toggle goes off before the new one goes on, and tapping the one that is on changes
  // nothing.
  EXPECT_EQ(changes, "0+ 0- 1+ ");
  EXPECT_FALSE(toggles[0]->graphic->enabled());
  EXPECT_TRUE(toggles[1]->graphic->enabled());
}

TEST_F(ControlsTest, ADragFromAButtonScrollsCoastsAndDoesNotClick) {
  ScrollRect& scroll = AddList();
  // Scrolling must go on while the game's time stands still.
  Time::SetScale(0);
  Drag({200, 50}, {202, 54});
  EXPECT_EQ(clicks_, 1) << "a wobbly tap";
  EXPECT_EQ(scroll.normalized_position().y, 1);

  Drag({200, 10}, {200, 90});
  EXPECT_EQ(clicks_, 1);
  const float at_release = scroll.content->anchored_position().y;
  // The finger moved 80, and the content may lag behind by the distance that it took to tell a
  // drag from a tap.
  EXPECT_NEAR(at_release, 80, EventSystem::drag_threshold());
  ASSERT_TRUE(RunUntil([&] { return scroll.velocity() == Vec2(0); }));
  EXPECT_GT(scroll.content->anchored_position().y, at_release + 80);
}

TEST_F(ControlsTest, ContentSpringsBackAndThenRests) {
  ScrollRect& scroll = AddList();
  Drag({200, 390}, {200, 90});
  // The finger pulls 300 beyond the top, but the content follows only part of the way.
  EXPECT_LT(scroll.content->anchored_position().y, -50);
  EXPECT_GT(scroll.content->anchored_position().y, -200);
  RunFor(1.5f);
  EXPECT_EQ(scroll.normalized_position().y, 1);

  scroll.SetVerticalNormalizedPosition(0);
  EXPECT_TRUE(CanTap(scroll.content->node().child(19)));
  // At the bottom the view of 400 shows the last four rows, 16 to 19, so row 15 lies just above
  // its edge.
  EXPECT_FALSE(CanTap(scroll.content->node().child(15))) << "it is clipped";
  // Two rows are left, 200 high in a view of 400, so the content has to return to the top.
  for (int i = 2; i < 20; ++i) scroll.content->node().child(i).SetActive(false);
  RunFor(1.5f);
  EXPECT_EQ(scroll.content->anchored_position().y, 0);

  // Added only once the content rests, so a single further change in the next ten frames fails the
  // test.
  scroll.on_value_changed += [](Vec2) { ADD_FAILURE() << "still moving"; };
  Step(10);
}

TEST_F(ControlsTest, AStripInAListTakesOnlySidewaysDrags) {
  ScrollRect& list = AddList();
  Node& row = list.content->node().child(3);
  auto& strip = row.Add<ScrollRect>();
  strip.vertical = false;
  strip.content = AddBox(row, {{0, 0}, {1000, 100}}).rect();

  Drag({300, 50}, {100, 60});
  // The strip has 1000 - 400 = 600 to scroll, and a drag of 200 covers about a third of it.
  EXPECT_GT(strip.normalized_position().x, 0.2f);
  EXPECT_EQ(list.normalized_position().y, 1);
  Drag({300, 50}, {290, 250});
  // The drag is mostly upwards, so the list takes it: 200 of its 1600 brings the position from 1
  // to about 0.875.
  EXPECT_LT(list.normalized_position().y, 0.9f);
}

TEST_F(ControlsTest, AScrollbarFollowsDrivesAndHides) {
  ScrollRect& scroll = AddList();
  auto& bar = AddBox(*canvas_, {{400, 0}, {430, 400}}).Add<Scrollbar>();
  bar.handle = AddBox(bar.node(), {}).rect();
  scroll.vertical_scrollbar = bar;
  scroll.auto_hide_scrollbars = true;
  Step();
  // The view shows 400 of 2000, so the handle is a fifth of the bar, 80 high, and at the top it
  // starts at 320.
  EXPECT_NEAR(bar.handle->world_rect().min.y, 320, 0.01f);

  Drag({415, 390}, {415, 230});
  // The handle has 320 to travel, and the drag moves it by 160, which is half.
  EXPECT_NEAR(scroll.normalized_position().y, 0.5f, 0.001f);

  // Twenty rows of 10 fit into the view, which leaves nothing to scroll.
  scroll.content->node().Get<GridLayoutGroup>()->cell_size.y = 10;
  Step(2);
  EXPECT_FALSE(bar.active());
}

TEST_F(ControlsTest, AnInputFieldFiltersMasksAndEndsItsEditOnce) {
  auto& field = AddBox(*canvas_, {{0, 0}, {300, 60}}).Add<InputField>();
  field.text_component = field.node().AddChild("Text").Add<Text>();
  field.content_type = InputField::ContentType::Pin;
  std::vector<std::string> ended;
  field.on_end_edit += {this, [&ended](const std::string& text) { ended.push_back(text); }};

  // Nothing is being edited yet, so this key must leave no trace.
  Type("9");
  Tap(field.node());
  Type("1a-2é3");
  Press(KeyCode::Backspace);
  // The pin keeps 1, 2 and 3, and the backspace takes the 3.
  EXPECT_EQ(field.text_component->text, "**");
  Press(KeyCode::Return);
  Type("9");

  field.content_type = InputField::ContentType::Standard;
  Tap(field.node());
  Type("яж");
  // Removes the whole last letter, though it is two bytes long.
  Press(KeyCode::Backspace);
  Tap(Vec2(400, 900));
  EXPECT_EQ(ended, (std::vector<std::string>{"12", "12я"}));
}

TEST_F(ControlsTest, ImmediateControlsAreMeasuredFromTheTop) {
  bool open = false;
  float speed = 2;
  // Far beyond the end on purpose: the view brings it back to 1000 - 400 = 600.
  Vec2 scroll(0, 1e6f);
  const auto declare = [&] {
    open = Gui::Toggle({0, 0, 100, 100}, open, "Hide");
    speed = Gui::HorizontalSlider({100, 0, 300, 40}, speed, 0, 6);
    scroll = Gui::BeginScrollView({0, 500, 400, 400}, scroll, {0, 0, 400, 1000});
    clicks_ += Gui::Button({0, 0, 400, 1000}, "", {.transparent = true});
    Gui::EndScrollView();
  };
  Gui::OnGui() += {this, declare};
  Step();  // a control takes touches once it has been shown

  Tap(Vec2(50, 950));
  EXPECT_EQ(Gui::Showing("Hide")->centre(), Vec2(50, 950));
  EXPECT_FALSE(Gui::Showing("Show"));
  Drag({10, 950}, {90, 950});
  EXPECT_TRUE(open);
  // The finger leaves the slider to the right and downwards, yet it keeps hold of it, and the
  // value stops at the maximum.
  Drag({200, 980}, {499, 700});
  EXPECT_EQ(speed, 6);
  EXPECT_EQ(scroll.y, 600);

  Drag({200, 400}, {200, 300});
  EXPECT_NEAR(scroll.y, 500, 0.01f);
  // This is 400 from the top, above the view that starts at 500. The button inside reaches there
  // once scrolled, but is clipped.
  Tap(Vec2(200, 600));
  EXPECT_EQ(clicks_, 0);
  Tap(Vec2(200, 400));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ControlsTest, ATouchGoesEitherToTheImmediateControlsOrToWhatLiesBeneath) {
  AddButton(*canvas_, {{0, 0}, {500, 1000}});
  int taps = 0;
  float speed = 0;
  bool heard_below = false;
  Gui::OnGui() += {this, [&] {
                     taps += Gui::Button({0, 0, 200, 100}, "Hide");
                     speed = Gui::HorizontalSlider({0, 500, 500, 100}, speed, 0, 6);
                     // Collected over all frames, so a touch on an immediate control that shows up
                     // in the input even once is noticed.
                     heard_below |= Input::pointer_held() || !Input::touches().empty();
                   }};
  Step();

  Tap(Vec2(100, 950));
  Drag({250, 450}, {400, 450});
  EXPECT_EQ(taps, 1);
  EXPECT_GT(speed, 0);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(heard_below);

  // A finger that lands beside them stays with the button beneath, even as it slides over the slider.
  Tap(Vec2(400, 950));
  EXPECT_EQ(clicks_, 1);
  speed = 0;
  // Starts 700 from the top, below the slider, and ends at 550, which is on it.
  Drag({100, 300}, {100, 450});
  EXPECT_EQ(speed, 0);
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace platform
