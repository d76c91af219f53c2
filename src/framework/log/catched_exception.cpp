/*
 * Turns exceptions and types into log text. Log builds a CatchedException only to format it and
 * does not throw it. The constructor takes the type name from the exception's runtime type, and
 * the trace adds what Causes finds by following nested exceptions inward.
 */
#include "framework/log/catched_exception.h"

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Klemo {
namespace {

std::string Causes(const std::exception& e) {
  try {
    std::rethrow_if_nested(e);
  } catch (const std::exception& cause) {
    return fmt::format("\ncaused by {}: {}{}", TypeName(typeid(cause)), cause.what(), Causes(cause));
  }
  return {};
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  std::string name = TypeName(type);
  // Template arguments are cut off first, since colons inside them would mislead the search below:
  // `A::B<C::D>` becomes `A::B`, then `B`.
  name = name.substr(0, name.find_first_of("<["));
  const std::size_t scope_end = name.rfind(':');
  return scope_end == name.npos ? name : name.substr(scope_end + 1);
}

std::string DottedTypeName(const std::type_info& type) { return ReplaceAll(TypeName(type), "::", "."); }

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, ShortTypeName(typeid(e)), e.what())),
      trace_(TypeName(typeid(e)) + Causes(e) + "\n^^^") {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
  const CatchedException caught(prefix, e);
  Log::Write(LogType::Exception, caught.what(), caught.trace());
}

}  // namespace Klemo
