#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace fm::playtest {

/// The number that the whole text spells, if it spells one.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace fm::playtest
