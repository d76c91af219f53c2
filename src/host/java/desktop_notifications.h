#pragma once

#include <string>

#include "host/services/service_conditions.h"
#include "platform/core/json_fwd.h"
#include "platform/ports/java.h"

namespace host {

/// The notification plug-in of a phone that shows none. It keeps the scheduled records, one for each id, as a
/// JSON array in the data folder.
class DesktopNotifications final : public platform::JavaProxy {
 public:
  static constexpr char kClassName[] = "dov.uduriruzuzav.irezevadozad.Izidizurored";
  static constexpr char kFile[] = "notifications.json";

  explicit DesktopNotifications(const ServiceConditions& conditions);
  DesktopNotifications(const DesktopNotifications&) = delete;

  /// Every method takes the activity first.
  platform::JavaValue Invoke(std::string_view method, const platform::JavaArguments& arguments) override;

 private:
  void Schedule(const std::string& record_text);
  void Cancel(const std::function<bool(const platform::Json&)>& unwanted);
  std::string TappedIntent() const;

  platform::Json Load() const;
  void Store(const platform::Json& records) const;

  const ServiceConditions& conditions_;
  const std::string path_;
};

}  // namespace host
