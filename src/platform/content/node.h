#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/errors.h"

namespace fm {

/// A value in a content file that knows its file and line: nothing, a scalar, a list or a map. It never changes, and
/// copies are cheap. Asking it for what it is not throws a `ContentError`.
class Node {
 public:
  using Entry = std::pair<Node, Node>;

  Node() = default;
  static Node Null(Location where);
  static Node Scalar(std::string text, Location where = {});
  static Node List(std::vector<Node> items, Location where = {});
  static Node Map(std::vector<Entry> entries, Location where = {});

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  Location Where() const;
  [[noreturn]] void Fail(const std::string& problem) const;

  const std::string& Text() const;
  int AsInt() const;
  float AsFloat() const;
  bool AsBool() const;
  /// Nothing counts as an empty list or map.
  const std::vector<Node>& Items() const;
  const std::vector<Entry>& Entries() const;

  /// Null when the map has no such key.
  const Node* Find(std::string_view key) const;
  const Node& Need(std::string_view key) const;
  /// Fails at the first key that is not among these.
  void AllowOnly(const std::vector<std::string>& keys) const;

  /// Maps merge key by key, at every depth; anything else is replaced.
  Node OverriddenBy(const Node& other) const;

 private:
  struct Data;
  explicit Node(Data data);

  std::shared_ptr<const Data> data_;
};

/// Parses YAML. `file` names it in messages.
Node ParseContent(const std::string& yaml, std::string_view file);
/// content/<name>.yaml, read once a run.
const Node& LoadContent(std::string_view name);
/// A copy of a file's name that lives for the whole run, as a `Location` needs.
std::string_view KeepFileName(std::string_view file);

}  // namespace fm
