#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace fm::playtest {

/// The script itself is wrong: exit code 2.
struct BadScript : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game did not do what the script expects: exit code 1.
struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Word {
  std::string text;
  bool quoted = false;
};

/// The words of one line of a script, taken from the left. Whatever is missing or malformed throws `BadScript`.
class Line {
 public:
  explicit Line(std::string_view text);

  bool AtEnd() const { return next_ == words_.size(); }
  /// `what` names the word in the error message.
  Word TakeWord(std::string_view what);
  std::string Take(std::string_view what) { return TakeWord(what).text; }
  float TakeNumber(std::string_view what);
  float TakeSeconds();
  int TakeInteger(std::string_view what);
  /// Takes one of two keywords; true for the first.
  bool TakeEither(std::string_view first, std::string_view second);
  /// Takes a keyword and gives its entry in the table.
  template <class Entry>
  const Entry& TakeOneOf(const std::string& what, const std::map<std::string, Entry>& table) {
    const std::string word = Take("a " + what);
    if (const auto entry = table.find(word); entry != table.end()) return entry->second;
    std::vector<std::string> known;
    for (const auto& [keyword, entry] : table) known.push_back(keyword);
    throw BadScript("unknown " + what + " '" + word + "'" + Suggestion(word, known));
  }
  bool NextIs(std::string_view keyword) const;
  bool TakeIf(std::string_view keyword);
  void ExpectEnd() const;

 private:
  std::vector<Word> words_;
  std::size_t next_ = 0;
};

}  // namespace fm::playtest
