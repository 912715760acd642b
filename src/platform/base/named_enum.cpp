/*
 * Builds an enumeration's name table from the text of its declaration and searches it in order, so
 * the first match wins.
 */
#include "platform/base/named_enum.h"

#include "platform/base/text.h"

namespace fm {

// "NONE = -1, SUN, RAIN" gives -1, 0 and 1. The names point into the declaration, which must
// outlive the table.
EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
  int next = 0;
  for (std::string_view item : Split(declaration, ',')) {
    const size_t equals = item.find('=');
    if (equals != std::string_view::npos) next = ParseInt(Trim(item.substr(equals + 1))).value();
    const std::string_view name = Trim(item.substr(0, equals));
    if (!name.empty()) entries_.push_back({name, next++});
  }
}

std::string_view EnumTable::NameOf(int value) const {
  for (const Entry& entry : entries_) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace fm
