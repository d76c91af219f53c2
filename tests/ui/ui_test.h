#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "support/app_test.h"

namespace platform {

/// A screen of 500 by 1000 pixels with an event system, and an overlay canvas whose units are pixels.
class UiTest : public support::AppTest {
 protected:
  void SetUp() override {
    window().pixels = {500, 1000};
    Launch();
    Node::Create("EventSystem").Add<EventSystem>();
    canvas_ = AddCanvas(RenderMode::ScreenSpaceOverlay).node();
  }

  void Install(Application& app) override {
    app.AddScene("Empty", [](Scene&) {});
  }

  static Canvas& AddCanvas(RenderMode mode) {
    Node& node = Node::Create("Canvas");
    node.Add<GraphicRaycaster>();
    return node.Add<Canvas>(mode);
  }

  /// A white image, measured from its parent's lower left corner.
  static Node& AddBox(Node& parent, Rect place, std::string name = "Box") {
    Node& node = parent.AddChild(std::move(name));
    node.Add<Image>();
    node.rect().SetAnchors({}, {});
    node.rect().SetOffsets(place.min, place.max);
    return node;
  }

  void Finger(int id, TouchPhase phase, Vec2 position) {
    Input::FeedTouch(id, phase, position);
    Step();
  }

  Ref<Node> canvas_;
};

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.min.x << ',' << r.min.y << " to " << r.max.x << ',' << r.max.y;
}

}  // namespace platform
