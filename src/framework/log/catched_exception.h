#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/klemo.h"

namespace Klemo {

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);
/// A type's full name as the log writes it, such as "Klemo.WarningPanel".
std::string DottedTypeName(const std::type_info& type);

/// Wraps a caught exception for the log, with a prefix that says where it was caught.
class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);

  /// The full type of the wrapped exception and the causes nested in it, closed by a line "^^^".
  const std::string& trace() const { return trace_; }

  static void Log(std::string_view prefix, const std::exception& e);

  /// Runs `work` and logs what it throws. Returns false if it threw.
  template <class Work>
  static bool Guard(std::string_view prefix, Work&& work) {
    try {
      work();
      return true;
    } catch (const std::exception& e) {
      Log(prefix, e);
      return false;
    }
  }

 private:
  std::string trace_;
};

}  // namespace Klemo
