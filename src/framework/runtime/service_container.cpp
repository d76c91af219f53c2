#include "framework/runtime/service_container.h"

#include "platform/core/static.h"

namespace Klemo {
namespace {

struct Host {
  Ref<Node> container;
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

Node& ServiceContainer::Instantiate(const Template& prefab) { return prefab.Instantiate(host()); }

}  // namespace Klemo
