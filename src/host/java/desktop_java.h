#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ports/java.h"

namespace host {

/// The Java side of a phone that has none: its classes are written in C++ and registered by name. It starts
/// with the locale, the display metrics, an activity and vibration; other plug-ins add themselves.
class DesktopJava final : public platform::JavaPort {
 public:
  /// `language` is the English name of the default locale's language.
  explicit DesktopJava(const std::string& language);

  /// Adds a class under its type name, in place of any other. It lives until the application ends.
  void Register(std::shared_ptr<platform::JavaProxy> java_class);
  void Unregister(const std::string& name) { classes_.erase(name); }

  void SetLanguage(const std::string& language);

  platform::JavaRef FindClass(const std::string& name) override;
  platform::JavaRef CurrentActivity() override { return activity_; }

 private:
  std::map<std::string, platform::JavaRef> classes_;
  platform::JavaRef activity_;
};

}  // namespace host
