#pragma once

#include <filesystem>

#include "platform/render/model/model.h"

namespace fm {

/// Reads a binary glTF file. Throws std::runtime_error with one line that names the file and the problem.
Model ImportModel(const std::filesystem::path& file);

}  // namespace fm
