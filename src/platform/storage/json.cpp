/*
 * Converts between Json and the nlohmann library's ordered document, so members keep their order
 * through Parse and Dump. The accessors answer a wrong type with a shared empty value.
 */
#include "platform/storage/json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace fm {
namespace {

using Document = nlohmann::ordered_json;

/// No record of ours nests this far, and damaged data must not exhaust the stack.
constexpr int kDeepest = 32;

Json FromDocument(const Document& document, int depth) {
  // Whatever lies deeper becomes null, while the rest of the document is kept.
  if (depth > kDeepest) return {};
  if (document.is_boolean()) return document.get<bool>();
  if (document.is_string()) return document.get<std::string>();
  if (document.is_number()) {
    const auto number = document.get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    // 3 becomes an int; 3000000000 exceeds int and becomes a double, as does 2.0, which was not
    // written as an integer.
    return document.is_number_integer() && fits ? Json(static_cast<int>(number)) : Json(number);
  }
  if (document.is_array()) {
    Json::Array items;
    for (const Document& item : document) items.push_back(FromDocument(item, depth + 1));
    return items;
  }
  if (!document.is_object()) return {};
  Json::Object members;
  for (const auto& [key, value] : document.items()) members.emplace_back(key, FromDocument(value, depth + 1));
  return members;
}

Document ToDocument(const Json& json) {
  // Tests whether there is a bool, not its value, so false is written too.
  if (json.AsBool()) return *json.AsBool();
  // Must precede AsNumber, which also answers for ints and would turn 3 into 3.0.
  if (json.AsInt()) return *json.AsInt();
  if (json.AsNumber()) return *json.AsNumber();
  if (json.AsText()) return *json.AsText();
  Document document = json.IsArray() ? Document::array() : json.IsObject() ? Document::object() : Document();
  for (const Json& item : json.Items()) document.push_back(ToDocument(item));
  // A key that occurs twice keeps its first place and takes the last value.
  for (const auto& [key, value] : json.Members()) document[key] = ToDocument(value);
  return document;
}

}  // namespace

// With exceptions off, bad text gives a discarded document, which matches no type and so becomes
// null.
Json Json::Parse(std::string_view text) { return FromDocument(Document::parse(text, nullptr, false), 0); }

// Invalid UTF-8 is written as a replacement character, where the library's default would throw.
std::string Json::Dump() const { return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace); }

const Json::Array& Json::Items() const& {
  static const Array none;
  return IsArray() ? std::get<Array>(value_) : none;
}

const Json::Object& Json::Members() const& {
  static const Object none;
  return IsObject() ? std::get<Object>(value_) : none;
}

// A missing key or a value that is no object gives null, so lookups can be chained.
const Json& Json::operator[](std::string_view key) const {
  static const Json null;
  for (const auto& [name, value] : Members()) {
    if (name == key) return value;
  }
  return null;
}

}  // namespace fm
