/*
 * Builds the service node and its overlay canvas on demand and returns references to them. Static
 * state holds both, and each request tests them first, so a destroyed one is replaced. Making the
 * canvas goes through host(), which ensures that its parent exists.
 */
#include "framework/runtime/service_container.h"

#include "framework/ui/canvas_constructor.h"
#include "platform/core/static.h"

namespace Klemo {
namespace {

constexpr Vec2 kReferenceScreen{720, 1280};

struct Host {
  Ref<Node> container;
  Ref<Node> canvas;
};

}  // namespace

Node& ServiceContainer::host() {
  Ref<Node>& container = Static<Host>::Get().container;
  if (!container) {
    container = Node::Create("ServiceContainer");
    container->MakePersistent();
  }
  return *container;
}

Node& ServiceContainer::canvas() {
  Ref<Node>& canvas = Static<Host>::Get().canvas;
  if (!canvas) {
    canvas = CanvasConstructor::CreateCanvas("ServiceCanvas", RenderMode::ScreenSpaceOverlay, kSortingOrder);
    canvas->Get<CanvasScaler>()->reference_resolution = kReferenceScreen;
    // As a child of the persistent node, the canvas survives scene loads without a call of its
    // own.
    canvas->SetParent(host(), Keep::Local);
    canvas->Get<Canvas>()->Fit();
  }
  return *canvas;
}

Node& ServiceContainer::Instantiate(const Template& prefab) { return prefab.Instantiate(host()); }

Node& ServiceContainer::InstantiateUI(const Template& prefab, bool first) {
  Node& instance = prefab.Instantiate(canvas());
  if (first) instance.SetAsFirstSibling();
  return instance;
}

}  // namespace Klemo
