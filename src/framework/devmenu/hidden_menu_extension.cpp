/*
 * Keeps one ordered list of the functions by which libraries extend the developer menu. The five
 * adders differ in the function type they accept, so the tag and the variant's alternative are
 * fixed together here, and a reader can choose the alternative by the tag. All of them pass
 * through Add, which keeps the list sorted, so the readers never sort.
 */
#include "framework/devmenu/hidden_menu_extension.h"

#include <algorithm>

#include "platform/core/static.h"

namespace Klemo::Utility {

EnumNames<HiddenMenuExtension> NamesOf(HiddenMenuExtension) {
  using enum HiddenMenuExtension;
  static constexpr EnumName<HiddenMenuExtension> kNames[] = {{BuildInfo, "BuildInfo"},
                                                             {Utility, "Utility"},
                                                             {GUILine, "GUILine"},
                                                             {GUIBlock, "GUIBlock"},
                                                             {OnClosed, "OnClosed"}};
  return kNames;
}

namespace HiddenMenuExtensions {
namespace {

struct Registry {
  std::vector<Entry> entries;
};

void Add(Entry entry) {
  std::vector<Entry>& entries = Static<Registry>::Get().entries;
  // The place is before the first entry of lower priority, hence after its equals. With priorities
  // 5, 0, 0, a new 3 goes second and a new 0 goes last.
  const auto place = std::ranges::upper_bound(entries, entry.priority, std::greater(), &Entry::priority);
  entries.insert(place, std::move(entry));
}

}  // namespace

void AddBuildInfo(std::string target, TextFunction append, int priority) {
  Add({HiddenMenuExtension::BuildInfo, priority, std::move(target), append});
}

void AddUtility(std::string target, ControlFunction add_control, int priority) {
  Add({HiddenMenuExtension::Utility, priority, std::move(target), add_control});
}

void AddGUILine(std::string target, ControlFunction add_line, int priority) {
  Add({HiddenMenuExtension::GUILine, priority, std::move(target), add_line});
}

void AddGUIBlock(std::string target, BlockFunction add_block, int priority) {
  Add({HiddenMenuExtension::GUIBlock, priority, std::move(target), add_block});
}

void AddOnClosed(std::string target, ClosedFunction on_closed, int priority) {
  Add({HiddenMenuExtension::OnClosed, priority, std::move(target), on_closed});
}

const std::vector<Entry>& All() { return Static<Registry>::Get().entries; }

std::vector<Entry> OfType(HiddenMenuExtension type) {
  // A copy is filtered, so the result is unaffected by later registrations, unlike the reference
  // that All gives.
  std::vector<Entry> entries = All();
  std::erase_if(entries, [type](const Entry& entry) { return entry.type != type; });
  return entries;
}

}  // namespace HiddenMenuExtensions

}  // namespace Klemo::Utility
