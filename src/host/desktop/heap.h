#pragma once

namespace host {

/// Gives every large block of the heap pages of its own, which go back to the system as soon as it is freed.
/// Left to itself, the C library raises that size past each large block that it frees, so that decoded
/// images and unpacked bundles come to lie amid small blocks, and the pages that they leave free once they
/// go can never be given back. Called once, before anything large is allocated.
void KeepLargeBlocksApart();

}  // namespace host
