/*
 * Tests what a picture is made of: the events that tie its pieces together, the reading of its
 * description, the building of a Puzzle from that, and how numbers, intro, sorting orders and zoom
 * behave. Region and Import turn short literals into a DeParser, which is checked by itself and
 * then handed to the builder. The hub's events are global, so the plain tests detach their
 * handlers before the targets go. The fixture tests run in a launched app, and several assemble
 * their nodes while inactive so that no component starts with its fields half set.
 */
#include <atomic>
#include <thread>

#include "game/camera/camera_touch_zoom.h"
#include "game/core/hub.h"
#include "game/picture/layers.h"
#include "game/picture/picture_nodes.h"
#include "game/picture/puzzle_handler.h"
#include "game/util/device_screen_utils.h"
#include "game/util/layer_controller.h"
#include "platform/core/json.h"
#include "platform/motion/skeleton_animation.h"
#include "support/app_test.h"

namespace Tintaro {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);

// The offsets are fixed, so that the builder test can work out positions from them. A sublayer is
// named by region and colour together: region "b" with "red" gives "bred", the name its sprite
// must bear.
Json Region(const std::string& name, const std::vector<std::string>& colours, float text_size = 1) {
  Json region = {{"name", name}, {"text_size", text_size}, {"text_left", 100}, {"text_top", 200}};
  for (const std::string& colour : colours) {
    region["sub_layers"].push_back({{"name", name + colour}, {"color", colour}, {"sub_layer_left", 300}});
  }
  return region;
}

DeParser Import(const std::vector<Json>& regions, bool merge = false) {
  DeParser description{.isNeedColorConcatenation = merge};
  description.DeParsing(WriteJson({{"contour", {{"name", "Contour"}}}, {"layers", regions}}));
  return description;
}

/// Notes each raise it hears in a journal that it shares.
struct Listener : Object {
  Listener(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
  void Hear(int id) { journal.push_back(name + std::to_string(id)); }
  void Fail(int) { throw std::runtime_error("broken"); }
  std::vector<std::string>& journal;
  std::string name;
};

TEST(Hub, CallsEachAttachmentInTurnAndAThrowEndsTheRaise) {
  Tintaro::StartGame(0);  // nobody listens yet
  std::vector<std::string> journal;
  Listener a(journal, "a"), b(journal, "b");
  auto& event = Tintaro::OnStart();
  for (Listener* listener : {&a, &b, &a}) event += {listener, &Listener::Hear};
  Tintaro::StartGame(1);
  // The handlers are a, b, a. Removing the last leaves a, b and the journal reads "a2", "b2";
  // removing the first would have turned that round.
  event -= {&a, &Listener::Hear};  // the latest of the two
  event -= {&b, &Listener::Fail};  // never attached
  Tintaro::StartGame(2);
  event += {&a, &Listener::Fail};
  event += {&b, &Listener::Hear};
  // The handlers are now a, b, the failing a, b. The first two hear 3, then the throw leaves the
  // raise, so the journal has one "b3" and not two.
  EXPECT_THROW(Tintaro::StartGame(3), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "a1", "a2", "b2", "a3", "b3"}));
  event -= {&b, &Listener::Hear};
  event -= {&a, &Listener::Fail};
  event -= {&b, &Listener::Hear};
  event -= {&a, &Listener::Hear};
}

TEST(Hub, LosesNoHandlerThatThreadsAttachAtOnce) {
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  const auto heard = std::make_shared<std::atomic<int>>(0);
  std::vector<Action<>> handlers;
  // Made before the threads start, so that the event is all they contend for, and kept so that the
  // same handlers can be detached afterwards.
  for (int i = 0; i < kThreads * kEach; ++i) handlers.push_back({kUnowned, [heard] { ++*heard; }});
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&handlers, t] {
      for (int i = t * kEach; i < (t + 1) * kEach; ++i) Tintaro::OnReScale() += handlers[i];
    });
  }
  for (std::thread& thread : threads) thread.join();
  Tintaro::ReScale();
  EXPECT_EQ(*heard, kThreads * kEach);
  for (const Action<>& handler : handlers) Tintaro::OnReScale() -= handler;
  Tintaro::ReScale();
  EXPECT_EQ(*heard, kThreads * kEach);
}

