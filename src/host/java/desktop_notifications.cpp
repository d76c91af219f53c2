/*
 * Keeps scheduled reminders in a JSON file and answers the Java calls that add, drop and list
 * them. Every call that needs the records reads the whole file, and every change writes it back
 * whole, so no copy is held in memory between calls. Input that is not a record and a file that
 * cannot be written both reach the caller as a JavaException.
 */
#include "host/java/desktop_notifications.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/ports/device.h"

namespace host {

using namespace platform;

namespace {

/// The game keeps one reminder or two, of some 100 bytes each.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// Schedule and Load both pass records through this check, which is why the other functions index
// these four keys without testing for them.
bool IsRecord(const Json& json) {
  const auto is_integer = [&json](const char* key) {
    return json.contains(key) && json[key].is_number_integer();
  };
  return is_integer("id") && is_integer("targetTime") && is_integer("repeatRate") &&
         json.contains("intentInfo") && json["intentInfo"].is_string();
}

// A repeating record never counts as past, whatever its target. For a repeatRate of 0 and a clock
// at 5000 ms, a targetTime of 4999 has fired and one of 5000 has not.
bool HasFiredForGood(const Json& record) {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(Device::UtcNow().unix_time());
  return record["repeatRate"] == 0 && record["targetTime"] < now.count();
}

Json Without(const Json& records, const std::function<bool(const Json&)>& unwanted) {
  Json rest = Json::array();
  for (const Json& record : records) {
    if (!unwanted(record)) rest.push_back(record);
  }
  return rest;
}

}  // namespace

DesktopNotifications::DesktopNotifications(const ServiceConditions& conditions)
    : JavaProxy(kClassName), conditions_(conditions), path_(Device::facts().data_folder + "/" + kFile) {
  On("initNotification",
     [this](const JavaArguments& arguments) { Schedule(JavaArgument<std::string>(arguments, 1)); });
  On("cancelNotificationById", [this](const JavaArguments& arguments) {
    Cancel([id = JavaArgument<int>(arguments, 1)](const Json& record) { return record["id"] == id; });
  });
  On("cancelObsoleteNotifications", [this](const JavaArguments&) { Cancel(&HasFiredForGood); });
  Define("getAllSavedNotificationsString", [this](const JavaArguments&) { return WriteJson(Load()); });
  Define("getLastIntentContent", [this](const JavaArguments&) { return TappedIntent(); });
}

JavaValue DesktopNotifications::Invoke(std::string_view method, const JavaArguments& arguments) {
  if (conditions_.notifications_fail) throw JavaException("java.lang.SecurityException: no alarms allowed");
  JavaArgument<JavaRef>(arguments, 0);
  return JavaProxy::Invoke(method, arguments);
}

void DesktopNotifications::Schedule(const std::string& record_text) {
  const Json record = ParseJson(record_text).value_or(Json());
  // Text that cannot be parsed has become a null value by now, which holds no keys and so fails
  // the same check.
  if (!IsRecord(record)) throw JavaException("java.lang.IllegalArgumentException: not a notification");
  // Dropping the older record of the same id first keeps ids unique. The new one goes to the end
  // of the array.
  Json records = Without(Load(), [&record](const Json& older) { return older["id"] == record["id"]; });
  records.push_back(record);
  Store(records);
}

void DesktopNotifications::Cancel(const std::function<bool(const Json&)>& unwanted) {
  Store(Without(Load(), unwanted));
}

std::string DesktopNotifications::TappedIntent() const {
  if (!conditions_.from_reminder) return {};
  // The first record in file order that carries an intent wins.
  for (const Json& record : Load()) {
    if (record["intentInfo"] != "") return record["intentInfo"];
  }
  return {};
}

Json DesktopNotifications::Load() const {
  const std::optional<std::string> text = Files::Read(path_);
  if (!text) return Json::array();
  const std::optional<Json> stored = ParseJson(*text, kMaxFileBytes, path_);
  if (!stored || !stored->is_array()) {
    Log::Warning("The scheduled notifications in {} cannot be read, and count as none", path_);
    return Json::array();
  }
  // One malformed element costs only itself, and the next Store leaves it out of the file.
  return Without(*stored, std::not_fn(&IsRecord));
}

void DesktopNotifications::Store(const Json& records) const {
  if (!Files::Write(path_, WriteJson(records))) throw JavaException("java.io.IOException: " + path_);
}

}  // namespace host
