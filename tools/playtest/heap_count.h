#pragma once

namespace playtest {

/// How many times C++ code on the calling thread has allocated from the heap since the thread started, by any
/// form of operator new.
long HeapAllocations();

}  // namespace playtest
