/*
 * Reads the sources and the content files and fails for letters beyond '~' that the main font
 * lacks, naming file and letter.
 */
#include "platform/ui/text/font.h"

#include <gtest/gtest.h>

#include "platform/base/data_files.h"
#include "platform/ui/text/text_layout.h"

namespace fm {
namespace {

void ExpectEveryLetterInFont(const std::string& file) {
  const std::string whole = DataFiles::Read(file);
  for (std::string_view text = whole; !text.empty();) {
    // TakeLetter cuts the letter off the front of text: if 10 bytes become 7, the letter is the
    // first 3 bytes of before.
    const std::string_view before = text;
    const char32_t letter = TakeLetter(text);
    if (letter > U'~' && !Font::Main().Has(letter)) {
      ADD_FAILURE() << file << " uses " << before.substr(0, before.size() - text.size())
                    << ", which the font lacks. Run art/build.py interface/font.";
    }
  }
}

TEST(FontTest, CoversEveryLetterInTheSourcesAndTheContent) {
  for (const auto& [folder, ending] : {std::pair{"src/", ".cpp"}, {"src/", ".h"}, {"content/", ".yaml"}}) {
    const std::vector<std::string> names = DataFiles::List(folder, ending);
    // An empty list would let the test pass with nothing read.
    EXPECT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) ExpectEveryLetterInFont(folder + name + ending);
  }
}

}  // namespace
}  // namespace fm
