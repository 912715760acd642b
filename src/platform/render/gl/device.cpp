/*
 * Tells software renderers from graphics cards by searching the driver's renderer string for known
 * names, so a context must be current during the call.
 */
#include "platform/render/gl/device.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <string_view>

namespace fm::gl {

bool IsSoftware() {
  if (std::getenv("FRIGHTMARK_FULL_QUALITY")) return false;
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace fm::gl
