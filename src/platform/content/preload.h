#pragma once

#include <string>
#include <thread>

namespace fm {

/// Parses the files under content/<folder> on another thread, which stops when the result is destroyed. A damaged file
/// is reported only when it is needed.
[[nodiscard]] std::jthread PreloadContent(const std::string& folder);

}  // namespace fm
