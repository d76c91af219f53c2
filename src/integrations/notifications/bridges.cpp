/*
 * Carries notification requests to a Java class and turns what comes back into an optional string.
 * The requests all pass through `Call`, which closes the bridge at the first failure.
 */
#include "integrations/notifications/bridges.h"

#include "platform/ports/preferences.h"

namespace Klemo {
namespace {

constexpr std::string_view kPlugIn = "dov.uduriruzuzav.irezevadozad.Izidizurored";
constexpr char kObsoleteKey[] = "ObsoleteNotifications";

}  // namespace

void AndroidNotification::InitNotification(const NativeNotifications::Builder& record) {
  // A stored 1 keeps the cancelling to once per install. It is written before the call, so later
  // runs skip the step whatever the call's outcome.
  if (valid_class && Preferences::GetInt(kObsoleteKey) != 1) {
    Preferences::SetInt(kObsoleteKey, 1);
    Call("cancelObsoleteNotifications");
  }
  Call("initNotification", {record.ToJson()});
}

std::optional<std::string> AndroidNotification::Call(std::string_view method, JavaArguments arguments) {
  if (!valid_class) return std::nullopt;
  // Opens the first place for the activity, which is filled in once the class is found.
  arguments.emplace(arguments.begin());
  try {
    if (const JavaRef plug_in = Java::FindClass(kPlugIn)) {
      arguments.front() = Java::CurrentActivity();
      const JavaValue result = plug_in->Invoke(method, arguments);
      const auto* text = std::get_if<std::string>(&result);
      return text ? std::optional(*text) : std::nullopt;
    }
    Log::Error("NativeNotifications: {} class not found", kPlugIn);
  } catch (const std::exception& e) {
    Log::Error("NativeNotifications: Exeption in method {} with {} args\n{}", method, arguments.size(),
               e.what());
  }
  // Reached when the class is missing or something throws. A result that is not a text leaves the
  // bridge open.
  valid_class = false;
  return std::nullopt;
}

}  // namespace Klemo
