#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace fm {

/// A place in a shipped file. The file's name is not owned: content keeps its names for the whole run.
struct Location {
  std::string_view file = {};
  int line = 0;  // from 1; 0 when the whole file is meant
};

/// Bad content or a damaged asset. It ends the program with one line: "file:line: problem".
class ContentError : public std::runtime_error {
 public:
  ContentError(Location where, const std::string& problem);
  /// For a problem whose place the loader knows better, as in `Component::OnCheck`.
  explicit ContentError(const std::string& problem) : std::runtime_error(problem) {}

  bool HasLocation() const { return hasLocation_; }

 private:
  bool hasLocation_ = false;
};

/// An empty reference was followed. It ends the running step (a frame call, a routine, a listener) with an error in
/// the log, and the game goes on.
class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace fm
