/*
 * Text helpers without shared state: trimming, splitting, strict number parsing, UTF-8 checking
 * and spelling suggestions. Trim and Split return views, so the caller's text must outlive them.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>

namespace fm {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text, so "12px" is refused, as are numbers out of range.
  // from_chars also takes no leading spaces or plus sign.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Counts the insertions, deletions and replacements that turn one text into the other, ignoring
// case. A single row is reused: before each outer step, row[j] is the distance from the letters of
// `a` taken so far to the first j of `b`. "saw" and "Saws" are 1 apart.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t replaced = diagonal + (SameLetter(letter, b[j - 1]) ? 0 : 1);
      // Saves the previous row's value before it is overwritten, since the next column needs it as
      // its diagonal.
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

/// The length of the well-formed sequence that begins the text, or 0. Overlong forms, surrogates and letters beyond
/// U+10FFFF are not well-formed.
size_t SequenceLength(std::string_view text) {
  // Bytes past the end read as 0, which no continuation byte can be, so a sequence that is cut off
  // fails the checks below.
  const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
  const unsigned first = byte(0);
  if (first < 0x80) return 1;
  // 0x80 to 0xBF cannot begin a sequence, and 0xC0 and 0xC1 could only begin overlong ones, so all
  // of these give 0.
  const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
  if (length == 0 || first > 0xF4) return 0;
  // The second byte's range is narrower after some first bytes.
  const unsigned low = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
  const unsigned high = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives three pieces, the middle one empty, and an empty text gives one empty piece.
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<uint16_t> ParsePort(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number || *number < 1 || *number > 65535) return std::nullopt;
  return static_cast<uint16_t>(*number);
}

size_t Utf8Length(std::string_view text) {
  size_t at = 0;
  while (at < text.size()) {
    const size_t length = SequenceLength(text.substr(at));
    if (length == 0) break;
    at += length;
  }
  return at;
}

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string Suggestion(std::string_view name, const std::vector<std::string>& candidates) {
  const std::string* nearest = nullptr;
  size_t least = std::string::npos;
  for (const std::string& candidate : candidates) {
    const size_t distance = EditDistance(name, candidate);
    // Strictly less, so the earliest of equally near candidates is kept. There is no upper limit
    // on the distance.
    if (distance < least) {
      least = distance;
      nearest = &candidate;
    }
  }
  return nearest ? "; did you mean '" + *nearest + "'?" : "";
}

}  // namespace fm
