#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <bit>

#include "platform/ui/text/font.h"

namespace fm {
namespace {

bool IsChinese(char32_t letter) { return letter >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ，。！？、；：）》」』”’…,.!?;:)";
  constexpr std::u32string_view kNeverLast = U"（《「『“‘(";
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || before == U'-' || IsChinese(before) || IsChinese(after);
}

}  // namespace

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
  int lineBegin = 0;
  int lastBreak = 0;
  float pen = 0;
  while (!text.empty()) {
    const char32_t code = TakeLetter(text);
    const int index = static_cast<int>(letters_.size());
    if (code == U'\n') {
      EndLine(font, lineBegin, index);
      lineBegin = lastBreak = index;
      pen = 0;
    }
    if (code < U' ') continue;
    if (index > lineBegin && MayBreakBetween(letters_.back().code, code)) lastBreak = index;
    letters_.push_back({code, pen});
    pen += font.Advance(code);
    if (pen <= width || code == U' ' || index == lineBegin) continue;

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
  EndLine(font, lineBegin, static_cast<int>(letters_.size()));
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
