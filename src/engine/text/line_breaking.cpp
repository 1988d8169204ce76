#include "engine/text/line_breaking.h"

#include <limits>
#include <numeric>

namespace Engine {
namespace {

constexpr std::u32string_view kNeverStarts =
    U"!%),.:;?]}’”…‥、。々〉》」』】〕〗〜ゝゞ・ーヽヾ！％），．：；？］｝～·—"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEnds = U"([{‘“〈《「『【〔〖（［｛";
/// Marks after which a clause ends, so that a line may end there at no cost.
constexpr std::u32string_view kClauseEnds = U",.:;!?…、。，．：；！？」』）】〕〉》”’";

bool IsSpace(char32_t code) { return code == U' ' || code == U'\u3000'; }

/// Ideographs, kana, and their punctuation and full-width forms.
bool IsWide(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsKatakana(char32_t code) { return code >= U'ァ' && code <= U'ヾ' && code != U'・'; }
bool IsHiragana(char32_t code) { return code >= U'ぁ' && code <= U'ゟ'; }
bool IsIdeograph(char32_t code) {
  return (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0x20000 && code <= 0x3FFFF) || code == U'々';
}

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

/// Fills each line as far as it goes.
std::vector<TextLine> FillLines(std::u32string_view text, std::span<const float> advances,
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

// What a break costs, weighed against the room left at the ends of the lines, of which each line
// pays the square, in font sizes. A break x font sizes off the even split of two lines costs 2x²,
// so punctuation some four characters away still wins over a break inside kana, and some three
// away over one between ideographs.
constexpr float kInsideIdeographs = 20;
constexpr float kInsideKana = 40;
constexpr float kInsideName = 80;
constexpr float kLoneIdeograph = 80;

/// How much a break before `at` hurts reading. Breaks after spaces and punctuation cost nothing; in
/// Japanese and Chinese, where words are not spaced, the kinds of the two characters tell how
/// likely it is that a word goes on across the break.
float BreakCost(std::u32string_view text, size_t at) {
  const char32_t before = text[at - 1];
  const char32_t after = text[at];
  if (IsSpace(before)) {
    const size_t word = text.find_last_not_of(U" \u3000", at - 1);
    if (word == text.npos) return 0;
    return kClauseEnds.find(text[word]) != kClauseEnds.npos || IsWide(text[word]) ? 0 : 1;
  }
  if (kClauseEnds.find(before) != kClauseEnds.npos || kNeverEnds.find(after) != kNeverEnds.npos) {
    return 0;
  }
  if (!IsWide(before) || !IsWide(after)) return 2;
  if (IsKatakana(before) && IsKatakana(after)) return kInsideName;
  // Kana after kana or after an ideograph most often go on with the same word.
  if (IsHiragana(after)) return kInsideKana;
  if (IsIdeograph(before) && IsIdeograph(after)) return kInsideIdeographs;
  return 2;
}

/// The line [begin, end) is one ideograph, with at most its punctuation.
bool IsLoneIdeograph(std::u32string_view text, size_t begin, size_t end) {
  return end > begin && IsWide(text[begin]) && !IsSpace(text[begin]) &&
         text.substr(begin + 1, end - begin - 1).find_first_not_of(kNeverStarts) == text.npos;
}

struct Balanced {
  std::vector<TextLine> lines;  ///< Empty when there is no way.
  float worstBreak = 0;         ///< The cost of the worst break among them.
};

/// Breaks the paragraph [begin, end) into `count` lines no wider than `maxWidth`, as even as they
/// can be and at the cheapest breaks.
Balanced BalanceLines(std::u32string_view text, std::span<const float> advances, size_t begin,
                      size_t end, size_t count, float maxWidth) {
  // Where a line may start, with the paragraph's end last.
  std::vector<size_t> starts{begin};
  for (size_t i = begin + 1; i < end; ++i) {
    if (CanBreakBetween(text[i - 1], text[i])) starts.push_back(i);
  }
  starts.push_back(end);
  std::vector<float> upTo(end - begin + 1, 0);  // The paragraph's width up to each character.
  for (size_t i = begin; i < end; ++i) upTo[i - begin + 1] = upTo[i - begin] + advances[i];
  const auto lineEnd = [&](size_t from, size_t to) {
    while (to > from && IsSpace(text[to - 1])) --to;
    return to;
  };
  const auto width = [&](size_t from, size_t to) { return upTo[to - begin] - upTo[from - begin]; };

  // cost[k][j]: the least cost of setting the text up to starts[j] in k lines; from[k][j]: where
  // the last of those lines starts.
  constexpr float kNone = std::numeric_limits<float>::infinity();
  const size_t places = starts.size();
  std::vector cost(count + 1, std::vector(places, kNone));
  std::vector from(count + 1, std::vector<size_t>(places, 0));
  cost[0][0] = 0;
  for (size_t k = 1; k <= count; ++k) {
    for (size_t i = 0; i + 1 < places; ++i) {
      if (cost[k - 1][i] == kNone) continue;
      for (size_t j = i + 1; j < places; ++j) {
        const size_t last = lineEnd(starts[i], starts[j]);
        const float used = width(starts[i], last);
        if (used > maxWidth) break;
        const bool closing = j + 1 == places;
        if (closing != (k == count)) continue;
        float total = cost[k - 1][i] + (maxWidth - used) * (maxWidth - used);
        if (closing) {
          total += IsLoneIdeograph(text, starts[i], last) ? kLoneIdeograph : 0;
        } else {
          total += BreakCost(text, starts[j]);
        }
        if (total < cost[k][j]) {
          cost[k][j] = total;
          from[k][j] = i;
        }
      }
    }
  }
  if (cost[count][places - 1] == kNone) return {};
  Balanced balanced{std::vector<TextLine>(count)};
  for (size_t k = count, j = places - 1; k > 0; j = from[k][j], --k) {
    const size_t first = starts[from[k][j]];
    const size_t last = lineEnd(first, starts[j]);
    balanced.lines[k - 1] = {first, last, width(first, last), false};
    if (k < count) balanced.worstBreak = std::max(balanced.worstBreak, BreakCost(text, starts[j]));
  }
  return balanced;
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
                                 float maxWidth, size_t maxLines) {
  const std::vector<TextLine> filled = FillLines(text, advances, maxWidth);
  size_t spareLines = maxLines > filled.size() ? maxLines - filled.size() : 0;
  std::vector<TextLine> lines;
  lines.reserve(filled.size());
  // Each paragraph keeps as many lines as filling gives it, but they are made even, unless a word
  // had to be cut or a character is wider than the box. Where the box has room, a paragraph that
  // would break inside a word takes one line more, if that keeps every word whole.
  for (size_t first = 0; first < filled.size();) {
    const size_t paragraphEnd = std::min(text.find(U'\n', filled[first].begin), text.size());
    size_t last = first;
    while (last + 1 < filled.size() && filled[last + 1].begin < paragraphEnd) ++last;
    const auto paragraph = std::span(filled).subspan(first, last - first + 1);
    first = last + 1;
    const bool even =
        paragraph.size() > 1 && std::ranges::none_of(paragraph, [&](const auto& line) {
          return line.splitsWord || line.width > maxWidth;
        });
    const auto balance = [&](size_t count) {
      return BalanceLines(text, advances, paragraph.front().begin, paragraphEnd, count, maxWidth);
    };
    Balanced balanced = even ? balance(paragraph.size()) : Balanced{};
    if (spareLines > 0 && !balanced.lines.empty() && balanced.worstBreak >= kInsideIdeographs) {
      Balanced roomier = balance(paragraph.size() + 1);
      if (!roomier.lines.empty() && roomier.worstBreak < kInsideIdeographs) {
        balanced = std::move(roomier);
        --spareLines;
      }
    }
    if (balanced.lines.empty()) {
      lines.insert(lines.end(), paragraph.begin(), paragraph.end());
    } else {
      lines.insert(lines.end(), balanced.lines.begin(), balanced.lines.end());
    }
  }
  return lines;
}

}  // namespace Engine
