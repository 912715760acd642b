/*
 * Holds content values as immutable data behind a shared pointer, so copying a node shares its
 * payload. The accessors check the kind first and throw a `ContentError` with the node's location
 * on a mismatch. References and pointers they return into the payload stay valid while some node
 * still shares it.
 */
#include "platform/content/node.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/base/text.h"

namespace fm {

struct Node::Data {
  Location where;
  std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> value;
};

Node::Node(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Node Node::Null(Location where) { return Node(Data{where, {}}); }
Node Node::Scalar(std::string text, Location where) { return Node(Data{where, std::move(text)}); }
Node Node::List(std::vector<Node> items, Location where) { return Node(Data{where, std::move(items)}); }
Node Node::Map(std::vector<Entry> entries, Location where) { return Node(Data{where, std::move(entries)}); }

// A default node has no data and no location, while one from `Null` has data with an empty value
// and knows its place. Both count as nothing, so `data_` is tested first.
bool Node::IsNull() const { return !data_ || std::holds_alternative<std::monostate>(data_->value); }
bool Node::IsScalar() const { return data_ && std::holds_alternative<std::string>(data_->value); }
bool Node::IsList() const { return data_ && std::holds_alternative<std::vector<Node>>(data_->value); }
bool Node::IsMap() const { return data_ && std::holds_alternative<std::vector<Entry>>(data_->value); }
Location Node::Where() const { return data_ ? data_->where : Location{}; }
void Node::Fail(const std::string& problem) const { throw ContentError(Where(), problem); }

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return std::get<std::string>(data_->value);
}

int Node::AsInt() const {
  const std::optional<int> value = ParseInt(Text());
  if (!value) Fail("expected a whole number, not '" + Text() + "'");
  return *value;
}

float Node::AsFloat() const {
  const std::optional<float> value = ParseFloat(Text());
  // A parsed infinity or NaN is refused too, so callers get a finite number.
  if (!value || !std::isfinite(*value)) Fail("expected a number, not '" + Text() + "'");
  return *value;
}

bool Node::AsBool() const {
  // The match is exact: "True", "yes" and "1" fail.
  if (Text() != "true" && Text() != "false") Fail("expected true or false, not '" + Text() + "'");
  return Text() == "true";
}

const std::vector<Node>& Node::Items() const {
  // Gives the returned reference something lasting to point to when there is no list.
  static const std::vector<Node> none;
  if (IsNull()) return none;
  if (!IsList()) Fail("expected a list");
  return std::get<std::vector<Node>>(data_->value);
}

const std::vector<Node::Entry>& Node::Entries() const {
  static const std::vector<Entry> none;
  if (IsNull()) return none;
  if (!IsMap()) Fail("expected keys with values");
  return std::get<std::vector<Entry>>(data_->value);
}

const Node* Node::Find(std::string_view key) const {
  // The first match wins if a key occurs twice. Nothing yields null, but a scalar or a list throws
  // in `Entries`, and so does a key that is not a scalar when the search reaches it.
  for (const Entry& entry : Entries()) {
    if (entry.first.Text() == key) return &entry.second;
  }
  return nullptr;
}

const Node& Node::Need(std::string_view key) const {
  const Node* value = Find(key);
  // A key that is present with an empty value passes; just its absence fails.
  if (!value) Fail("'" + std::string(key) + "' is missing");
  return *value;
}

void Node::AllowOnly(const std::vector<std::string>& keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key.Text()) == keys.end()) {
      // Reported on the key, so the message gives the key's own location and not the map's.
      key.Fail("unknown key '" + key.Text() + "'" + Suggestion(key.Text(), keys));
    }
  }
}

Node Node::OverriddenBy(const Node& other) const {
  // Unless both are maps, `other` wins whole, even when it is nothing; so an empty value wipes out
  // an old one.
  if (!IsMap() || !other.IsMap()) return other;
  // Works on a copy, so neither source changes. {a: 1, b: {x: 1, y: 2}} overridden by {b: {y: 3},
  // c: 4} becomes {a: 1, b: {x: 1, y: 3}, c: 4}: old keys keep their order and new ones go last. A
  // replaced entry takes the new key node, and with it the new location.
  std::vector<Entry> merged = Entries();
  for (const Entry& entry : other.Entries()) {
    const auto old = std::ranges::find(merged, entry.first.Text(), [](const Entry& e) { return e.first.Text(); });
    if (old == merged.end()) {
      merged.push_back(entry);
    } else {
      *old = {entry.first, old->second.OverriddenBy(entry.second)};
    }
  }
  return Map(std::move(merged), other.Where());
}

}  // namespace fm