TEST(ColorEquals, IgnoresRepeatsAndAlphaButNotOrder) {
  EXPECT_TRUE(ColorEquals::EqualsRGB({kRed, kRed, kBlue}, {kRed.WithAlpha(0), kBlue}));
  EXPECT_FALSE(ColorEquals::EqualsRGB({kRed, kBlue}, {kBlue, kRed}));
  // A green of 0.0002 is already a difference, so the tolerance is far finer than one step of
  // 1/255.
  EXPECT_FALSE(ColorEquals::EqualsRGB({kRed}, {{1, 0.0002f, 0, 1}}));
  EXPECT_FALSE(ColorEquals::EqualsRGB({kRed}, {}));
}

// #F00000 differs from #FF0000 by 15 in red and takes that colour, which two regions use; #C00000
// differs by 63 and stays. A text that is no colour becomes kClear.
TEST(DeParser, MergesNearColoursIntoTheMostUsedOne) {
  const DeParser description =
      Import({Region("near", {"#F00000"}), Region("a", {"#FF0000"}), Region("b", {"#FF0000"}),
              Region("far", {"#C00000"}), Region("bad", {"no colour"})},
             true);
  EXPECT_EQ(description.layerColors[0].colors, ColorList{kRed});
  EXPECT_EQ(description.layerColors[0].subLayerColors[0].color, kRed);
  EXPECT_EQ(description.layerColors[3].colors, ColorList{Color::Hex(0xC00000)});
  EXPECT_EQ(description.layerColors[4].colors, ColorList{kClear});
}

class Pictures : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }
  void Install(Application& app) override { PictureNodes::Install(app); }
};

