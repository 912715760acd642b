/*
 * Fills in a template's parameters by rebuilding its node tree. WithArguments checks the given
 * names against 'params', merges the values over the defaults and hands them to Substitute, which
 * walks keys and values alike. A file without 'params' is returned as it is, dollar signs
 * included.
 */
#include "platform/content/template_parameters.h"

#include "platform/base/text.h"

namespace fm {
namespace {

std::vector<std::string> KeysOf(const Node& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map.Entries()) keys.push_back(key.Text());
  return keys;
}

const Node& Argument(const std::string& name, const Node& values, const Node& user) {
  const Node* value = values.Find(name);
  if (!value) user.Fail("unknown parameter '" + name + "'" + Suggestion(name, KeysOf(values)));
  return *value;
}

Node SubstituteScalar(const Node& node, const Node& values) {
  std::string text = node.Text();
  if (text.find('$') == std::string::npos) return node;
  // Returns the argument's node itself, which keeps lists and maps whole. A lone '$' stays text.
  if (text.size() > 1 && text[0] == '$' && text[1] != '{') return Argument(text.substr(1), values, node);
  for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) node.Fail("'${' is never closed");
    const std::string& value = Argument(text.substr(open + 2, close - open - 2), values, node).Text();
    text.replace(open, close - open + 1, value);
    // Continues after the inserted text, so a '${' within an argument is not expanded. With color
    // = red, 'lamp_${color}_on' becomes 'lamp_red_on' and the search resumes at 8.
    open += value.size();
  }
  return Node::Scalar(std::move(text), node.Where());
}

Node Substitute(const Node& node, const Node& values) {
  if (node.IsScalar()) return SubstituteScalar(node, values);
  if (node.IsList()) {
    std::vector<Node> items;
    for (const Node& item : node.Items()) items.push_back(Substitute(item, values));
    return Node::List(std::move(items), node.Where());
  }
  if (node.IsNull()) return node;
  std::vector<Node::Entry> entries;
  for (const auto& [key, value] : node.Entries()) {
    // Drops 'params' at any depth, not just at the top.
    if (key.Text() != "params") entries.emplace_back(Substitute(key, values), Substitute(value, values));
  }
  return Node::Map(std::move(entries), node.Where());
}

}  // namespace

Node WithArguments(const Node& file, const Node* arguments) {
  const Node* defaults = file.Find("params");
  // Without declared parameters the allowed list is empty, so any argument is refused.
  if (arguments) arguments->AllowOnly(defaults ? KeysOf(*defaults) : std::vector<std::string>());
  if (!defaults) return file;
  return Substitute(file, arguments && !arguments->IsNull() ? defaults->OverriddenBy(*arguments) : *defaults);
}

}  // namespace fm
