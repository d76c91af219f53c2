#pragma once

#include <string>
#include <variant>
#include <vector>

#include "framework/runtime/enum_names.h"
#include "platform/scene/node.h"

namespace Klemo::Utility {

/// The places at which a library can extend the developer menu.
enum class HiddenMenuExtension { BuildInfo, Utility, GUILine, GUIBlock, OnClosed };

EnumNames<HiddenMenuExtension> NamesOf(HiddenMenuExtension);

/// The registry of what the libraries add to the developer menu. Each fills it in its `Install`. `target`
/// names the function in a report of its failure, such as
/// "Klemo.KlemoSettings.AddUnlockProgressToHiddenMenu".
namespace HiddenMenuExtensions {

using TextFunction = void (*)(std::string& text);
using ControlFunction = void (*)(Node& parent);
using BlockFunction = float (*)(Node& content, float height);
using ClosedFunction = void (*)();

struct Entry {
  HiddenMenuExtension type;
  int priority;
  std::string target;
  std::variant<TextFunction, ControlFunction, BlockFunction, ClosedFunction> function;
};

/// Appends lines to the build information.
void AddBuildInfo(std::string target, TextFunction append, int priority = 0);
/// Adds one button or toggle to a row.
void AddUtility(std::string target, ControlFunction add_control, int priority = 0);
/// Adds one full line to the column of controls.
void AddGUILine(std::string target, ControlFunction add_line, int priority = 0);
/// Adds a block below the content's `height` so far, and returns the new height.
void AddGUIBlock(std::string target, BlockFunction add_block, int priority = 0);
void AddOnClosed(std::string target, ClosedFunction on_closed, int priority = 0);

/// The highest priority first; equals in the order in which they were added.
const std::vector<Entry>& All();
std::vector<Entry> OfType(HiddenMenuExtension type);

}  // namespace HiddenMenuExtensions

}  // namespace Klemo::Utility
