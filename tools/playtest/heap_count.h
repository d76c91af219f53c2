#pragma once

namespace playtest {

/// How many times C++ code has allocated from the heap since the program started.
long HeapAllocations();

}  // namespace playtest
