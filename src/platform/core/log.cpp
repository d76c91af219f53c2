/*
 * Hands an entry to the listeners at once when the main thread writes it, and otherwise holds it
 * in a locked queue until DeliverQueued runs. Both paths end in Raise, which marks that listeners
 * are running, so that what they log in turn is queued too.
 */
#include "platform/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/static.h"

namespace platform {
namespace {

struct LogState {
  // Taken from whichever thread constructs the state, so the main thread has to come first.
  const std::thread::id main_thread = std::this_thread::get_id();
  Event<const LogEntry&> on_entry;
  bool raising = false;

  std::mutex queue_mutex;
  std::vector<LogEntry> queue;
};

void Queue(LogState& log, LogEntry entry) {
  const std::lock_guard lock(log.queue_mutex);
  log.queue.push_back(std::move(entry));
}

void Raise(LogState& log, const LogEntry& entry) {
  log.raising = true;
  // If a listener throws, Guarded logs that while `raising` is still set, so the new entry is
  // queued instead of recursing.
  Guarded("a log listener", [&] { log.on_entry(entry); });
  log.raising = false;
}

}  // namespace

void Log::Write(LogType type, std::string message, std::string trace) {
  LogState& log = Static<LogState>::Get();
  LogEntry entry{type, std::move(message), std::move(trace)};
  // A listener that logs must not be re-entered.
  if (!OnMainThread() || log.raising) return Queue(log, std::move(entry));
  Raise(log, entry);
}

void Log::Exception(const std::exception& exception, std::string_view caught_in) {
  Write(LogType::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()),
        std::string(caught_in));
}

Event<const LogEntry&>& Log::OnEntry() { return Static<LogState>::Get().on_entry; }

void Log::Open() { Static<LogState>::Get(); }

void Log::DeliverQueued() {
  LogState& log = Static<LogState>::Get();
  std::vector<LogEntry> entries;
  {
    // The lock covers the swap only: a listener that logs takes the same mutex in Queue, and its
    // entry waits for the next delivery.
    const std::lock_guard lock(log.queue_mutex);
    entries.swap(log.queue);
  }
  for (const LogEntry& entry : entries) Raise(log, entry);
}

bool OnMainThread() { return std::this_thread::get_id() == Static<LogState>::Get().main_thread; }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : type.name();
}

}  // namespace platform
