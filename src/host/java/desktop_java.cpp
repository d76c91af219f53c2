/*
 * Stands in for the few Java and Android classes registered here, with proxies whose methods run
 * C++ code. The constructor fills a table of classes by name, and `FindClass` looks them up.
 * Screen density is reached through the activity: window manager, display, then `getMetrics`,
 * which fills an object that the caller made.
 */
#include "host/java/desktop_java.h"

#include "host/java/desktop_vibration.h"
#include "platform/ports/window.h"

namespace host {

using namespace platform;

namespace {

constexpr const char* kLocale = "java.util.Locale";
constexpr const char* kDisplayMetrics = "android.util.DisplayMetrics";

/// An object with one method, which always gives `result`.
std::shared_ptr<JavaProxy> Answering(const char* type_name, const char* method, JavaValue result) {
  auto object = std::make_shared<JavaProxy>(type_name);
  object->Define(method, [result = std::move(result)](const JavaArguments&) { return result; });
  return object;
}

JavaRef MakeLocale(const std::string& language) { return Answering(kLocale, "getDisplayLanguage", language); }

JavaValue MakeDisplayMetrics(const JavaArguments&) {
  auto metrics = std::make_shared<JavaProxy>(kDisplayMetrics);
  // Both stay 0 until the object is passed to `getMetrics`.
  metrics->SetField("xdpi", 0.0f).SetField("ydpi", 0.0f);
  return metrics;
}

void FillDisplayMetrics(const JavaArguments& arguments) {
  const auto metrics = std::dynamic_pointer_cast<JavaProxy>(JavaArgument<JavaRef>(arguments, 0));
  // A null or foreign object fails the cast and ends in the same exception as a proxy of the wrong
  // type.
  if (!metrics || metrics->type_name() != kDisplayMetrics) {
    throw JavaException("java.lang.IllegalArgumentException: not display metrics");
  }
  // Reads the density at each call, so a change to the window shows the next time.
  metrics->SetField("xdpi", Screen::dpi()).SetField("ydpi", Screen::dpi());
}

JavaRef MakeActivity() {
  auto display = std::make_shared<JavaProxy>("android.view.Display");
  display->On("getMetrics", &FillDisplayMetrics);
  const JavaRef window_manager = Answering("android.view.WindowManager", "getDefaultDisplay", display);
  return Answering("android.app.Activity", "getWindowManager", window_manager);
}

}  // namespace

DesktopJava::DesktopJava(const std::string& language) : activity_(MakeActivity()) {
  SetLanguage(language);
  auto metrics_class = std::make_shared<JavaProxy>(kDisplayMetrics);
  metrics_class->Define(JavaObject::kConstructor, &MakeDisplayMetrics);
  Register(std::move(metrics_class));
  Register(std::make_shared<DesktopVibration>());
}

void DesktopJava::Register(std::shared_ptr<JavaProxy> java_class) {
  // The name is copied first, since the next line moves the pointer away. A class of the same name
  // is replaced.
  const std::string name = java_class->type_name();
  classes_[name] = std::move(java_class);
}

// Replaces the whole locale class. A locale fetched earlier keeps its old language, and `US`
// answers "English" whatever the language is.
void DesktopJava::SetLanguage(const std::string& language) {
  auto locale_class = Answering(kLocale, "getDefault", MakeLocale(language));
  locale_class->SetField("US", MakeLocale("English"));
  Register(std::move(locale_class));
}

// Gives null for a class that is not registered.
JavaRef DesktopJava::FindClass(const std::string& name) {
  const auto found = classes_.find(name);
  return found == classes_.end() ? nullptr : found->second;
}

}  // namespace host
