/*
 * Counts the allocations of whole frames and checks what remains of an app after a quit and of an
 * object that destroys itself. To count them, the global forms of new and delete are replaced for
 * the entire program; they add to one counter while a flag is set. AllocationsOver sets that flag
 * around a number of steps and nothing else. The other tests use the same fixture, whose only
 * scene is empty, and build the nodes they need after Launch.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/motion/tween.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/app_test.h"

// Every allocation of this test program passes through here, so that a test can count those of a frame.
namespace {
// Any thread may allocate, so the flag and the counter are atomic. Both are constant-initialised
// and so are ready before the first dynamic initialiser allocates.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// This runs inside operator new and must not allocate itself, or it would call itself without end.
// Relaxed order is enough, as no other data depends on the counter.
void Count() {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) noexcept {
  Count();
  // malloc may return null for zero bytes, which the callers would take for a lack of memory;
  // operator new owes them a real address.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
  Count();
  const auto align = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc may demand: 100 bytes
  // at 64 become 128.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

template <class T>
T* OrThrow(T* memory) {
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}
}  // namespace

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return OrThrow(AllocateAligned(size, align)); }
void* operator new[](std::size_t size, std::align_val_t align) {
  return OrThrow(AllocateAligned(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, align);
}
// The compiler cannot see that these frees match the mallocs above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
// Memory from malloc and from aligned_alloc is both released by free, which needs neither size nor
// alignment, so all these forms can share it.
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace platform {
namespace {

class Frames : public support::AppTest {
 protected:
  void Install(Application& app) override {
    app.AddScene("Empty", [](Scene&) {});
  }

  /// How often the frames in between allocate.
  long AllocationsOver(int frames) {
    // The counter is cleared before the flag is set, and the flag is lowered before anything else
    // runs, so checks and set-up do not count.
    allocations = 0;
    counting = true;
    Step(frames);
    counting = false;
    return allocations;
  }
};

TEST_F(Frames, AnIdleFrameAllocatesNothing) {
  // Without drawing, the zero below would say nothing about the renderer; the triangle count at
  // the end confirms that drawing took place.
  SetDrawing(host::Rasterise::EveryFrame);
  Launch();
  Node::Create("Camera").Add<Camera>().orthographic_size = 10;
  const auto square = Sprite::FromTexture(Texture::FromBitmap(Bitmap({4, 4}, kWhite)), Vec2(0.5f), 4);
  for (int i = 0; i < 50; ++i) {
    auto& sprite = Node::Create("Sprite").Add<SpriteRenderer>();
    sprite.sprite = square;
    // Ten columns from -5 to 4 and five rows from -5 to 3; the division drops the remainder on
    // purpose, so sprite 49 stands at (4, 3).
    sprite.node().SetPosition(Vec2(i % 10 - 5, i / 10 * 2 - 5));
    auto& label = sprite.node().AddChild("Label").Add<TextMesh>();
    label.text = std::to_string(i);
  }
  Node::Create("EventSystem").Add<EventSystem>();
  Node& canvas = Node::Create("Canvas");
  canvas.Add<GraphicRaycaster>();
  canvas.Add<Canvas>(RenderMode::ScreenSpaceOverlay);
  for (int i = 0; i < 10; ++i) {
    Node& box = canvas.AddChild("Box");
    box.Add<Image>();
    box.rect().SetOffsets({0, i * 50.0f}, {100, i * 50.0f + 40});
    // The text mixes two scripts outside ASCII, so their glyphs are needed as well as the digits
    // of the sprites' labels.
    box.AddChild("Label").Add<Text>().text = "Пример 例";
  }
  // A count above zero also shows that the counter works, without which the zero that follows
  // would prove nothing.
  EXPECT_GT(AllocationsOver(15), 0) << "the caches fill once, and the renderer draws each kind of batch once";
  EXPECT_EQ(AllocationsOver(30), 0);
  EXPECT_GT(draw_statistics().triangles, 0) << "the frames were drawn";
}

TEST_F(Frames, AQuitKeepsEvenTheLastFrameAndARelaunchStartsAfreshWithIt) {
  Launch();
  Preferences::SetString("painting", "fox");
  Time::SetScale(0);
  const Ref<Node> old = Node::Create("old");
  Step();
  Preferences::SetInt("parts", 12);  // written in a frame that never ends
  // The app is quit here, not killed, so the entry without a finished frame is saved too. The new
  // run then starts at frame 0 with normal speed, and references into the old one are empty.
  Launch();
  EXPECT_EQ(Preferences::GetString("painting"), "fox");
  EXPECT_EQ(Preferences::GetInt("parts"), 12);
  EXPECT_EQ(Time::scale(), 1) << "the state of the last run is gone";
  EXPECT_EQ(Time::frame(), 0);
  EXPECT_FALSE(old);
  EXPECT_FALSE(SceneManager::FindNode("old"));
}

/// Takes its own node down from within its routine, its delayed call and its tween.
class SelfDestroyer : public Component {
 public:
  // The diary belongs to the test, so it can still be read when the component is gone.
  explicit SelfDestroyer(std::string& diary) : diary(diary) {}

  Routine Leave() {
    diary += "routine ";
    Destroy(node());
    StopAllRoutines();
    // The routine was stopped while it was running. It must not be resumed after this point, or
    // the last word would get into the diary.
    co_yield NextFrame();
    diary += "never ";
  }

  void LeaveLater() {
    Destroy(node());
    CancelInvokes();
    // The member is still used after Destroy, so the component has to live on until its callback
    // has returned.
    diary += "call ";
  }

  std::string& diary;
};

TEST_F(Frames, AnOwnerThatDestroysItselfFromItsOwnCallbackIsNeverTouchedAgain) {
  Launch();
  std::string diary;
  for (int how = 0; how < 3; ++how) {
    auto& owner = Node::Create("owner").Add<SelfDestroyer>(diary);
    const Ref<SelfDestroyer> ref = owner;
    if (how == 0) owner.StartRoutine(owner.Leave());
    if (how == 1) owner.Invoke({&owner, &SelfDestroyer::LeaveLater}, 0.1f);
    if (how == 2) {
      // The callback starts another tween on the node it has just destroyed. That one must not
      // stay active, which the count after the run checks.
      tween::LocalMoveX(owner.node(), 3, 0.1f).OnComplete({&owner, [&owner] {
                                                             Destroy(owner.node());
                                                             tween::LocalMoveX(owner.node(), 0, 1);
                                                             owner.diary += "tween ";
                                                           }});
    }
    RunFor(0.5f);
    // All three ways act within 0.1 s, so by now the owner must be gone, whichever callback
    // destroyed it.
    EXPECT_FALSE(ref) << how;
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
  EXPECT_EQ(diary, "routine call tween ");
}

}  // namespace
}  // namespace platform
