#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The shipped files. Paths are relative to the folder that holds `content/` and `assets/`.
namespace fm::DataFiles {

/// That folder: FRIGHTMARK_DATA when set, else found from the program's own place, built or installed.
const std::string& Root();
std::string FullPath(std::string_view path);
bool Exists(std::string_view path);
/// The whole file. Throws a ContentError that names it when it cannot be read.
std::string Read(std::string_view path);
/// The files with that ending anywhere below a folder, sorted, relative to it and without the ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

}  // namespace fm::DataFiles
