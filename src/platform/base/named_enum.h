#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose value names are known at run time, for content, stored keys and logs.
/// Explicit values must be integer literals.
///
///     NAMED_ENUM(Weather, NONE = -1, SUN, RAIN);
#define NAMED_ENUM(Name, ...) FM_NAMED_ENUM(inline, Name, __VA_ARGS__)

/// The same, inside a class.
#define NESTED_NAMED_ENUM(Name, ...) FM_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define FM_NAMED_ENUM(linkage, Name, ...)                    \
  enum class Name { __VA_ARGS__ };                           \
  linkage const ::fm::EnumTable& EnumTableOf(Name) {         \
    static const ::fm::EnumTable table(#Name, #__VA_ARGS__); \
    return table;                                            \
  }                                                          \
  static_assert(true)

namespace fm {

/// The names and values of one enumeration, in the order of their declaration.
class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  EnumTable(std::string_view typeName, std::string_view declaration);

  std::string_view TypeName() const { return typeName_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  /// Empty for a value that has no name.
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::string_view typeName_;
  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
  return std::string(EnumTableOf(value).NameOf(static_cast<int>(value)));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Empty when no value of the enumeration has that number.
template <NamedEnum E>
std::optional<E> EnumFromNumber(int number) {
  return EnumTableOf(E{}).NameOf(number).empty() ? std::nullopt : std::optional(static_cast<E>(number));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace fm
