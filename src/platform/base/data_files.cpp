/*
 * Locates the data folder once and resolves, checks, reads and lists files below it. Paths go
 * through FullPath and so through Root, whose first call fixes the folder for the run.
 */
#include "platform/base/data_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/errors.h"

namespace fm::DataFiles {
namespace {

namespace fs = std::filesystem;

std::string FindRoot() {
  if (const char* given = std::getenv("FRIGHTMARK_DATA")) return given;
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  // Climbs from the program's folder: for /usr/bin/game it tries /usr/bin,
  // /usr/bin/share/frightmark, /usr, then /usr/share/frightmark. If the link cannot be read the
  // path is empty and the loop is skipped.
  for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    for (const fs::path& candidate : {folder, folder / "share" / "frightmark"}) {
      if (fs::is_directory(candidate / "content" / "settings", ignored)) return candidate;
    }
  }
  return ".";
}

}  // namespace

const std::string& Root() {
  static const std::string root = FindRoot();
  return root;
}

std::string FullPath(std::string_view path) { return Root() + "/" + std::string(path); }

bool Exists(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(FullPath(path), ignored);
}

std::string Read(std::string_view path) {
  const std::ifstream file(FullPath(path), std::ios::binary);
  // On Linux a folder can open as a stream too, so Exists checks for a regular file.
  if (!file || !Exists(path)) throw ContentError({path}, "the file is missing or cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
  std::vector<std::string> names;
  const std::string top = FullPath(folder) + "/";
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, ignored)) {
    const std::string path = entry.path();
    // Below assets/sounds with the ending .ogg, assets/sounds/doors/creak.ogg becomes doors/creak.
    if (path.ends_with(ending)) names.push_back(path.substr(top.size(), path.size() - top.size() - ending.size()));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace fm::DataFiles
