#pragma once

#include <string_view>
#include <vector>

namespace fm {

class Font;

/// Takes the first letter off a UTF-8 text. A broken or cut-off sequence reads as 0.
char32_t TakeLetter(std::string_view& text);

/// A text broken into lines. Lengths are fractions of the text size, so one layout serves any size.
class TextLayout {
 public:
  static constexpr float kLineHeight = 1.25f;

  struct Letter {
    char32_t code;
    float x;  // from the start of its line
  };
  struct Line {
    int begin;  // indices into Letters()
    int end;
    float width;
  };

  /// Breaks at blanks and between Chinese letters, and inside a word only when it is longer than `width`. No line
  /// begins with closing punctuation or ends with opening punctuation, and a paragraph does not end on a line that
  /// holds one Chinese letter where the line above can spare it another.
  void Break(Font& font, std::string_view text, float width);

  const std::vector<Letter>& Letters() const { return letters_; }
  const std::vector<Line>& Lines() const { return lines_; }
  float Width() const;
  float Height() const { return kLineHeight * static_cast<float>(lines_.size()); }
  bool SplitsWord() const { return splitsWord_; }

 private:
  /// Ends a paragraph's last line, after taking a letter from the line above to keep a lone one company.
  void EndParagraph(Font& font, int firstLine, int begin, int end, float width);
  void EndLine(Font& font, int begin, int end);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  bool splitsWord_ = false;
};

}  // namespace fm