TEST_F(Pictures, TheBuilderGroupsRegionsByTheirColoursInOrder) {
  Node& root = Node::Create("picture");
  root.SetActive(false);
  PuzzleHandler& builder = root.Add<PuzzleHandler>();
  builder.m_IsCanvas = false;
  builder.m_PartsHolder = root.AddChild("Parts");
  // The regions give three groups: {red} for "a" and "no sprite", {red, blue} for "b" and {blue,
  // red} for "c", since the order of colours counts. "Contour" has a sprite but makes no group,
  // while "no sprite" gets a part without having one.
  builder.puzzleDatabase =
      Import({Region("a", {"red"}, 2.5f), Region("Contour", {"black"}), Region("b", {"red", "blue"}),
              Region("c", {"blue", "red"}), Region("no sprite", {"red"}, 3.5f)});
  for (const char* name : {"Contour", "ared", "bred", "bblue", "cblue", "cred"}) {
    PictureNodes::AddSprite(*builder.m_PartsHolder, name, Mesh::Create({{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}));
  }
  builder.InitPuzzleEditor();
  Step();

  EXPECT_FALSE(root.Get<PuzzleHandler>());
  const Puzzle::Groups& groups = root.Get<Puzzle>()->colouringParts;
  ASSERT_EQ(groups.size(), 3u);
  ASSERT_EQ(groups[0].parts.size(), 2u);
  // Sizes of 2.5 and 3.5 become 2 and 4, so halves go to the even neighbour.
  EXPECT_EQ(groups[0].parts[0]->text->font_size, 2);
  EXPECT_EQ(groups[0].parts[1]->text->font_size, 4);
  // The description's 100 and 200 are scaled by 0.65 to 65 and 130, and run right and down from a
  // corner at (-336, 398). For the sublayer below, 300 becomes 195 and the absent top counts as 0.
  EXPECT_EQ(groups[0].parts[0]->text->node().position(), Vec3(-336 + 65, 398 - 130, 0));

  const SublayerPart& top = *groups[1].parts[0]->sublayerParts.front();
  EXPECT_EQ(top.spriteRenderer->sorting_order, 2);
  EXPECT_EQ(top.node().position(), Vec3(-336 + 195, 398, 0));
  EXPECT_EQ(top.node().parent()->name(), "Mask of layer: bred");
}

TEST_F(Pictures, ANumberShowsFromItsOwnSizeInAndOnlyWhileItsPartIsUnpainted) {
  Node& camera = Node::Create("Camera");
  CameraTouchZoom& zoom = camera.Add<CameraTouchZoom>();
  zoom.cam = camera.Add<Camera>();
  ASSERT_EQ(zoom.maxOrtho, CameraTouchZoom::kDefaultMaxOrtho);

  Node& root = Node::Create("picture");
  root.SetActive(false);
  Puzzle& puzzle = root.Add<Puzzle>();
  puzzle.partsHolder = root.AddChild("Parts");
  std::vector<Ref<PuzzlePart>> parts;
  for (const auto& [name, font_size] : {std::pair{"small", 2}, {"large", 8}}) {
    PuzzlePart& part = PictureNodes::AddPart(*puzzle.partsHolder, name);
    PictureNodes::AddLabel(part, font_size);
    // Each part gets a colour list of its own, so there are two groups although both are red, and
    // the second part's number is "2".
    puzzle.colouringParts.emplace_back(std::make_shared<ColorList>(ColorList{kRed})).parts.emplace_back(part);
    parts.emplace_back(part);
  }
  root.SetActive(true);
  puzzle.Start();
  EXPECT_EQ(TakeLogged("<color=green> InitContour: go.name = small ---</color>"), 1);
  EXPECT_EQ(parts[1]->text->text, "2");

  const auto shown = [&parts](float size) {
    Tintaro::Zoom(size);
    return std::pair{parts[0]->text->node().active_self(), parts[1]->text->node().active_self()};
  };
  // The large number shows up to a little inside home, the small one only from its own size in.
  EXPECT_EQ(shown(4.95f), std::pair(false, false));
  EXPECT_EQ(shown(4.9f), std::pair(false, true));
  EXPECT_EQ(shown(2.01f), std::pair(false, true));
  EXPECT_EQ(shown(2), std::pair(true, true));
  // A view of size 1 would show both numbers, so it is the paint alone that hides the small one.
  parts[0]->LoadPaint();
  EXPECT_EQ(shown(1), std::pair(false, true));
}

/// Ships a skeleton whose one animation, "animation", lasts half a second.
class PictureWithIntro : public Pictures {
 protected:
  void SetUp() override {
    Ship("resources/intro.json",
         R"({"bones": [{"name": "root"}], "slots": [], "animations": {"animation": {"duration": 0.5}}})");
    Pictures::SetUp();
  }
};

TEST_F(PictureWithIntro, ShowsItsPartsAndAsksForItsSavedStateOnlyOnceTheIntroHasPlayed) {
  Node& root = Node::Create("picture");
  Puzzle& puzzle = root.Add<Puzzle>();
  puzzle.partsHolder = root.AddChild("Parts");
  puzzle.partsHolder->AddChild(std::string(kContour));
  Node& intro = root.AddChild("Intro");
  AnimationController& animation = intro.Add<AnimationController>();
  animation.m_SkeletonAnimation = intro.Add<SkeletonAnimation>("intro");
  puzzle.m_IsAnimationAvailable = true;
  puzzle.m_AnimationController = animation;
  std::vector<int> loaded;
  Tintaro::OnLoadPuzzle() += {this, [&loaded](int id) { loaded.push_back(id); }};
  Step();

  puzzle.Init(7);
  // Falls short of the intro's half second; the further 0.2 s below carry it past the end, to 0.6
  // s.
  RunFor(0.4f);
  EXPECT_FALSE(puzzle.partsHolder->active_self());
  EXPECT_TRUE(loaded.empty());
  RunFor(0.2f);
  EXPECT_TRUE(puzzle.partsHolder->active_self());
  EXPECT_FALSE(intro.active_self());
  EXPECT_EQ(loaded, std::vector{7});
}

TEST_F(Pictures, RenderersAreSortedAsOneAndPutBack) {
  Node& figure = Node::Create("figure");
  for (const int order : {5, 3, 9}) figure.AddChild("piece").Add<SpriteRenderer>().sorting_order = order;
  const auto orders = [&figure] {
    std::vector<int> all;
    for (const auto& renderer : figure.GetAllInChildren<Renderer>()) all.push_back(renderer->sorting_order);
    return all;
  };
  // Min brings the lowest order to 10: 3 rises by 7, and so do 5 and 9. Max brings the highest to
  // 10 instead. The distances between the pieces stay, so none changes its place among the others.
  LayerController::SetOrderInLayer(figure, 10, LayerController::LayerDirection::Min);
  EXPECT_EQ(orders(), (std::vector{12, 10, 16}));
  LayerController::SetOrderInLayer(figure, 10, LayerController::LayerDirection::Max);
  EXPECT_EQ(orders(), (std::vector{6, 4, 10}));
  // Gives back the orders from before the first call, not those between the two.
  LayerController::SetInitialParams(figure);
  EXPECT_EQ(orders(), (std::vector{5, 3, 9}));
}

TEST_F(Pictures, ATabletIsLargeAndNotSlenderAndGetsItsCanvasesEnlarged) {
  using enum DeviceScreenUtils::DeviceType;
  // Size and shape both count. 1080x1920 at 400 dpi has a diagonal of 5.5 inches, and 1536x2048 at
  // 264 dpi one of 9.7 with sides of 4:3. 1080x2160 at 200 dpi measures 12.1 inches but is twice
  // as long as wide, so it stays a phone.
  for (const auto& [pixels, dpi, type] :
       {std::tuple{Size(1080, 1920), 400, Phone}, {{1536, 2048}, 264, Tablet}, {{1080, 2160}, 200, Phone}}) {
    window().pixels = pixels;
    window().dots_per_inch = dpi;
    EXPECT_EQ(DeviceScreenUtils::GetDeviceType(), type) << pixels.x << "x" << pixels.y;

    // The enlarger finds the scaler above it by itself.
    Node& canvas = Node::Create("Canvas");
    // Kept inactive until the resolution is set, so that the enlarger starts from 1080x1920. For a
    // tablet it adds 400 each way.
    canvas.SetActive(false);
    CanvasScaler& scaler = canvas.Add<CanvasScaler>();
    scaler.reference_resolution = {1080, 1920};
    canvas.AddChild("Enlarger").Add<CanvasScaleWithScreen>();
    canvas.SetActive(true);
    Step();
    EXPECT_EQ(scaler.reference_resolution, type == Tablet ? Vec2(1480, 2320) : Vec2(1080, 1920))
        << pixels.x << "x" << pixels.y;
    Destroy(canvas);
    Step();
  }
}

TEST_F(Pictures, TheHomeZoomIsThatOfTheNearestScreenShape) {
  // 1080x2340 is 39:18 and 1536x2048 is 4:3, so both find their setting. 720x1280 is 16:9, which
  // has none, and gets 5. It does not borrow the 7 of 39:18, although its ratio of 1.78 lies
  // nearer to 2.17 than to 1.33.
  for (const auto& [pixels, home] :
       {std::pair{Size(1080, 2340), 7.0f}, {{1536, 2048}, 4.0f}, {{720, 1280}, 5.0f}}) {
    window().pixels = pixels;
    Node& node = Node::Create("Camera");
    node.SetActive(false);
    CameraTouchZoom& zoom = node.Add<CameraTouchZoom>();
    zoom.cam = node.Add<Camera>();
    zoom.m_AspectSettingsController.aspectSettings = {{AspectRatio::_39x18, 7}, {AspectRatio::_4x3, 4}};
    node.SetActive(true);
    EXPECT_EQ(zoom.maxOrtho, home) << pixels.x << "x" << pixels.y;
    Destroy(node);
    Step();
  }
}

}  // namespace
}  // namespace Tintaro
