#pragma once

#include <set>
#include <string>
#include <vector>

namespace support {

/// The events in the file of a local service, each as its name and, after a blank, its parameters. With
/// `only`, just the events of those names.
std::vector<std::string> ReadJournal(const std::string& path, const std::set<std::string>& only = {});

}  // namespace support
