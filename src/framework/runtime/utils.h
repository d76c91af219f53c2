#pragma once

#include <fmt/core.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/catched_exception.h"
#include "framework/runtime/editor_bridge.h"
#include "framework/runtime/enum_names.h"
#include "platform/core/date_time.h"
#include "platform/core/maths.h"

/// Small helpers for lists, texts and stored times. Those for chance are in "random_utils.h", and those for
/// the screen in "ui/view_utils.h".
namespace Klemo::Utils {

template <class T>
std::vector<T> CopyArray(std::vector<T> array) {
  return array;
}

template <class Collection>
auto CopyList(const Collection& collection) {
  return std::vector(std::begin(collection), std::end(collection));
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
  array.push_back(std::move(element));
  return array;
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
  if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
  return array;
}

/// Whatever the case of `value`.
template <NamedEnum Enum>
Enum ToEnum(std::string_view value, Enum defaultValue = Enum()) {
  return ParseEnum<Enum>(value).value_or(defaultValue);
}

template <NamedEnum Enum>
void Add(std::set<std::string>& set, Enum value) {
  set.insert(NameOf(value));
}

/// One line for each element, after its index.
template <class Collection>
std::string EnumerableToString(const Collection& collection) {
  std::string text;
  int index = 0;
  for (const auto& element : collection) text += fmt::format("{}:\t{}\n", index++, element);
  return text;
}

/// The length, then one line for each element of a list or entry of a map.
template <class Collection>
std::string ConvertToString(const Collection& collection) {
  std::string text = fmt::format("Length = {}\n", collection.size());
  if constexpr (requires { typename Collection::mapped_type; }) {
    for (const auto& [key, value] : collection) text += fmt::format("{}:\t{}\n", key, value);
  } else {
    text += EnumerableToString(collection);
  }
  return text;
}

/// Removes numeric character references, such as "&#39;".
std::string UnencodeHtml(std::string_view str);
std::string Md5Sum(std::string_view strToEncrypt);

using Utility::EditorBridge::GetApplicationBundle;
using Utility::EditorBridge::GetTargetPlatform;
using Utility::EditorBridge::isEditor;

/// The identifier of this installation, made on first use.
std::string GetUID();

void SetCurrentTimeToPref(const std::string& prefKey);
/// Whether more than `delay` has passed since `SetCurrentTimeToPref`; `defVal` if no time is stored.
bool HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal);
bool HasTimePassed(std::string_view prefKey, double days, bool defVal);

/// The speed that covers the distance in `duration`; 0 for no duration.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec3 current, Vec3 target, float duration);

inline void LogException(const std::exception& e, std::string_view prefix) {
  CatchedException::Log(prefix, e);
}

}  // namespace Klemo::Utils
