#include "platform/base/user_folders.h"

#include <cstdlib>

namespace fm::UserFolders {
namespace {

/// A relative path in the variable is to be ignored, as the conventions say.
std::string Under(const char* variable, const char* belowHome) {
  if (const char* folder = std::getenv(variable); folder && folder[0] == '/')
    return std::string(folder) + "/frightmark";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + belowHome + "/frightmark";
}

}  // namespace

std::string Data() { return Under("XDG_DATA_HOME", "/.local/share"); }
std::string State() { return Under("XDG_STATE_HOME", "/.local/state"); }

}  // namespace fm::UserFolders
