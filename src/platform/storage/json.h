#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fm {

/// A JSON value for stored records. Reading never throws: what is missing or of another type is empty.
///
///     Json::Object{{"doorIndex", 3}, {"isPlaceTrap", true}}      Json::Parse(text)["doorIndex"].AsInt()
class Json {
 public:
  using Array = std::vector<Json>;
  /// Members keep their order.
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : value_(value) {}
  Json(int value) : value_(value) {}
  Json(double value) : value_(value) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(Array items) : value_(std::move(items)) {}
  Json(Object members) : value_(std::move(members)) {}

  /// Null for a text that does not parse.
  static Json Parse(std::string_view text);
  /// Compact, without blanks.
  std::string Dump() const;

  bool IsNull() const { return value_.index() == 0; }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }
  std::optional<bool> AsBool() const { return As<bool>(); }
  std::optional<int> AsInt() const { return As<int>(); }
  std::optional<double> AsNumber() const { return AsInt() ? *AsInt() : As<double>(); }
  std::optional<std::string> AsText() const { return As<std::string>(); }
  /// These point into the value, so keep a parsed one in a variable before looping over it.
  const Array& Items() const&;
  const Object& Members() const&;
  const Array& Items() const&& = delete;
  const Object& Members() const&& = delete;
  const Json& operator[](std::string_view key) const;

 private:
  template <class T>
  std::optional<T> As() const {
    const T* value = std::get_if<T>(&value_);
    return value ? std::optional(*value) : std::nullopt;
  }

  std::variant<std::monostate, bool, int, double, std::string, Array, Object> value_;
};

}  // namespace fm
