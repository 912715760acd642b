/*
 * Breaks a text into lines by walking it once, letter by letter, with a pen that sums the
 * advances. Break stores each printable letter with its place on the line and remembers the last
 * spot where a break is allowed. When the pen passes the width, the letters after that spot move
 * to a new line. Line feeds and the end of the text go through EndParagraph, which may rebalance
 * the last two lines before EndLine records them.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <bit>

#include "platform/ui/text/font.h"

namespace fm {
namespace {

// Everything from U+2E80 up counts, so kana and full-width forms break like Chinese letters too.
bool IsChinese(char32_t letter) { return letter >= 0x2E80; }

/// Closing punctuation, and the blank, which go with the letter before them.
bool IsNeverFirst(char32_t letter) {
  constexpr std::u32string_view kNeverFirst = U" ，。！？、；：）》」』】〕〉”’…,.!?;:)]}";
  return kNeverFirst.find(letter) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverLast = U"（《「『【〔〈“‘([{";
  if (IsNeverFirst(after) || kNeverLast.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || before == U'-' || IsChinese(before) || IsChinese(after);
}

}  // namespace

// The text must not be empty. The count of leading one bits in the first byte is the length of the
// sequence: E4 B8 AD has three, so 4, 0x38 and 0x2D join to 0x4E2D. A byte that fails as a
// continuation is left in place and starts the next call.
char32_t TakeLetter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return 0;
  char32_t letter = first & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return 0;
    letter = letter << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return letter;
}

void TextLayout::Break(Font& font, std::string_view text, float width) {
  letters_.clear();
  lines_.clear();
  splitsWord_ = false;
  int paragraphLine = 0;
  int lineBegin = 0;
  int lastBreak = 0;
  float pen = 0;
  while (!text.empty()) {
    const char32_t code = TakeLetter(text);
    const int index = static_cast<int>(letters_.size());
    if (code == U'\n') {
      EndParagraph(font, paragraphLine, lineBegin, index, width);
      paragraphLine = static_cast<int>(lines_.size());
      lineBegin = lastBreak = index;
      pen = 0;
    }
    if (code < U' ') continue;
    if (index > lineBegin && MayBreakBetween(letters_.back().code, code)) lastBreak = index;
    letters_.push_back({code, pen});
    pen += font.Advance(code);
    // A blank may hang over the edge, as EndLine trims it, and a line's first letter stays however
    // wide it is, or no line could ever take it.
    if (pen <= width || code == U' ' || index == lineBegin) continue;

    // No break was found since the line began. With letters 1 wide and a width of 2, "abc" breaks
    // before the c, which moves to x 0 and leaves the pen at 1.
    if (lastBreak == lineBegin) {
      splitsWord_ = true;
      lastBreak = index;
    }
    EndLine(font, lineBegin, lastBreak);
    lineBegin = lastBreak;
    const float carried = letters_[lineBegin].x;
    for (int i = lineBegin; i <= index; ++i) letters_[i].x -= carried;
    pen -= carried;
  }
  EndParagraph(font, paragraphLine, lineBegin, static_cast<int>(letters_.size()), width);
}

void TextLayout::EndParagraph(Font& font, int firstLine, int begin, int end, float width) {
  while (end > begin && letters_[end - 1].code == U' ') --end;
  const bool isLone = end > begin && IsChinese(letters_[begin].code) &&
                      std::all_of(letters_.begin() + begin + 1, letters_.begin() + end,
                                  [](const Letter& letter) { return IsNeverFirst(letter.code); });
  // The end of the line above differs from `begin` when blanks were trimmed between them, and then
  // nothing is moved across the gap.
  if (!isLone || static_cast<int>(lines_.size()) <= firstLine || lines_.back().end != begin) {
    return EndLine(font, begin, end);
  }
  // The letter above comes down with its closing punctuation, if the line above keeps two letters.
  const Line above = lines_.back();
  int moved = begin - 1;
  while (moved > above.begin && IsNeverFirst(letters_[moved].code)) --moved;
  // The width of the letters that come down. Five Chinese letters 1 wide at a width of 4 give
  // lines of 4 and 1; here shift is 1, and the lines become 3 and 2.
  const float shift = letters_[begin - 1].x + font.Advance(letters_[begin - 1].code) - letters_[moved].x;
  const float lastWidth = letters_[end - 1].x + font.Advance(letters_[end - 1].code);
  if (moved - above.begin < 2 || !MayBreakBetween(letters_[moved - 1].code, letters_[moved].code) ||
      shift + lastWidth > width) {
    return EndLine(font, begin, end);
  }
  lines_.pop_back();
  EndLine(font, above.begin, moved);
  const float carried = letters_[moved].x;
  for (int i = moved; i < begin; ++i) letters_[i].x -= carried;
  for (int i = begin; i < end; ++i) letters_[i].x += shift;
  EndLine(font, moved, end);
}

float TextLayout::Width() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

void TextLayout::EndLine(Font& font, int begin, int end) {
  while (end > begin && letters_[end - 1].code == U' ') --end;
  lines_.push_back({begin, end, end > begin ? letters_[end - 1].x + font.Advance(letters_[end - 1].code) : 0});
}

}  // namespace fm
