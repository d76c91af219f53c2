#include "host/graphics/graphics_memory.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include <array>
#include <string_view>

namespace host {
namespace {

constexpr int kKibibytesPerMegabyte = 1024;

// Each driver family answers in its own way, and most answer in none.
constexpr std::string_view kNvxMemoryInfo = "GL_NVX_gpu_memory_info";
constexpr GLenum kNvxDedicatedKibibytes = 0x9047;
constexpr std::string_view kAtiMemoryInfo = "GL_ATI_meminfo";
/// Four numbers, of which the first is the free memory for textures.
constexpr GLenum kAtiFreeTextureKibibytes = 0x87FC;
constexpr int kMesaVideoMegabytes = 0x8187;

bool HasExtension(std::string_view wanted) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint index = 0; index < count; ++index) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
    if (name && wanted == name) return true;
  }
  return false;
}

int FromGlExtensions() {
  if (HasExtension(kNvxMemoryInfo)) {
    GLint kibibytes = 0;
    glGetIntegerv(kNvxDedicatedKibibytes, &kibibytes);
    return kibibytes / kKibibytesPerMegabyte;
  }
  if (HasExtension(kAtiMemoryInfo)) {
    std::array<GLint, 4> kibibytes{};
    glGetIntegerv(kAtiFreeTextureKibibytes, kibibytes.data());
    return kibibytes[0] / kKibibytesPerMegabyte;
  }
  return 0;
}

/// Mesa's drivers tell through GLX, when it is GLX that made the context.
int FromMesaRenderer() {
  // The window has loaded GL already if it uses GLX; this loads nothing.
  void* const glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!glx) return 0;
  using CurrentContext = void* (*)();
  using ProcAddress = void* (*)(const unsigned char*);
  using QueryInteger = int (*)(int attribute, unsigned* value);
  const auto current = reinterpret_cast<CurrentContext>(dlsym(glx, "glXGetCurrentContext"));
  const auto address = reinterpret_cast<ProcAddress>(dlsym(glx, "glXGetProcAddressARB"));
  unsigned megabytes = 0;
  if (current && address && current()) {
    const auto query = reinterpret_cast<QueryInteger>(
        address(reinterpret_cast<const unsigned char*>("glXQueryCurrentRendererIntegerMESA")));
    if (!query || !query(kMesaVideoMegabytes, &megabytes)) megabytes = 0;
  }
  dlclose(glx);
  return static_cast<int>(megabytes);
}

}  // namespace

int GraphicsMemoryMegabytes() {
  const int megabytes = FromGlExtensions();
  return megabytes > 0 ? megabytes : FromMesaRenderer();
}

}  // namespace host
