/*
 * Splits a script line into words once, in the constructor, and then hands them out from the left.
 * Taking a word moves past it and nothing moves back, so optional words are tested with NextIs or
 * TakeIf before a required one is taken. TakeWord reports a line that has run out, and the typed
 * methods build on it.
 */
#include "playtest/script/line.h"

#include <fmt/format.h>

#include "platform/base/text.h"

namespace fm::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Expects `text` to begin at the opening quote, and leaves it just past the closing one.
Word TakeQuoted(std::string_view& text) {
  Word word{.text = "", .quoted = true};
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') {
      text.remove_prefix(i + 1);
      return word;
    }
    // Only a backslash before a quote is dropped: `a\"b` within quotes gives `a"b`. Other
    // backslashes stay.
    if (text.substr(i, 2) == "\\\"") ++i;
    word.text += text[i];
  }
  throw BadScript("a quote is not closed");
}

}  // namespace

Line::Line(std::string_view text) {
  while (true) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (text.empty() || text.front() == '#') return;
    if (text.front() == '"') {
      words_.push_back(TakeQuoted(text));
    } else {
      // A `#` ends a word even without a blank: `ab#cd` gives `ab`, and the next round stops at
      // the comment. A quote in mid-word is an ordinary character.
      words_.push_back({.text = std::string(text.substr(0, text.find_first_of(" \t\r#")))});
      text.remove_prefix(words_.back().text.size());
    }
  }
}

Word Line::TakeWord(std::string_view what) {
  if (AtEnd()) throw BadScript(fmt::format("{} is missing", what));
  return words_[next_++];
}

float Line::TakeNumber(std::string_view what) {
  const std::string text = Take(what);
  if (const auto number = ParseFloat(text)) return *number;
  throw BadScript(fmt::format("{} must be a number, not '{}'", what, text));
}

float Line::TakeSeconds() {
  const float seconds = TakeNumber("SECONDS");
  if (seconds < 0) throw BadScript("SECONDS must not be negative");
  return seconds;
}

int Line::TakeInteger(std::string_view what) {
  const std::string text = Take(what);
  if (const auto number = ParseInt(text)) return *number;
  throw BadScript(fmt::format("{} must be a whole number, not '{}'", what, text));
}

bool Line::TakeEither(std::string_view first, std::string_view second) {
  if (TakeIf(first)) return true;
  if (TakeIf(second)) return false;
  throw BadScript(fmt::format("expected '{}' or '{}'", first, second));
}

bool Line::NextIs(std::string_view keyword) const {
  // A quoted word is no keyword here, so a script can quote one to pass it as plain text.
  return !AtEnd() && !words_[next_].quoted && words_[next_].text == keyword;
}

bool Line::TakeIf(std::string_view keyword) {
  if (!NextIs(keyword)) return false;
  ++next_;
  return true;
}

void Line::ExpectEnd() const {
  if (!AtEnd()) throw BadScript(fmt::format("'{}' is one word too many", words_[next_].text));
}

}  // namespace fm::playtest
