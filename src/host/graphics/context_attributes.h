#pragma once

namespace host {

/// Asks SDL for the context that the renderer draws with: OpenGL ES 3.0, 8 bits a colour channel and no
/// depth buffer. It holds for the windows made after it.
void AskForRendererContext();

}  // namespace host
