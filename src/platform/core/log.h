#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/event.h"

namespace platform {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
  LogType type;
  std::string message;
  /// Where an exception was caught; empty for other entries.
  std::string trace;
};

/// The plain log. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string message, std::string trace = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
void Exception(const std::exception& exception, std::string_view caught_in = {});

/// Raised on the main thread only: entries of other threads arrive at the start of the next frame.
Event<const LogEntry&>& OnEntry();

/// Makes the calling thread the main one.
void Open();
/// Raises `OnEntry` for what other threads have written.
void DeliverQueued();

}  // namespace Log

/// Whether the caller runs on the thread of the frame loop.
bool OnMainThread();

/// A type's name as it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

/// Runs `work` and logs what it throws. Returns false if it threw.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception, where);
    return false;
  }
}

}  // namespace platform
