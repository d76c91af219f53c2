#pragma once

namespace host {

/// How much memory the graphics card of the current GL context has, in megabytes, as far as its driver
/// tells; 0 if it does not.
int GraphicsMemoryMegabytes();

}  // namespace host
