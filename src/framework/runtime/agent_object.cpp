/*
 * Guards the service host against removal and loads and reports on templates for the singleton
 * services. A missing template is only a warning, and AgentObject looks for it again at the next
 * request; a hollow one is an error and is not made again.
 */
#include "framework/runtime/agent_object.h"

#include "framework/log/catched_exception.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace Klemo {

void AgentBase::Destroy(Ref<Node> node, float delay) {
  if (node.get() == &ServiceContainer::host())
    return Log::Error("It is impossible to destroy a service container!");
  platform::Destroy(node, delay);
}

// Takes only the component away, so a duplicate service that removes itself leaves its node in
// place.
void AgentBase::Destroy(Ref<Component> component, float delay) { platform::Destroy(component, delay); }

Ref<const Template> AgentBase::LoadPrefab(const std::type_info& service, std::string_view path) {
  const Ref<const Template> prefab = Resources::LoadTemplate(path);
  if (!prefab) Log::Warning("{}: Prefab not found to path {}", DottedTypeName(service), path);
  return prefab;
}

void AgentBase::ReportHollowPrefab(const std::type_info& service, std::string_view path) {
  const std::string name = DottedTypeName(service);
  Log::Error("{}: Prefab at path {} holds no {}, so it is made no more", name, path, name);
}

}  // namespace Klemo
