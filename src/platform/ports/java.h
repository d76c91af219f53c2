#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ports/port.h"

namespace platform {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
/// What crosses the bridge. The first alternative is both `void` and `null`.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string,
                               std::vector<std::int64_t>, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// Any failure on the bridge: a missing class, method or field, a value of another type, or a Java exception.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws if `value` is not a `T`. A null reads as an empty text, but never as an object.
template <class T>
T JavaCast(const JavaValue& value) {
  if constexpr (!std::is_void_v<T>) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (std::holds_alternative<std::monostate>(value)) return {};
    }
    const T* held = std::get_if<T>(&value);
    if (!held) throw JavaException("java.lang.ClassCastException: not a " + TypeName(typeid(T)));
    if constexpr (std::is_same_v<T, JavaRef>) {
      if (!*held) throw JavaException("java.lang.NullPointerException");
    }
    return *held;
  }
}

/// Throws if there is no such argument, or it is not a `T`.
template <class T>
T JavaArgument(const JavaArguments& arguments, std::size_t index) {
  if (index >= arguments.size()) throw JavaException("java.lang.IllegalArgumentException: too few arguments");
  return JavaCast<T>(arguments[index]);
}

/// A Java object, or a class with its static methods and fields.
///
///     const JavaRef locale = Java::Class("java/util/Locale");
///     locale->Call<JavaRef>("getDefault")->Call<std::string>("getDisplayLanguage",
///     locale->Get<JavaRef>("US"));
class JavaObject {
 public:
  /// The method of a class that makes an instance.
  static constexpr const char* kConstructor = "<init>";

  virtual ~JavaObject() = default;

  virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue Field(std::string_view field) const = 0;

  template <class Result = void, class... Args>
  Result Call(std::string_view method, Args... args) {
    return JavaCast<Result>(Invoke(method, {JavaValue(std::move(args))...}));
  }
  template <class T>
  T Get(std::string_view field) const {
    return JavaCast<T>(Field(field));
  }
};

/// A Java object whose methods are written in C++: a listener to hand to a plug-in, or a class of a host that
/// has no Java. A plug-in may call from any thread and at any later time, so fill it in before handing it
/// over, and let its methods capture values and shared pointers only.
class JavaProxy : public JavaObject {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  /// `type_name` is the interface or class that it stands for.
  explicit JavaProxy(std::string type_name) : type_name_(std::move(type_name)) {}

  const std::string& type_name() const { return type_name_; }

  /// Adds a method with a result.
  JavaProxy& Define(const std::string& name, Method method);
  /// Adds a method without one.
  JavaProxy& On(const std::string& name, std::function<void(const JavaArguments&)> method);
  JavaProxy& SetField(const std::string& name, JavaValue value);

  JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;
  JavaValue Field(std::string_view field) const override;

 private:
  std::string type_name_;
  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

/// The bridge to the Java side of an Android phone.
class JavaPort : public Port {
 public:
  /// Takes a dotted name. Null if there is no such class.
  virtual JavaRef FindClass(const std::string& name) = 0;
  virtual JavaRef CurrentActivity() = 0;
};

/// A class name has dots or slashes between its pieces.
namespace Java {

/// Null if there is no such class, or no bridge.
JavaRef FindClass(std::string_view name);

// These throw rather than give null.
JavaRef Class(std::string_view name);
JavaRef New(std::string_view class_name);
JavaRef CurrentActivity();

}  // namespace Java

}  // namespace platform
