#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/runtime/service_container.h"
#include "platform/core/static.h"

namespace Klemo {

/// What all singleton services share, whatever their type.
class AgentBase : public Component {
 public:
  /// Like the platform's `Destroy`, but refuses the node that all services live on.
  static void Destroy(Ref<Node> node, float delay = 0);
  static void Destroy(Ref<Component> component, float delay = 0);

 protected:
  /// Warns if it is missing.
  static Ref<const Template> LoadPrefab(const std::type_info& service, std::string_view path);
  static void ReportHollowPrefab(const std::type_info& service, std::string_view path);
};

/// The base of a singleton service `T`. The first instance to wake is the current one; a later one removes
/// itself from its node.
template <class T>
class AgentObject : public AgentBase {
 public:
  /// Never creates the service.
  static Ref<T> Instance() {
    const Current* current = Static<Current>::Find();
    return current ? current->agent : nullptr;
  }

 protected:
  /// The current instance, which is added to the service host if there is none.
  static T& CheckAgent() {
    if (!Instance()) ServiceContainer::AddComponent<T>();
    return *Instance();
  }

  /// Makes the service from a template if there is none. False if the template is missing or lacks the
  /// service.
  static bool CheckAgent(std::string_view path) {
    return FromTemplate(path, [](const Template& prefab) { ServiceContainer::Instantiate(prefab); });
  }

  /// The same on the overlay canvas.
  static bool CheckUIAgent(std::string_view path, bool first) {
    return FromTemplate(path,
                        [first](const Template& prefab) { ServiceContainer::InstantiateUI(prefab, first); });
  }

  static void SetInstance(Ref<T> agent) { Static<Current>::Get().agent = agent; }
  bool IsCurrent() const { return Instance().get() == this; }

  /// In place of `OnWake`. A duplicate never hears it.
  virtual void OnAgentWake() {}

 private:
  struct Current {
    Ref<T> agent;
    /// Its template was made once and brought no service, so making it again would only leave more nodes.
    bool hollow_template = false;
  };

  template <class Make>
  static bool FromTemplate(std::string_view path, Make make) {
    if (Instance()) return true;
    Current& current = Static<Current>::Get();
    if (current.hollow_template) return false;
    const auto prefab = LoadPrefab(typeid(T), path);
    if (!prefab) return false;
    make(*prefab);
    if (Instance()) return true;
    current.hollow_template = true;
    ReportHollowPrefab(typeid(T), path);
    return false;
  }

  void OnWake() final {
    if (Instance()) {
      SetEnabled(false);  // it lingers until the end of the frame, and must not act meanwhile
      return Destroy(this);
    }
    SetInstance(static_cast<T*>(this));
    OnAgentWake();
  }
};

}  // namespace Klemo
