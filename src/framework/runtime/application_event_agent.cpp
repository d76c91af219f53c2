/*
 * Relays pause, focus and quit from the agent's overrides to shared events. The handlers are held
 * in Events, apart from the component, and subscribing goes through the add function of AccessTo,
 * which first makes sure that an agent exists to receive the calls.
 */
#include "framework/runtime/application_event_agent.h"

#include "platform/ports/preferences.h"

namespace Klemo {
namespace {

struct Events {
  SafeEvent<bool> pause;
  SafeEvent<bool> focus;
  SafeEvent<> quit;
};

Events& events() { return Static<Events>::Get(); }

}  // namespace

template <auto kEvent, class... Args>
EventAccess<Args...> ApplicationEventAgent::AccessTo() {
  const auto add = [](const Action<Args...>& handler) {
    CheckAgent();
    events().*kEvent += handler;
  };
  // Unsubscribing needs no agent, so it does not create one.
  const auto remove = [](const Action<Args...>& handler) { events().*kEvent -= handler; };
  return {add, remove};
}

EventAccess<bool> ApplicationEventAgent::OnPause() { return AccessTo<&Events::pause, bool>(); }

EventAccess<bool> ApplicationEventAgent::OnFocus() { return AccessTo<&Events::focus, bool>(); }

EventAccess<> ApplicationEventAgent::OnQuit() { return AccessTo<&Events::quit>(); }

void ApplicationEventAgent::OnApplicationPause(bool paused) { events().pause.Invoke(paused); }

void ApplicationEventAgent::OnApplicationFocus(bool focused) { events().focus.Invoke(focused); }

void ApplicationEventAgent::OnApplicationQuit() {
  // Handlers run before the save, so that preferences they change at quit are included in it.
  events().quit.Invoke();
  Preferences::Save();
}

}  // namespace Klemo
