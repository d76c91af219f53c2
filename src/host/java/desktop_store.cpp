/*
 * Two store proxies that take a listener as their first argument and post its callbacks to the
 * worker. The conditions are read during the Java call, so changing them later does not alter an
 * answer already posted.
 */
#include "host/java/desktop_store.h"

namespace host {

using namespace platform;

namespace {

// Without a download the listener hears of the skip alone. Otherwise it learns the total first,
// then the bytes loaded.
void ReportUpdate(const JavaRef& listener, std::optional<ServiceConditions::Download> download) {
  if (!download) return listener->Call("onSkippedAppUpdate");
  listener->Call("onBeginLoadAppUpdate", download->total_bytes);
  listener->Call("onLoadProgressAppUpdated", download->loaded_bytes);
}

}  // namespace

DesktopReview::DesktopReview(const ServiceConditions& conditions, ServiceWorker& worker)
    : JavaProxy(kClassName) {
  On("launch", [&conditions, &worker](const JavaArguments& arguments) {
    const JavaRef listener = JavaArgument<JavaRef>(arguments, 0);
    const char* answer = conditions.review_fails ? "onFailed" : "onComplete";
    worker.Post([listener, answer] { listener->Call(answer); });
  });
}

DesktopUpdate::DesktopUpdate(const ServiceConditions& conditions, ServiceWorker& worker)
    : JavaProxy(kClassName) {
  On("check", [&conditions, &worker](const JavaArguments& arguments) {
    // Thrown before anything is posted, so the listener hears nothing.
    if (conditions.update_check_fails) throw JavaException("java.lang.IllegalStateException: no store");
    worker.Post(std::bind_front(&ReportUpdate, JavaArgument<JavaRef>(arguments, 0), conditions.update));
  });
}

}  // namespace host
