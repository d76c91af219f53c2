/*
 * Lets C++ functions and values answer to Java method and field names, and looks up classes
 * through a `JavaPort` that need not be there. `JavaProxy` holds two tables, filled by setters
 * that return the proxy so that calls can be chained; a name missing from them throws a
 * `JavaException`. The lookups build on one another, from `New` through `Class` to `FindClass`.
 */
#include "platform/ports/java.h"

#include "platform/core/text.h"

namespace platform {

// Defining a name again replaces the earlier method.
JavaProxy& JavaProxy::Define(const std::string& name, Method method) {
  methods_[name] = std::move(method);
  return *this;
}

JavaProxy& JavaProxy::On(const std::string& name, std::function<void(const JavaArguments&)> method) {
  // Wraps a method without a result in one that returns an empty `JavaValue`, so `Invoke` has only
  // one kind to call.
  return Define(name, [method = std::move(method)](const JavaArguments& arguments) {
    method(arguments);
    return JavaValue();
  });
}

JavaProxy& JavaProxy::SetField(const std::string& name, JavaValue value) {
  fields_[name] = std::move(value);
  return *this;
}

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArguments& arguments) {
  const auto found = methods_.find(method);
  if (found != methods_.end()) return found->second(arguments);
  throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}", type_name_, method));
}

JavaValue JavaProxy::Field(std::string_view field) const {
  const auto found = fields_.find(field);
  if (found != fields_.end()) return found->second;
  throw JavaException(fmt::format("java.lang.NoSuchFieldError: {}.{}", type_name_, field));
}

// Null without a port. Both spellings of a name work, as "java/lang/String" becomes
// "java.lang.String".
JavaRef Java::FindClass(std::string_view name) {
  auto* bridge = FindPort<JavaPort>();
  return bridge ? bridge->FindClass(ReplaceAll(name, "/", ".")) : nullptr;
}

JavaRef Java::Class(std::string_view name) {
  if (JavaRef found = FindClass(name)) return found;
  throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", name));
}

JavaRef Java::New(std::string_view class_name) {
  // `Class` throws rather than return null, so the result can be used at once.
  return Class(class_name)->Call<JavaRef>(JavaObject::kConstructor);
}

JavaRef Java::CurrentActivity() {
  auto* bridge = FindPort<JavaPort>();
  return JavaCast<JavaRef>(bridge ? bridge->CurrentActivity() : nullptr);
}

}  // namespace platform
