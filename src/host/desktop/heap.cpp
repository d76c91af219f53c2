#include "host/desktop/heap.h"

#include <malloc.h>

namespace host {

void KeepLargeBlocksApart() {
  // The library's own first choice, held there.
  constexpr int kLargeBlockBytes = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace host
