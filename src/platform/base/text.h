#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Empty unless the whole text is a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// A network port, 1 to 65535, in decimal.
std::optional<uint16_t> ParsePort(std::string_view text);

/// How many bytes at the start are well-formed UTF-8: the whole text when all of it is.
size_t Utf8Length(std::string_view text);

/// "; did you mean 'X'?" for the candidate that is spelt most like `name`; empty without candidates.
std::string Suggestion(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace fm
