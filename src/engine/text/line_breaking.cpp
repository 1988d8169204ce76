#include "engine/text/line_breaking.h"

#include <numeric>

namespace Engine {
namespace {

constexpr std::u32string_view kNeverStarts =
    U"!%),.:;?]}’”…‥、。々〉》」』】〕〗〜ゝゞ・ーヽヾ！％），．：；？］｝～·—"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEnds = U"([{‘“〈《「『【〔〖（［｛";

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u3000'; }

/// Ideographs, kana, and their punctuation and full-width forms.
bool IsWide(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsKatakana(char32_t code) { return code >= U'ァ' && code <= U'ヾ' && code != U'・'; }

/// A break before `at` would cut a name in katakana, or leave one ideograph as the last line.
bool IsUnsightly(std::u32string_view text, size_t at) {
  if (IsKatakana(text[at - 1]) && IsKatakana(text[at])) return true;
  const size_t next = text.find_first_not_of(kNeverStarts, at + 1);
  return IsWide(text[at]) && !IsSpace(text[at - 1]) && (next == text.npos || text[next] == U'\n');
}

/// Where the line that starts at `begin` gives way to the next.
size_t FindLineEnd(std::u32string_view text, std::span<const float> advances, size_t begin,
                   float maxWidth) {
  size_t lastBreak = begin;
  size_t lastGoodBreak = begin;
  float width = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    if (text[i] == U'\n') return i;
    if (i > begin && CanBreakBetween(text[i - 1], text[i])) {
      lastBreak = i;
      if (!IsUnsightly(text, i)) lastGoodBreak = i;
    }
    width += advances[i];
    if (width <= maxWidth || i == begin || IsSpace(text[i])) continue;
    if (lastGoodBreak > begin) return lastGoodBreak;
    return lastBreak > begin ? lastBreak : i;
  }
  return text.size();
}

}  // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  if (kNeverStarts.find(after) != kNeverStarts.npos) return false;
  if (kNeverEnds.find(before) != kNeverEnds.npos) return false;
  return before == U'-' || IsWide(before) || IsWide(after);
}

std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const float> advances,
                                 float maxWidth) {
  std::vector<TextLine> lines;
  for (size_t begin = 0; begin < text.size();) {
    const size_t next = FindLineEnd(text, advances, begin, maxWidth);
    const bool wrapped = next < text.size() && text[next] != U'\n';
    size_t end = next;
    while (end > begin && IsSpace(text[end - 1])) --end;
    lines.push_back({begin, end,
                     std::accumulate(advances.data() + begin, advances.data() + end, 0.0f),
                     wrapped && !CanBreakBetween(text[next - 1], text[next])});
    begin = wrapped ? next : next + 1;
  }
  return lines;
}

}  // namespace Engine
