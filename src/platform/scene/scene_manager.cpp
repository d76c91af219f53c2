/*
 * Holds the build list, the open scenes and the persistent scene in one World, and carries out
 * queued loads and unloads one at a time. LoadAsync and UnloadAsync only queue a job;
 * AdvanceOperations runs at most one per call, from the front. Load fills a new scene while it is
 * switched off, then SetLoaded tells its components together. Code that needs the current scene
 * asks active(), which falls back to the last open scene or creates an unnamed one.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <deque>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/destruction.h"

namespace platform::SceneManager {
namespace {

struct BuildScene {
  std::string name;
  Scene::Builder builder;
};

struct Job {
  std::shared_ptr<SceneOperation> operation;
  std::function<void()> work;
};

struct World {
  World() { persistent.SetLoaded(true); }

  std::vector<BuildScene> build;
  Scene persistent{"Persistent", -1};
  std::vector<std::unique_ptr<Scene>> open;
  Ref<Scene> active;
  std::deque<Job> jobs;

  Event<const std::string&> on_unloaded;
  Event<const std::string&, const std::string&> on_active_changed;
  Event<Scene&, LoadSceneMode> on_loaded;
};

World& TheWorld() { return Static<World>::Get(); }

int BuildIndex(std::string_view name) {
  const auto& build = TheWorld().build;
  const auto found =
      std::ranges::find_if(build, [name](auto& s) { return EqualsIgnoringCase(s.name, name); });
  return found == build.end() ? -1 : static_cast<int>(found - build.begin());
}

template <class... Params, class... Args>
void Raise(const Event<Params...>& event, Args&&... args) {
  Guarded("a scene event", [&] { event(args...); });
}

void Close(Scene& scene) {
  // Copied because the erase below frees the scene along with its name.
  const std::string name = scene.name();
  Destruction::Empty(scene);
  std::erase_if(TheWorld().open, [&scene](const auto& open) { return open.get() == &scene; });
  if (!name.empty()) Raise(TheWorld().on_unloaded, name);
}

void Load(int build_index, LoadSceneMode mode) {
  World& world = TheWorld();
  // A copy, since a builder that calls Register may grow the list and move its entries.
  const BuildScene recipe = world.build[build_index];
  // active() may create the unnamed scene, so it is called before the list of others is taken; a
  // Single load then closes that scene too. The new scene is opened afterwards and so is not in
  // the list.
  const std::string previous = active().name();
  const std::vector<Ref<Scene>> others = open_scenes();
  Scene& scene = *world.open.emplace_back(std::make_unique<Scene>(recipe.name, build_index));
  if (mode == LoadSceneMode::Single) {
    for (const Ref<Scene>& other : others) Close(*other);
    // Set before the builder runs, so that Node::Create inside it adds to the new scene.
    world.active = scene;
    Time::MarkSceneLoad();
  }
  Guarded("a scene builder", [&] { recipe.builder(scene); });
  scene.SetLoaded(true);
  // In a Single load, Close has already raised on_unloaded, before the builder ran. These two
  // events follow once the new components have been told.
  if (mode == LoadSceneMode::Single) Raise(world.on_active_changed, previous, scene.name());
  Raise(world.on_loaded, scene, mode);
}

void Unload(Ref<Scene> scene) {
  World& world = TheWorld();
  // Checked again when the job runs: with A and B open, both can be queued for unloading, but once
  // A has closed, B is the last one and stays.
  if (!scene || world.open.size() < 2) return;
  const std::string name = scene->name();
  const bool was_active = scene == world.active;
  Close(*scene);
  if (was_active) Raise(world.on_active_changed, name, active().name());
}

std::shared_ptr<SceneOperation> Schedule(std::function<void()> work) {
  return TheWorld().jobs.emplace_back(std::make_shared<SceneOperation>(), std::move(work)).operation;
}

Ref<Node> FindBelow(Node& node, const std::function<bool(const Node&)>& matches) {
  // An inactive node rules out its whole subtree, since nothing below it can be active.
  if (!node.active_in_hierarchy()) return nullptr;
  if (matches(node)) return node;
  for (Node& child : node.children()) {
    if (const Ref<Node> found = FindBelow(child, matches)) return found;
  }
  return nullptr;
}

Ref<Node> FindAnywhere(const std::function<bool(const Node&)>& matches) {
  for (const Ref<Node>& root : all_roots()) {
    if (const Ref<Node> found = FindBelow(*root, matches)) return found;
  }
  return nullptr;
}

}  // namespace

void Register(std::string name, Scene::Builder builder) {
  // A replaced builder keeps its index, so a load that is already queued by index runs the new
  // one.
  const int index = BuildIndex(name);
  auto& build = TheWorld().build;
  (index < 0 ? build.emplace_back() : build[index]) = {std::move(name), std::move(builder)};
}

std::vector<std::string> build_scene_names() {
  std::vector<std::string> names;
  for (const BuildScene& scene : TheWorld().build) names.push_back(scene.name);
  return names;
}

bool CanLoad(std::string_view name) { return BuildIndex(name) >= 0; }

Scene& active() {
  World& world = TheWorld();
  if (!world.active) world.active = world.open.empty() ? Create("") : *world.open.back();
  return *world.active;
}

void SetActive(Scene& scene) {
  if (&scene == &active()) return;
  const std::string previous = active().name();
  TheWorld().active = scene;
  Raise(TheWorld().on_active_changed, previous, scene.name());
}

Scene& persistent() { return TheWorld().persistent; }

std::vector<Ref<Scene>> open_scenes() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : TheWorld().open) scenes.emplace_back(*scene);
  return scenes;
}

Ref<Scene> Find(std::string_view name) {
  for (const auto& scene : TheWorld().open) {
    if (EqualsIgnoringCase(scene->name(), name)) return *scene;
  }
  return nullptr;
}

Scene& Create(std::string name) {
  Scene& scene = *TheWorld().open.emplace_back(std::make_unique<Scene>(std::move(name), -1));
  scene.SetLoaded(true);
  return scene;
}

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadSceneMode mode) {
  const int index = BuildIndex(name);
  if (index >= 0) return Schedule([index, mode] { Load(index, mode); });
  Log::Error("The scene \"{}\" is not in the build", name);
  return nullptr;
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) {
  const Ref<Scene> scene = Find(name);
  if (!scene || TheWorld().open.size() < 2) return nullptr;
  // The job holds the scene found now, not its name, so another scene opened under that name in
  // the meantime is not unloaded in its place.
  return Schedule([scene] { Unload(scene); });
}

Event<const std::string&>& OnSceneUnloaded() { return TheWorld().on_unloaded; }
Event<const std::string&, const std::string&>& OnActiveSceneChanged() { return TheWorld().on_active_changed; }
Event<Scene&, LoadSceneMode>& OnSceneLoaded() { return TheWorld().on_loaded; }

Ref<Node> FindNode(std::string_view name) {
  return FindAnywhere([name](const Node& node) { return node.name() == name; });
}

Ref<Node> FindWithTag(std::string_view tag) {
  return FindAnywhere([tag](const Node& node) { return node.tag == tag; });
}

std::vector<Ref<Node>> all_roots() {
  std::vector<Ref<Node>> roots;
  for (const auto& scene : TheWorld().open) {
    for (Node& root : scene->roots()) roots.emplace_back(root);
  }
  // Persistent roots come last, so a search meets a match in an open scene first.
  for (Node& root : persistent().roots()) roots.emplace_back(root);
  return roots;
}

void OpenFirstScene() {
  if (!TheWorld().build.empty()) Load(0, LoadSceneMode::Single);
}

void AdvanceOperations() {
  std::deque<Job>& jobs = TheWorld().jobs;
  if (jobs.empty()) return;
  // The first call for a job only raises its progress from 0 to 0.9 and returns; a later one runs
  // it if activation is allowed. A job held back stays at the front, and those behind it wait too.
  SceneOperation& next = *jobs.front().operation;
  // One frame at "ready" lets a progress bar show, and its caller hold the activation back.
  if (std::exchange(next.progress, SceneOperation::kReadyProgress) == 0 || !next.allow_activation) return;

  // Leaves the queue before the work runs, as that may queue more jobs. The local copy keeps the
  // operation alive until its handlers have been told.
  const Job job = std::move(jobs.front());
  jobs.pop_front();
  job.work();
  job.operation->progress = 1;
  job.operation->done = true;
  Raise(job.operation->on_done);
}

void DestroyEverything() {
  World& world = TheWorld();
  world.jobs.clear();
  // Empties the scenes without Close, so no unload event is raised. The persistent nodes go last
  // and are still there during the final callbacks of the others.
  for (const Ref<Scene>& scene : open_scenes()) Destruction::Empty(*scene);
  Destruction::Empty(world.persistent);
}

}  // namespace platform::SceneManager
